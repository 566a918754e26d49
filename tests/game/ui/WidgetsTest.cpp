/*
 * Steps small UI widgets through time and compares their transforms, fills and active children
 * with worked-out values. Most tests spawn a widget from an inline description, start it and run
 * for a time chosen to fall inside or just after a phase of its animation. The grayscale test
 * draws real frames and reads a pixel back.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/sdk/TovakSDK.h"
#include "game/templates/levels/IGameController.h"
#include "game/ui/widgets/CardUpgradeAnimationUI.h"
#include "game/ui/widgets/UpgradeArrowBouncer.h"
#include "game/ui/widgets/dormant/GrayscaleScript.h"
#include "game/ui/widgets/dormant/LevelHud.h"
#include "support/DrawnWorld.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;

using Widgets = Testing::SdkTest;

TEST_F(Widgets, AnUpgradedCardSpinsAndEndsAsItBegan) {
    // The tilt of 5 degrees matters: a spin that ended at zero rotation and not at the card's own
    // would miss the 0.1 degree tolerance below.
    const Ref<GameObject> card = Spawn("{rotation: [0, 0, 5], components: {CardUpgradeAnimationUI: }}");
    const Quat rest = card->LocalRotation();
    int completions = 0;
    card->GetComponent<CardUpgradeAnimationUI>()->PlayUpgradeTween({card, [&] { ++completions; }});

    float farthest = 0;
    // The widest turn happens midway, so the angle is sampled at each frame until the tween has
    // ended.
    while (Tween::IsTweening(card->GetComponent<CardUpgradeAnimationUI>())) {
        farthest = std::max(farthest, AngleBetween(card->LocalRotation(), rest));
        Step();
    }
    // Leaves time for a second completion to show itself, so that the count of 1 means exactly
    // once.
    Run(1);
    EXPECT_GT(farthest, 120);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(AngleBetween(card->LocalRotation(), rest), 0, 0.1);
    EXPECT_EQ(card->LocalScale(), Vec3(1));
}

TEST_F(Widgets, PulsesStopWhenTheyAreDisabled) {
    const Ref<GameObject> light = Spawn("{scale: 2, components: {LightPulse: }}");
    const Ref<GameObject> simple =
        Spawn("components: {SimplePulse: {m_StartDelay: 1, scaleUpTime: 1, scaleDownTime: 1}}");
    Run(0.6);
    // The pulse is relative to the object's own scale: a tenth above 2 is 2.2, and disabling
    // returns it to 2, not to 1.
    EXPECT_NEAR(light->LocalScale().x, 2.2, 0.01);
    light->SetActive(false);
    simple->SetActive(false);
    Run(1);
    EXPECT_EQ(light->LocalScale(), Vec3(2));
    EXPECT_EQ(simple->LocalScale(), Vec3(1)) << "it was disabled before its delay was over";
    simple->SetActive(true);
    // The delay counts anew after enabling: 1 second of waiting and 0.9 of the 1 second of growth
    // bring the scale just past 1.09.
    Run(1.9);
    EXPECT_GT(simple->LocalScale().x, 1.09);
}

TEST_F(Widgets, AnArrowBouncesFromItsRestOnceAndStopsAtZero) {
    const Ref<GameObject> arrow = Spawn("{at: [3, 20, 0], components: {UpgradeArrowBouncer: }}");
    Run(0.25);
    arrow->GetComponent<UpgradeArrowBouncer>()->StartBounce();
    Run(0.65);
    // The bounce is over by now and has come back to the height it started from.
    EXPECT_FLOAT_EQ(arrow->LocalPosition().y, 20);
    arrow->GetComponent<UpgradeArrowBouncer>()->StopBounce();
    Run(1);
    // Stopping sets only the height to zero, not to the resting 20; x keeps its 3.
    EXPECT_EQ(arrow->LocalPosition(), Vec3(3, 0, 0));
    EXPECT_EQ(arrow->LocalScale(), Vec3(1));
}

TEST_F(Widgets, TheLevelBarCatchesUpByTenAFrame) {
    const Ref<GameObject> bar =
        Spawn("{image: {fill: '#ffffff'}, components: {LevelProgressBar: {progressBar: ., denominator: 200}}}");
    // Four frames of ten give 40 of 200, or 0.2. The fifth adds only the 5 that remain, and the
    // sixth must not overshoot 45, so the bar rests at 0.225.
    bar->GetComponent<LevelProgressBar>()->SetNumerator(45);
    Step(4);
    EXPECT_FLOAT_EQ(bar->GetComponent<Image>()->FillAmount(), 0.2f);
    Step(2);
    EXPECT_FLOAT_EQ(bar->GetComponent<Image>()->FillAmount(), 0.225f);
}

// A controller that reports level 7 and otherwise does nothing, for the strip to read its position
// from.
struct LevelSeven : Component, IGameController {
    int CurrentLevelNumber() const override { return 7; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    void CompleteLevel(bool, int, Action) override {}
    Ref<Tovak::GameConfig> GameConfig() const override { return {}; }
    Ref<LevelListSO> GetLevelListSO() const override { return {}; }
};

TEST_F(Widgets, TheLevelStripFillsUpToTheNextLevelAndThenHighlightsIt) {
    // Has to be in place before the strip is spawned, because the first checks follow the spawn
    // with no frame between.
    TovakSDK::Instance()->Controller = GameObject::Create("Levels")->AddComponent<LevelSeven>();
    const Ref<GameObject> strip = Spawn(R"(
image: {fill: "#ffffff"}
components: {ZoningHandler: {m_ProgressionImage: ., m_ZoningElements: [L6, L7, L8]}}
children:
  - each: [6, 7, 8]
    name: L${item}
    components: {TenStepZoningElement: {m_Inactive: ./Ahead, m_Active: ./Passed, m_Highlight: ./Next}}
    children: [{name: Ahead}, {name: Passed}, {name: Next}]
)");
    EXPECT_TRUE(strip->Find("L6/Passed")->IsActive());
    EXPECT_FALSE(strip->Find("L7/Passed")->IsActive());
    // The current level is not highlighted at first; that comes only after the fill has had its
    // second to arrive.
    EXPECT_FALSE(strip->Find("L7/Next")->IsActive());
    Run(1);
    EXPECT_EQ(strip->GetComponent<Image>()->FillAmount(), 0.25f);
    EXPECT_TRUE(strip->Find("L7/Next")->IsActive());
    EXPECT_FALSE(strip->Find("L8/Next")->IsActive());
}

using Grayscale = Testing::DrawnWorld;

TEST_F(Grayscale, DrainsTheSkyWhileItIsEnabled) {
    const Ref<GameObject> camera = Spawn("components: {Camera: , Environment: {haze: '#ff0000'}, GrayscaleScript: }");
    // Draws before reading, so each call sees the components as they are now. The first three
    // bytes are the red, green and blue of the first pixel.
    const auto firstPixel = [] {
        Renderer::Get().DrawFrame();
        const Picture frame = Renderer::Get().ReadPixels();
        return std::array<int, 3>{frame.Pixels[0], frame.Pixels[1], frame.Pixels[2]};
    };
    // Pure red weighs 0.299 in the common luma formula, and 0.299 x 255 is about 76, the same in
    // all three channels.
    EXPECT_EQ(firstPixel(), (std::array{76, 76, 76}));
    camera->GetComponent<GrayscaleScript>()->SetEnabled(false);
    EXPECT_EQ(firstPixel(), (std::array{255, 0, 0}));
}

} // namespace
