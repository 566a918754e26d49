/*
 * Checks small pieces of the splash screen in a bare test world: the safe area's anchors, the
 * warming up of templates and the button that loads the scene again.
 */
#include "engine/ui/Button.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;

using SplashPieces = Testing::TestWorld;

TEST_F(SplashPieces, TheSafeAreaBecomesTheAnchors) {
    Screen::Get().SetWindowPixels({1080, 2400});
    // Of the 2400 pixels of height, 100 go at the top and 60 at the bottom. With y counted
    // upwards, the area runs from 60 to 2300.
    Screen::Get().SetSafeInsets(100, 60);
    const Ref<GameObject> page =
        Spawn("{template: ui/kit/screen, children: [{name: Safe, components: {SafeAreaUI: }}]}");
    Step();
    const Rect area = RectTransform::Of(*page->Find("Safe")).ScreenRect();
    EXPECT_NEAR(area.Min.y, 60, 0.1);
    EXPECT_NEAR(area.Max.y, 2300, 0.1);
}

TEST_F(SplashPieces, WarmingUpShowsOneTemplateAFrameAndAButtonStartsTheSceneAfresh) {
    AddFile("thing.yaml", "{name: Thing, at: [9, 9, 9]}");
    LoadScene(R"(
        objects:
          - components: {ShaderPreWarm: {m_Templates: ["template:thing", "template:thing"]}}
          - {name: Again, button: {}, components: {OnButtonClickLoadScene: }}
    )");
    const int before = Scenes::Get().CountObjects();
    // Two templates take two frames, and the third frame adds nothing.
    for (const int copies : {1, 2, 2}) {
        Step();
        EXPECT_EQ(Scenes::Get().CountObjects(), before + copies);
    }
    // The template places itself at 9, 9, 9, but a warmed-up copy is moved to the origin.
    EXPECT_EQ(Scenes::Get().Find("Thing")->Position(), Vec3(0));

    Scenes::Get().Find("Again")->GetComponent<Button>()->Click();
    Step();
    // One copy after one frame, as in the first round: the two old copies went with the old scene.
    EXPECT_EQ(Scenes::Get().CountObjects(), before + 1);
}

} // namespace
