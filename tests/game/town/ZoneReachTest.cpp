#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"
#include "game/town/zones/ZonePanelUIUser.h"
#include "game/town/zones/ZoneTouchReceiver.h"
#include "game/ui/panels/UIPanelManager.h"
#include "playtest/GrownTown.h"
#include "playtest/View.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using Engine::Camera;
using Engine::Screen;

// The longest drag, in parts of the screen, and how many a zone may take.
constexpr float k_LongestDrag = 0.35f;
constexpr int k_MostDrags = 24;

// Where the drags start, up or down from the middle of the screen, in screen units.
constexpr float k_DragShifts[] = {0, 300, -300};

// Where the camera shows a point of the town, in screen units.
Vec2 Seen(Vec3 point) {
    return Vec2(Camera::Main()->WorldToScreen(point));
}

// Every zone of every grown town is brought on screen by panning alone from where the town opens, and a tap on it
// there opens its panel under its own name.
class ZoneReach : public PlayedGame, public testing::WithParamInterface<int> {
protected:
    ZoneReach() {
        Options.Era = GetParam();
        EnterGrownTown();
        Play("follow 20");
        Playtest::SkipTutorials();
    }

    // Drags the map, from bare ground, until the point is near the middle of the screen. A drag that starts on a sign
    // or a button moves nothing, so the next one starts elsewhere.
    void PanTo(Vec3 point) {
        const Vec2 middle = Screen::Get().Size() * 0.5f;
        const Vec2 longest = Screen::Get().Size() * k_LongestDrag;
        for (int drags = 0; drags < k_MostDrags; ++drags) {
            const Vec2 offset = glm::clamp(middle - Seen(point), -longest, longest);
            if (glm::length(offset) < 20)
                return;
            const Vec2 from = middle - offset * 0.5f + Vec2(0, k_DragShifts[drags % std::size(k_DragShifts)]);
            Game().Drag(Screen::Get().ToPixel(from), Screen::Get().ToPixel(from + offset));
            Game().Wait(0.5);
        }
    }
};

TEST_P(ZoneReach, EveryZoneIsPannedToAndOpensByATap) {
    std::vector<ServiceType> services;
    for (const ServiceType service : TownTrainSystem::Current()->ActiveServices())
        services.push_back(service);
    ASSERT_FALSE(services.empty());
    for (const ServiceType service : services) {
        const Ref<IStationZone> zone = TownTrainSystem::Current()->GetStationZoneFor(service);
        const auto receiver = zone->Object().GetComponentInChildren<ZoneTouchReceiver>(Engine::Inactive::Include);
        const Vec3 middle = receiver->Object().GetComponent<Engine::Collider>()->WorldVolume().Center();
        PanTo(middle);
        const Vec2 seen = Seen(middle);
        ASSERT_TRUE(Engine::Rect({}, Screen::Get().Size()).Contains(seen))
            << EnumName(service) << " at " << middle.x << "," << middle.z << " seen " << seen.x << "," << seen.y;
        Game().Tap(Screen::Get().ToPixel(seen));
        Game().Wait(1);
        EXPECT_TRUE(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular)) << EnumName(service);
        const std::string title = zone->Object().GetComponentInChildren<ZonePanelUIUser>()->ZoneTitle();
        EXPECT_TRUE(Playtest::IsTextVisible(title)) << EnumName(service) << " " << title;
        Game().Restart();
        EnterTown();
    }
}

INSTANTIATE_TEST_SUITE_P(Eras, ZoneReach, testing::ValuesIn(ListedEras()), testing::PrintToStringParamName());

} // namespace
} // namespace Testing
