/*
 * Plays camera shots on a small rig and checks which virtual camera is on, what it follows, and
 * when the map and taps come back. Each test starts on the map's camera and reads the result
 * through Live(), while Completions counts the shots that reported their end. The last two tests
 * ask at what height a shot frames its target: first in a running scene with a panel open, then
 * through ClearShotHeight alone on made-up screens.
 */
#include "game/sdk/camera/CameraSwitcher.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/MapInputManager.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;
using Bindings::Cameras;

class Shots : public Testing::SdkTest {
protected:
    // The members below are already set when this body runs. The map input is woken before the
    // switcher, which refers to it.
    Shots() {
        Map->OnAwake();
        Switcher->OnAwake();
    }

    // The names of the virtual cameras that are switched on.
    static std::string Live() {
        // The names are joined without a separator, so a result of exactly "Map" also proves that
        // no second camera is on.
        std::string names;
        for (const Ref<VirtualCamera>& camera : Scenes::Get().FindAll<VirtualCamera>())
            names += camera->Object().Name();
        return names;
    }
    void PlayTemporary(Cameras camera, float seconds) {
        TovakSDK::Cam->PlayCam({.Camera = camera,
                                .DisableWorldSwipe = true,
                                .DisableTouch = true,
                                .ForceDeselectUI = true,
                                .IsTemporary = true,
                                .TemporaryTime = seconds},
                               Completion());
    }
    Action Completion() {
        return {Rig, [this] { ++Completions; }};
    }

    // ZoneCam and BuildCam share the virtual camera Zone, which the test of the queue needs. Zone
    // and Action start switched off, so Map is live at first.
    Ref<GameObject> Rig = Spawn(R"(
components:
  TouchManager: {m_TouchableLayerMask: [Touchable]}
  MapInputManager: {m_DefaultWorldTrackingTransform: Centre, m_MainCamera: Centre, m_MainVCam: Map}
  CameraSwitcher:
    m_MapInputManager: .
    m_TouchManager: .
    m_Configs:
      - {Camera: Default, VCam: Map}
      - {Camera: ZoneCam, VCam: Zone}
      - {Camera: BuildCam, VCam: Zone}
      - {Camera: ActionCam, VCam: Action}
children:
  - {name: Centre, components: {Camera: }}
  - {name: Map, components: {VirtualCamera: }}
  - {name: $item, each: [Zone, Action], active: false, components: {VirtualCamera: }})");
    // These must stay below Rig: members are initialised in the order of their declaration, and
    // these look their components up in it.
    Ref<CameraSwitcher> Switcher = Rig->GetComponent<CameraSwitcher>();
    Ref<TouchManager> Touch = Rig->GetComponent<TouchManager>();
    Ref<MapInputManager> Map = Rig->GetComponent<MapInputManager>();
    int Completions = 0;
};

TEST_F(Shots, ATemporaryShotReturnsJustBeforeTapsDo) {
    PlayTemporary(Cameras::ZoneCam, 2.5f);
    Run(2.2);
    EXPECT_EQ(Live(), "Zone");
    EXPECT_FALSE(Map->Track);
    // At 2.4 of the 2.5 seconds the shot has already gone back and reported its end, while touch
    // is still off. Touch returns by 2.6, so a tap cannot land while the shot is still up.
    Run(0.2);
    EXPECT_TRUE(Map->Track);
    EXPECT_EQ(Live(), "Map");
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(Touch->IsEnabled);
    Run(0.2);
    EXPECT_TRUE(Touch->IsEnabled);
}

TEST_F(Shots, APermanentShotCancelsThePendingReturn) {
    PlayTemporary(Cameras::ZoneCam, 3);
    Run(1);
    Switcher->PlayCam({.Camera = Cameras::ActionCam});
    // Runs to second 4, past the return that was due at 3. The cancelled shot neither switches
    // back nor reports its end.
    Run(3);
    EXPECT_EQ(Live(), "Action");
    EXPECT_EQ(Completions, 0);
}

TEST_F(Shots, OverlappingTemporaryShotsUnwind) {
    PlayTemporary(Cameras::ZoneCam, 5);
    Run(1);
    PlayTemporary(Cameras::ActionCam, 2.5f);
    // The second shot began at second 1 and is over by 3.5, when the first still has 1.5 seconds
    // to go. So the view falls back to Zone, and to Map only at second 5.
    Run(2.5);
    EXPECT_EQ(Live(), "Zone");
    Run(1.5);
    EXPECT_EQ(Live(), "Map");
}

TEST_F(Shots, TheLiveCameraOnlyTakesTheNewTarget) {
    // No camera is named, so this asks for the default one, which is already live. Only its target
    // changes and no end is reported; the call without a target below hands it back to the map's
    // own.
    Switcher->PlayCam({.Target = Rig}, Completion());
    EXPECT_EQ(Switcher->GetVCamFor(Cameras::Default)->Follow, Rig);
    Switcher->PlayCam({}, Completion());
    EXPECT_EQ(Switcher->GetVCamFor(Cameras::Default)->Follow, Map->TrackingTransform());
    EXPECT_EQ(Completions, 0);
}

