/*
 * Checks where rectangles end up on a screen of 1080 by 1920 units with y pointing up. Each test
 * spawns a canvas with written children, changes some of them, and compares rounded edges or sizes
 * with values worked out by hand. Placement by anchors reads back at once, even for inactive
 * objects, while rows, columns and fitted sizes are read after a step or a forced rebuild.
 */
#include "engine/content/ObjectBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

class UiLayout : public Testing::TestWorld {
protected:
    // Doubled braces are literal ones to fmt, so "{name: A}" becomes "{canvas: 0, children:
    // [{name: A}]}". Later lookups start from the newest canvas.
    void Show(std::string_view children) { m_Canvas = Spawn(fmt::format("{{canvas: 0, children: [{}]}}", children)); }
    // The path must lead to an object with a RectTransform, as nothing is checked before the
    // dereference.
    RectTransform& At(std::string_view path) { return *m_Canvas->Find(path)->GetComponent<RectTransform>(); }

    // Left, bottom, right and top on the screen.
    static std::string Edges(const RectTransform& rect) {
        const Rect box = rect.ScreenRect();
        return fmt::format("{} {} {} {}", RoundToInt(box.Min.x), RoundToInt(box.Min.y), RoundToInt(box.Max.x),
                           RoundToInt(box.Max.y));
    }
    std::string Edges(std::string_view path) { return Edges(At(path)); }

    Ref<GameObject> m_Canvas;
};

TEST_F(UiLayout, WrittenRectanglesLandWhereTheySayEvenWhenNeverWoken) {
    // A margin of four reads left, top, right, bottom: [1, 2, 3, 4] gives 1, 4, 1080 - 3 and 1920
    // - 2. The pivot follows the anchor unless written, which is why the centred pivot at the
    // right edge reaches 50 units beyond it.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "0 0 1080 1920"},
        {"[200, 100]", "440 910 640 1010"},
        {"{anchor: top-left, size: 100, pos: [10, -20]}", "10 1800 110 1900"},
        {"{anchor: bottom-right, size: 100, margin: 30}", "950 30 1050 130"},
        {"{anchor: top, height: 100, margin: [40, 0]}", "40 1820 1040 1920"},
        {"{anchor: bottom-stretch, size: 80}", "0 0 1080 80"},
        {"{margin: [1, 2, 3, 4]}", "1 4 1077 1918"},
        {"{anchor: right, pivot: center, size: 100}", "1030 910 1130 1010"},
        {"{anchor: [0, 0, 0.5, 0.25]}", "0 0 540 480"},
    };
    for (const auto& [written, edges] : cases) {
        // The inactive parent keeps the child from waking, so its edges must be right without any
        // set-up on waking.
        Show(fmt::format("{{name: Group, active: false, children: [{{name: It, rect: {}}}]}}", written));
        EXPECT_EQ(Edges("Group/It"), edges) << written;
    }
    EXPECT_THROW(Show("{rect: {anchor: upper}}"), DataError);
}

TEST_F(UiLayout, PositionsReadBackHoweverTheyAreSet) {
    Show("{name: A, rect: {anchor: bottom-left, size: 400}, children: [{name: It, rect: {anchor: top, size: 100}}]},"
         "{name: B, rect: {anchor: top-right, size: 200}}");
    RectTransform& it = At("A/It");

    it.SetAnchoredPosition({10, -20});
    // The pivot is the middle of the top edge: 200 + 10 across and 400 - 20 up.
    EXPECT_EQ(it.Object().Position(), Vec3(210, 380, 0));
    it.Object().SetPosition({200, 100, 0});
    EXPECT_EQ(it.AnchoredPosition(), Vec2(0, -300));
    // The offset of -300 from the top is kept, so the top edge rises from 100 to 500 - 300 = 200.
    At("A").SetHeight(500);
    EXPECT_EQ(Edges(it), "150 100 250 200");

    it.Object().SetParent(m_Canvas->Find("B"), Keep::World);
    EXPECT_EQ(Edges(it), "150 100 250 200");
    it.SetAnchoredPosition({0, -10});
    // Keeping the local placement carries the offset (0, -10) over to the new parent, so the top
    // lands at 500 - 10 = 490.
    it.Object().SetParent(m_Canvas->Find("A"), Keep::Local);
    EXPECT_EQ(Edges(it), "150 390 250 490");
    EXPECT_EQ(Edges(*Instantiate(Ref(&it), m_Canvas->Find("B"))), "930 1810 1030 1910");
}

