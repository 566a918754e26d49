#include "engine/camera/VirtualCamera.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiAudit.h"
#include "engine/ui/UiSystem.h"
#include "game/production/resources/IResourceZone.h"
#include "game/production/warehouses/IWarehouseZone.h"
#include "game/progression/missions/AutomaticTouchManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"
#include "playtest/GrownTown.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"
#include "support/TownLooks.h"

namespace Testing {
namespace {

using namespace Tovak;
using testing::IsEmpty;

// Drags at the nearest zoom, as shares of the screen's width and height, right and down.
constexpr Vec2 k_Pans[] = {{0, 0.3f}, {0, -0.6f}, {0.35f, 0.3f}, {-0.7f, 0}};

template <class Zone>
void AddOpen(std::vector<Ref<ITouchReceiver>>& zones, bool (*isOpen)(const Zone&)) {
    for (const Ref<Zone>& zone : Engine::Scenes::Get().FindAll<Zone>())
        if (zone->Object().IsActive() && isOpen(*zone))
            zones.push_back(zone);
}

// Each kind of zone that the player enters by a tap.
std::vector<Ref<ITouchReceiver>> OpenZones() {
    std::vector<Ref<ITouchReceiver>> zones;
    AddOpen<IStationZone>(zones, [](const IStationZone& zone) {
        return zone.ZoneUpgradeHandler && zone.ZoneUpgradeHandler->IsUnlocked();
    });
    AddOpen<IResourceZone>(zones, [](const IResourceZone& zone) { return zone.IsUnlocked(); });
    AddOpen<IWarehouseZone>(zones, [](const IWarehouseZone& zone) { return zone.IsUnlocked(); });
    return zones;
}

// The buttons of the signs in the town stay where a finger reaches them after each move of the camera that the game
// makes itself: the opening view, entering each zone that is open, and the nearest zoom panned about. In a new town,
// whose first era plays its onboarding up to the first zone and the others have none open yet, and in a grown one, of
// every era and at every size, with every side button up.
class SignsInReach : public PlayedGame, public testing::WithParamInterface<TownLook> {
protected:
    SignsInReach() {
        const auto& [era, isGrown, size] = GetParam();
        Options.Era = era;
        size.ApplyTo(Options);
        if (isGrown) {
            EnterGrownTown();
            Play("follow 20");
        } else {
            Options.ExtraFiles.erase(k_OnboardingFile);
            EnterTown();
            Play("follow 70");
        }
        Playtest::SkipTutorials();
        ShowEverySideButton();
        Game().Wait(2);
    }

    void Look(const std::string& after) {
        for (const Engine::UiFault& fault : Engine::UiAudit::Take().OutOfReach)
            m_Faults.push_back(fmt::format("after {}: {} {}", after, fault.Where, fault.Why));
    }

    // A shot that frames a zone or a line keeps what it follows on the screen and clear of the screen's UI: of the
    // panel that opened with it and of the HUD.
    void LookAtShot(const std::string& after) {
        const CameraSwitcher& cameras = *TovakSDK::Cam;
        if (cameras.CurrentCamera() == Bindings::Cameras::Default)
            return;
        const Ref<GameObject> target = cameras.GetVCamFor(cameras.CurrentCamera())->Follow;
        if (!target)
            return;
        const Vec3 seen = Engine::Camera::Main()->WorldToScreen(target->Position());
        const Engine::ScreenSurvey& survey = Engine::UiSystem::Get().SurveyScreen();
        const Engine::ScreenCover* cover = survey.CoverAt(Vec2(seen));
        if (seen.z <= 0 || !survey.Safe.Contains(Vec2(seen)) || cover)
            m_Faults.push_back(fmt::format("after {}: the shot's target {} lies at {:.0f}, {:.0f} {}", after,
                                           target->Path(), seen.x, seen.y, cover ? cover->Object->Path() : ""));
    }

    static TouchManager& Touch() { return *GameManager::Instance()->GetManager<TouchManager>(); }

