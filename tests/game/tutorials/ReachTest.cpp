#include "game/tutorials/Reach.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

// A list of offers under its mask, with the guide's canvas in front, which lets fingers through.
class ReachTest : public Testing::TestWorld {
protected:
    ReachTest() {
        Spawn(R"(
name: Screen
canvas: 0
children:
  - name: List
    rect: [600, 400]
    image: {color: [1, 1, 1, 1]}
    components: {ScrollView: {content: ./Viewport/Content}}
    children:
      - name: Viewport
        mask: true
        children:
          - name: Content
            rect: {anchor: top-stretch, height: 1000}
            children:
              - {name: Shown, rect: {anchor: top, size: [300, 110], pos: [0, -100]}, button: {}, image: {}, children: [
                  {name: Icon, rect: [80, 80], image: {}}]}
              - {name: Hidden, rect: {anchor: top, size: [300, 110], pos: [0, -700]}, button: {}, image: {}, children: [
                  {name: Icon, rect: [80, 80], image: {}}]})");
        Spawn("{name: Guide, canvas: 5, children: [{name: Hand, rect: [100, 100], image: {}}]}");
        Step();
    }

    static bool InReach(std::string_view path) {
        const Ref<GameObject> widget = Scenes::Get().Find(path);
        const Vec2 middle = widget->GetComponent<RectTransform>()->ScreenRect().Center();
        return Tovak::Reach::IsWidgetAt(*Scenes::Get().Find("Guide"), *widget, middle);
    }
};

// A finger on a button that the list's mask hides lands on the list, which would scroll and buy nothing.
TEST_F(ReachTest, AButtonThatItsScrollViewsMaskHidesIsOutOfReach) {
    EXPECT_TRUE(InReach("Screen/List/Viewport/Content/Shown"));
    EXPECT_TRUE(InReach("Screen/List/Viewport/Content/Shown/Icon"));
    EXPECT_FALSE(InReach("Screen/List/Viewport/Content/Hidden"));
    EXPECT_FALSE(InReach("Screen/List/Viewport/Content/Hidden/Icon"));

    const Ref<ScrollView> list = Scenes::Get().Find("Screen/List")->GetComponent<ScrollView>();
    const auto reveal = [&](std::string_view path) {
        list->Reveal(*Scenes::Get().Find(path)->GetComponent<RectTransform>());
        Step();
    };
    reveal("Screen/List/Viewport/Content/Hidden");
    EXPECT_TRUE(InReach("Screen/List/Viewport/Content/Hidden"));
    EXPECT_FALSE(InReach("Screen/List/Viewport/Content/Shown"));
    const float position = list->VerticalNormalizedPosition();
    reveal("Screen/List/Viewport/Content/Hidden/Icon");
    EXPECT_EQ(list->VerticalNormalizedPosition(), position);
    reveal("Screen/List/Viewport/Content/Shown");
    EXPECT_TRUE(InReach("Screen/List/Viewport/Content/Shown"));
}

// A place of the town that a notch or the system bars cover is as good as off the screen: no finger gets at it there,
// so the hand does not show on it and the way back leads to it.
TEST_F(ReachTest, APlaceUnderANotchOrTheSystemBarsIsOutOfReach) {
    Screen::Get().SetSafeInsets(180, 100);
    Step();
    const Ref<GameObject> guide = Scenes::Get().Find("Guide");
    const float top = Screen::Get().Size().y;
    struct Place {
        Vec3 Seen;
        bool IsInReach;
    };
    for (const auto& [seen, isInReach] :
         {Place{{900, top - 240, 10}, true}, Place{{900, top - 120, 10}, false}, Place{{900, 60, 10}, false},
          Place{{900, 140, 10}, true}, Place{{900, top - 120, -10}, false}})
        EXPECT_EQ(Tovak::Reach::IsPlaceAt(*guide, seen), isInReach) << seen.x << ", " << seen.y << ", " << seen.z;
}

} // namespace