TEST_F(UiLayout, CanvasesFollowTheScreenAndCopiesOfThemFitWhereverTheyGo) {
    AddFile("overlay.yaml", "{canvas: 5}");
    Show("{name: Top, active: false, rect: {anchor: top, height: 100}}");
    const Ref<GameObject> inner = Instantiate(LoadTemplate("overlay"), m_Canvas);

    // The width stays 1080 units, so a pixel is worth two and the height becomes 2200.
    Screen::Get().SetWindowPixels({540, 1100});
    Step();
    EXPECT_EQ(Edges("Top"), "0 2100 1080 2200");
    EXPECT_EQ(Edges(*inner->GetComponent<RectTransform>()), "0 0 1080 2200");
}

TEST_F(UiLayout, ARowSharesWhatIsLeftOver) {
    Show(R"({name: Row, rect: {anchor: bottom-left, size: [1000, 100]}, row: {gap: 10, padding: 20}, children: [
        {name: Fixed, rect: [130, 40]}, {name: One, rect: {}}, {name: Off, active: false, rect: 500},
        {name: Two, element: 2}, {name: Loose, rect: 10, element: {ignore: true}}]})");
    Step();
    // Of 1000, padding takes 40, two gaps 20 and the fixed child 130. The remaining 810 is split 1
    // to 2, giving 270 and 540; the inactive and the ignored child take neither width nor gap.
    EXPECT_EQ(Edges("Row/Fixed"), "20 30 150 70");
    EXPECT_EQ(Edges("Row/One"), "160 20 430 80");
    EXPECT_EQ(Edges("Row/Two"), "440 20 980 80");
    EXPECT_EQ(Edges("Row/Loose"), "495 45 505 55");
}

TEST_F(UiLayout, AFittedColumnFollowsEveryChangeOfItsChildren) {
    Show(R"({name: List, rect: {anchor: top, size: [400, 0]}, column: 10, fit: Height, children: [
        {name: A, rect: {height: 100}}, {name: B, rect: {height: 50}},
        {name: Grid, grid: {cell: [130, 20], gap: 5}, children: [{each: 4, rect: {}}]}]})");
    RectTransform& list = At("List");
    const auto height = [&] {
        Step();
        return list.Height();
    };
    // Three cells of 130 with two gaps of 5 just fill 400, so four cells need two rows, 45 high.
    // With 100, 50 and two gaps of 10 that makes 215.
    EXPECT_EQ(height(), 215);

    At("List/B").Object().SetSiblingIndex(0);
    Step();
    EXPECT_EQ(Edges("List/A"), "340 1760 740 1860");
    At("List/A").SetHeight(200);
    EXPECT_EQ(height(), 315);
    // Three cells fit in one row, so the grid shrinks from 45 to 20 and the list from 315 to 290.
    At("List/Grid").Object().Child(0).SetActive(false);
    EXPECT_EQ(height(), 290);
    const Ref<GameObject> copy = Instantiate(m_Canvas->Find("List/B"), list.Object());
    EXPECT_EQ(height(), 350);
    copy->SetParent(m_Canvas);
    EXPECT_EQ(height(), 290);

    At("List/A").Object().DestroyNow();
    // Brings the height up to date without a step: 50 + 10 + 20 = 80.
    list.RebuildLayoutNow();
    EXPECT_EQ(list.Height(), 80);
}

TEST_F(UiLayout, ABubbleGrowsWithItsTextAndThenWraps) {
    Show("{name: It, template: ui/kit/bubble, with: {text: Hello, maxWidth: 500}}");
    const Ref<Label> label = m_Canvas->GetComponentInChildren<Label>();
    Step();
    // Kept as a copy, because the bubble is resized once the text grows.
    const Vec2 small = At("It").Size();

    label->SetText("All aboard the morning train to the harbour and the hills beyond");
    Step();
    EXPECT_LT(small.x, 300);
    EXPECT_EQ(At("It").Width(), 500);
    EXPECT_GT(At("It").Height(), small.y);
    EXPECT_FALSE(label->Overflows());
}

} // namespace