    std::vector<std::string> m_Faults;
};

TEST_P(SignsInReach, AfterEveryCameraMoveOfTheGame) {
    Look("the opening view");
    Touch().ClearActiveTouchReceiver();
    Game().Wait(1.5);
    Look("closing what the opening left open");

    const std::vector<Ref<ITouchReceiver>> zones = OpenZones();
    if (std::get<bool>(GetParam()) || std::get<int>(GetParam()) == 1)
        ASSERT_THAT(zones, testing::Not(IsEmpty()));
    for (const Ref<ITouchReceiver>& zone : zones) {
        Touch().ForceSelect(zone);
        Game().Wait(2.5);
        Look("entering " + dynamic_cast<Component&>(*zone).Object().Path());
        LookAtShot("entering " + dynamic_cast<Component&>(*zone).Object().Path());
        Touch().ClearActiveTouchReceiver();
        Game().Wait(1.5);
    }

    for (int pinch = 0; pinch < 4; ++pinch)
        Game().Pinch(2);
    Game().Wait(1);
    Look("zooming in");
    const Vec2 screen(Options.Size.Width, Options.Size.Height);
    for (const Vec2& pan : k_Pans) {
        Game().Drag(screen * 0.5f, screen * (Vec2(0.5f) + pan));
        Game().Wait(1);
        Look(fmt::format("panning by {:.2f}, {:.2f} at the nearest zoom", pan.x, pan.y));
    }
    EXPECT_THAT(m_Faults, IsEmpty());
}

// The Go buttons of missions and of the map take the camera to a line: to enter its zone, or only to look at it. Every
// sign in view after it, with a button or without, such as a stop's bubble or a zone's level, lies clear of the HUD.
TEST_P(SignsInReach, AfterEveryGoOfAMissionOrTheMap) {
    AutomaticTouchManager& guide = *Touch().AutomaticTouchManager();
    for (const ServiceType service : TownTrainSystem::Current()->AllServices()) {
        const std::string name(Engine::EnumName(service));
        guide.GoToZone(service);
        Game().Wait(2.5);
        Look("looking at " + name);
        guide.SelectZone(service);
        Game().Wait(2.5);
        Look("going to " + name);
        LookAtShot("going to " + name);
        Touch().ClearActiveTouchReceiver();
        Game().Wait(1.5);
    }
    EXPECT_THAT(m_Faults, IsEmpty());
}

// A finger on a picture or text of the screen's own UI, such as a counter's icon or amount, is the UI's: it selects no
// building or line beneath it, in the opening view and panned about at the nearest zoom, as it would where a bubble's
// rest lies under the counter.
TEST_P(SignsInReach, AFingerOnTheScreensOwnPicturesAndTextsNeverReachesTheTown) {
    Touch().ClearActiveTouchReceiver();
    Game().Wait(1.5);
    const Vec2 screen(Options.Size.Width, Options.Size.Height);
    int tapped = 0;
    const auto tapEveryCover = [&](const std::string& view) {
        std::vector<Vec2> points;
        for (const Engine::ScreenCover& cover : Engine::UiSystem::Get().SurveyScreen().Covers)
            if (!cover.Caught && cover.Drawn.Size().x > 2 && cover.Drawn.Size().y > 2)
                for (const Vec2& share : {Vec2(0.5f), Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)})
                    points.push_back(cover.Drawn.Min + cover.Drawn.Size() * share);
        for (const Vec2& point : points) {
            const Engine::ScreenCover* cover = Engine::UiSystem::Get().SurveyScreen().CoverAt(point);
            if (!cover || cover->Caught)
                continue; // a panel or a button has come over it since
            const std::string where = cover->Object->Path();
            Game().Tap(Engine::Screen::Get().ToPixel(point));
            ++tapped;
            if (const Ref<ITouchReceiver> touched = Touch().ActiveTouchReceiver()) {
                m_Faults.push_back(fmt::format("{}: a tap on {} at {:.0f}, {:.0f} selected {}", view, where, point.x,
                                               point.y, dynamic_cast<Component&>(*touched).Object().Path()));
                Touch().ClearActiveTouchReceiver();
                Game().Wait(1.5);
            }
        }
    };
    tapEveryCover("the opening view");
    for (int pinch = 0; pinch < 4; ++pinch)
        Game().Pinch(2);
    Game().Wait(1);
    for (const Vec2& pan : k_Pans) {
        Game().Drag(screen * 0.5f, screen * (Vec2(0.5f) + pan));
        Game().Wait(1);
        tapEveryCover(fmt::format("panned by {:.2f}, {:.2f}", pan.x, pan.y));
    }
    EXPECT_GT(tapped, 20);
    EXPECT_THAT(m_Faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Eras, SignsInReach,
                         testing::Combine(testing::ValuesIn(ListedEras()), testing::Bool(),
                                          testing::ValuesIn(k_ScreenSizes)),
                         NameOf);

} // namespace
} // namespace Testing
