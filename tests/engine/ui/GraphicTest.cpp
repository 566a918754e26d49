/*
 * Checks what UI graphics put into a draw list, what sprites paint into a bitmap, and how labels
 * and their typewriter count characters. Objects are spawned from short written definitions, and
 * the test reads the component's state or draws it. The fixture's drawing helper clears and
 * refills one shared list, so batches read after a call belong to the latest drawing alone.
 * Sprites come from the content, some from files that a test adds before loading them.
 */
#include "engine/content/Content.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Typewriter.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

class GraphicTest : public Testing::TestWorld {
protected:
    // Draws into a square of 100 units at the screen's centre, and gives the box around and the area of the triangles.
    std::pair<Rect, float> Draw(const Graphic& graphic, const std::optional<Rect>& clip = {}) {
        // Dividing by half the screen maps units counted from its centre to the clip range of -1
        // to 1; corner() below multiplies by the same half to get the units back.
        const Vec2 half = Screen::Get().Size() / 2.0f;
        Mat4 toClip(1);
        toClip[0][0] = 1 / half.x;
        toClip[1][1] = 1 / half.y;
        List.Clear();
        List.Begin({.LocalToClip = toClip, .Clip = clip});
        graphic.Draw(List, {{0, 0}, {100, 100}});

        const auto corner = [&](std::size_t i) { return Vec2(List.Vertices()[List.Indices()[i]].Position) * half; };
        // Starts inside out, so that the first corner sets both ends. A drawing without triangles
        // would return this box as it is, with an area of 0.
        Rect bounds{Vec2(1000), Vec2(-1000)};
        float area = 0;
        for (std::size_t i = 0; i < List.Indices().size(); ++i) {
            bounds = {glm::min(bounds.Min, glm::round(corner(i))), glm::max(bounds.Max, glm::round(corner(i)))};
            // Each third index completes a triangle, whose signed area is half the determinant of
            // two edges. Corners (0, 0), (25, 0), (25, 100) give 2500 / 2 = 1250; wound the other
            // way they would count as -1250.
            if (i % 3 == 2)
                area += glm::determinant(glm::mat2(corner(i - 1) - corner(i - 2), corner(i) - corner(i - 2))) / 2;
        }
        return {bounds, area};
    }

    // Must stay above the list: members are initialised in the order of their declaration, and the
    // list takes the atlas.
    UiAtlas Atlas;
    DrawList List{Atlas};
};

TEST_F(GraphicTest, FieldsWinOverStylesAndClonesKeepBoth) {
    // Later styles win over earlier ones, and the image's own fields over both: radius 5 from the
    // first, lip 2 from the second, outline 4 from the image.
    const auto original = Spawn("{name: A, image: {style: [{radius: 5, lip: 1}, {lip: 2, outline: 3}], outline: 4}}");
    const BoxStyle& box = Instantiate(original)->GetComponent<Image>()->Box();
    EXPECT_EQ(Vec3(box.Radius, box.Lip, box.Outline), Vec3(5, 2, 4));
    EXPECT_THROW(Spawn("{name: B, image: {style: {radios: 5}}}"), DataError);
}

TEST_F(GraphicTest, FillsAndClipsCutTheTriangles) {
    const Ref<Image> image = Spawn("{name: A, image: coin}")->GetComponent<Image>();
    // Turning fills start at the top. At 0.875 the missing wedge is the triangle (50, 50), (0,
    // 100), (50, 100), which leaves the bounds whole, so only the area of 8750 shows the cut.
    const std::tuple<FillMethod, float, Rect> cases[] = {
        {FillMethod::LeftToRight, 0.25f, {{0, 0}, {25, 100}}},
        {FillMethod::TopToBottom, 0.25f, {{0, 75}, {100, 100}}},
        {FillMethod::Clockwise, 0.25f, {{50, 50}, {100, 100}}},
        {FillMethod::CounterClockwise, 0.5f, {{0, 0}, {50, 100}}},
        {FillMethod::Clockwise, 0.875f, {{0, 0}, {100, 100}}},
    };
    for (const auto& [method, amount, expected] : cases) {
        image->SetFillMethod(method);
        image->SetFillAmount(amount);
        const auto [bounds, area] = Draw(*image);
        EXPECT_EQ(bounds, expected) << EnumName(method);
        EXPECT_NEAR(area, amount * 10000, 1) << EnumName(method);
    }

    image->SetFillAmount(1);
    const Vec2 centre = Screen::Get().Size() / 2.0f;
    // The clip is given in screen coordinates, while the bounds count from the centre; hence
    // centre + 60 comes back as 60.
    EXPECT_EQ(Draw(*image, Rect{centre + 60.0f, centre + 500.0f}).first, (Rect{{60, 60}, {100, 100}}));
}

TEST_F(GraphicTest, OutlinedTextAndItsSpritesShareOneDrawCall) {
    Draw(*Spawn("{name: A, text: {text: '<sprite=0>5🚂', outline: 0.1, shadow: 0.1}}")->GetComponent<Label>());
    ASSERT_EQ(List.Batches().size(), 1u);
    // Five quads of six indices make 30: outline and shadow together may add two to the three
    // characters, not a set for each effect.
    EXPECT_EQ(List.Batches()[0].IndexCount, (3 + 2) * 6);
}