TEST_F(Shots, TheQueueMovesOnPastTheLiveCameraAndOneThatIsShared) {
    Switcher->PlayCamInQueue(
        {.Camera = Cameras::ActionCam, .ForceDeselectUI = true, .IsTemporary = true, .TemporaryTime = 1});
    // Two of these leave the picture as it is: Default is live again once the first shot has
    // returned, and BuildCam uses the same virtual camera as ZoneCam. A queue that waited for a
    // switch would stall at either.
    for (const Cameras camera : {Cameras::Default, Cameras::ZoneCam, Cameras::BuildCam})
        Switcher->PlayCamInQueue({.Camera = camera});
    Run(1.5);
    EXPECT_EQ(Live(), "Map");
    Run(1.5);
    EXPECT_EQ(Switcher->CurrentCamera(), Cameras::BuildCam);
    EXPECT_EQ(Live(), "Zone");
}

// A zone's shot that would frame its target under the panel that opened with it eases the target up into the band
// that the panel leaves clear, and keeps it there while the panel stays open.
TEST_F(Shots, ATargetThatItsPanelWouldCoverIsEasedClearOfIt) {
    Rig->Find("Centre")->AddComponent<CameraBrain>();
    Spawn("{name: Panel, canvas: {}, children: [{rect: {anchor: bottom, height: 800}, blocker: true}]}");
    const Ref<GameObject> station = Spawn("{name: Station, at: [40, 0, 25]}");
    const Ref<VirtualCamera> shot = Switcher->GetVCamFor(Cameras::ZoneCam);
    constexpr float k_Given = 0.2f;
    shot->SetScreenPoint({0.5f, k_Given});
    Step();
    const ScreenSurvey& before = UiSystem::Get().SurveyScreen();
    ASSERT_FALSE(before.IsSceneBehindABackdrop);
    const Vec2 given = before.Screen.Min + before.Screen.Size() * Vec2(0.5f, k_Given);
    // If the panel did not cover this point, the shot would have no reason to move and the checks
    // below would pass without testing anything.
    ASSERT_NE(before.CoverAt(given), nullptr) << "the panel must lie over where the shot was given to frame its target";

    Switcher->PlayCam({.Camera = Cameras::ZoneCam, .Target = station});
    // Looks at 1.5 seconds, once the target has been eased up, and again at 4.5, to see that it
    // stays there.
    for (const double seconds : {1.5, 3.0}) {
        Run(seconds);
        const Vec3 seen = Camera::Main()->WorldToScreen(station->Position());
        const ScreenSurvey& survey = UiSystem::Get().SurveyScreen();
        // A point behind the camera can also project onto the screen, so the depth is checked
        // before the position is trusted.
        EXPECT_GT(seen.z, 0);
        EXPECT_TRUE(survey.Safe.Contains(Vec2(seen))) << seen.x << ", " << seen.y;
        EXPECT_EQ(survey.CoverAt(Vec2(seen)), nullptr) << "the station lies under the panel at " << seen.y;
    }
    // The shot still follows the station itself, so it was not cleared by following something
    // else.
    EXPECT_EQ(shot->Follow, station);
}

// A shot keeps the height it was given while that lies well inside the tallest clear band of the screen's middle, and
// else frames its target in the middle of that band: an open panel below, the HUD above, the notch and the bars.
TEST(ShotHeight, KeepsTheTargetInTheTallestBandThatTheScreensUiLeavesClear) {
    const Rect screen{{0, 0}, {1080, 2000}};
    // With `catches` false the area is drawn but takes no taps, like a plain picture.
    const auto cover = [](Rect area, bool catches = true) {
        return ScreenCover{.Drawn = area, .Caught = catches ? std::optional(area) : std::nullopt};
    };
    const ScreenCover hud = cover({{0, 1800}, {1080, 2000}});
    const ScreenCover sideButton = cover({{0, 300}, {200, 1900}});
    // Given and Expected are fractions of the screen's height, measured from the bottom.
    struct Case {
        const char* Name;
        std::vector<ScreenCover> Covers;
        Rect Safe;
        float Given;
        float Expected;
    };
    // A tall panel up to 1400 and the HUD from 1800 leave a band whose middle is 1600, and 1600 /
    // 2000 = 0.8. With the notch, the band runs from 1300 to 1700, so 0.75. A height of 0.88 is
    // 1760, clear of the HUD but too close to it, so the middle of 0 to 1800 is taken: 0.45. The
    // last case leaves only 100 at the top, too little to use, and the given height stands.
    const Case cases[] = {
        {"nothing in the way", {}, screen, 0.66f, 0.66f},
        {"a low panel and the HUD leave it clear", {cover({{0, 0}, {1080, 800}}), hud}, screen, 0.66f, 0.66f},
        {"a tall panel would cover it", {cover({{0, 0}, {1080, 1400}}), hud}, screen, 0.66f, 0.8f},
        {"a picture that only shows counts as well", {cover({{0, 0}, {1080, 1400}}, false), hud}, screen, 0.6f, 0.8f},
        {"the notch and the bars", {cover({{0, 0}, {1080, 1300}})}, {{0, 100}, {1080, 1700}}, 0.66f, 0.75f},
        {"buttons at the side are not in the way", {sideButton, hud}, screen, 0.5f, 0.5f},
        {"under the HUD", {hud}, screen, 0.88f, 0.45f},
        {"no band is tall enough", {cover({{0, 0}, {1080, 1900}})}, screen, 0.66f, 0.66f},
    };
    for (const Case& each : cases) {
        const ScreenSurvey survey{.Screen = screen, .Safe = each.Safe, .Covers = each.Covers};
        EXPECT_NEAR(CameraSwitcher::ClearShotHeight(survey, each.Given), each.Expected, 0.001f) << each.Name;
    }
}

} // namespace