TEST_F(GraphicTest, ALabelFollowsItsTextAndItsFontsFallbacks) {
    AddFile("ui/fonts/latin.yaml", "{family: Comfortaa, style: Bold}");
    const auto label = Spawn("{name: A, rect: [200, 50], text: {text: Go, font: latin}}")->GetComponent<Label>();
    EXPECT_FALSE(label->Overflows());
    label->SetText("Far too long a text for so small a rectangle, at any size");
    EXPECT_TRUE(label->Overflows());

    label->SetText("駅");
    const float withoutFallback = label->PreferredWidth();
    // The label is not told of the new fallback and its text stays the same, so it must notice by
    // itself that its measured width is out of date.
    Content::Get().Load<Font>("latin")->AddFallback(Content::Get().Load<Font>("japanese"));
    EXPECT_GT(label->PreferredWidth(), withoutFallback);
}

TEST_F(GraphicTest, AFullAtlasSaysSoAndRecoversWhenCleared) {
    const auto find = [&](char32_t code) { return Atlas.Find(Font::Default()->Find(code)); };
    char32_t syllable = U'가';
    // Each new syllable takes room until one fails, so the distance from the first equals the
    // number that fitted.
    while (find(syllable))
        ++syllable;
    EXPECT_GT(syllable - U'가', 400u);
    EXPECT_TRUE(Atlas.IsFull());
    Atlas.Clear();
    EXPECT_TRUE(find(syllable));
}

TEST_F(GraphicTest, LayersArePaintedInOrderWithYUp) {
    AddFile("ui/sprites/flag.yaml", R"(
        layers:
          - {type: Box, size: [60, 60], fill: "#ff0000"}
          - {type: Circle, at: [0, 20], radius: 8, fill: "#0000ff"}
          - {type: Star, at: [0, -20], radius: 8, innerRadius: 4, erase: true}
        outline: 3)");
    // At 100 pixels a unit is a pixel and the middle is (50, 50). The circle at y 20 lands on row
    // 70, and the box ends at 80 with its outline up to 83.
    const Bitmap picture = Content::Get().Load<Sprite>("flag")->Paint(100);
    EXPECT_EQ(picture.At(50, 50), Vec4(1, 0, 0, 1));
    EXPECT_EQ(picture.At(50, 70), Vec4(0, 0, 1, 1));
    // Red left in the erased star would have alpha 1 and green 0. White outline and empty pixels
    // both have alpha equal to green, so either passes.
    EXPECT_LT(picture.At(50, 30).a - picture.At(50, 30).g, 0.01f);
    EXPECT_EQ(picture.At(81, 50), Vec4(1));
    EXPECT_EQ(picture.At(85, 50), Vec4(0));
}

TEST_F(GraphicTest, FaultySpritesAreRefusedWhenTheyLoad) {
    for (const std::string layer : {"{type: Sprite, sprite: faulty}", "{type: Blob}", "{type: Emoji, emoji: ab}",
                                    "{type: Polygon, points: []}"}) {
        Restart();
        AddFile("ui/sprites/faulty.yaml", "layers: [" + layer + "]");
        EXPECT_THROW(Content::Get().Load<Sprite>("faulty"), DataError) << layer;
    }
}

TEST_F(GraphicTest, EverySpriteOfTheContentPaintsSomething) {
    for (const auto& [name, definition] : Content::Get().Require("ui/sprites").Entries()) {
        const Ref<Sprite> sprite = Content::Get().Load<Sprite>(name);
        const bool isOnlyABase = name == "sign";
        // A sprite with a box, or the one exempted by name, passes without being painted.
        EXPECT_TRUE(sprite->Box() || isOnlyABase || sprite->Paint(32).Sample({16, 16}, 32).a > 0.02f) << name;
    }
}

TEST_F(GraphicTest, ATypewriterTypesAndReportsASkipAFrameLater) {
    const auto object = Spawn("{name: A, text: '', components: {Typewriter: {charactersPerSecond: 10}}}");
    const Ref<Typewriter> typewriter = object->GetComponent<Typewriter>();
    const Ref<Label> label = object->GetComponent<Label>();
    int shown = 0;
    typewriter->OnShown.Connect(object, [&] { ++shown; });

    typewriter->ShowText("<b>All</b> aboard");
    // At 10 characters a second, 0.55 seconds show five, "All a": the tags are not counted. All
    // ten are out after one second, within the next run.
    Run(0.55);
    EXPECT_EQ(label->VisibleCharacters(), 5);
    Run(0.6);
    EXPECT_EQ(shown, 1);

    typewriter->ShowText("Next stop");
    typewriter->Skip();
    EXPECT_GE(label->VisibleCharacters(), label->CharacterCount());
    EXPECT_EQ(shown, 1);
    Step();
    EXPECT_EQ(shown, 2);
    Step(3);
    EXPECT_EQ(shown, 2);
}

} // namespace
} // namespace Engine
