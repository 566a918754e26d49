/*
 * Looks at a fully built town from the map: cameras and dragging, the income boards over the
 * zones, the taps on arrows and bubbles, and the income total. The fixture enters the grown town
 * once for each test and keeps the parent of the boards, whose children are then inspected
 * directly. Boards fade in and out on touch events, so the tests wait after each event before they
 * look. Upgrades are applied straight through the upgrade manager, and the boards, the camera and
 * the total are expected to follow.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiAudit.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/dormant/IncomStatsManager.h"
#include "game/ui/world/zones/ZoneDisplayManager.h"
#include "game/ui/world/zones/ZoneDisplayUI.h"
#include "game/ui/world/zones/ZoneUI.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using Bindings::Cameras;
using LargeNumberCalculator::FormatNumber;

// The first town, fully built.
class MapViewTest : public PlayedGame {
protected:
    MapViewTest() {
        EnterGrownTown();
        // The town gets a second to settle before the boards are looked up.
        Game().Wait(1);
        Boards = GameManager::Instance()->GetManager<ZoneDisplayManager>()->Object().Find("Boards");
    }

    // Each board is a canvas of its own: those of the open zones are shown, or none is.
    bool AreBoardsShown() const { return std::ranges::all_of(ActiveBoards(), IsBoardShown); }
    // This is not the opposite of AreBoardsShown: during a fade the canvases are enabled but not
    // yet opaque, and both are false. With no active board both are true.
    bool AreBoardsHidden() const {
        return std::ranges::none_of(ActiveBoards(),
                                    [](GameObject* board) { return board->GetComponent<Canvas>()->IsEnabled(); });
    }
    std::vector<GameObject*> ActiveBoards() const {
        std::vector<GameObject*> boards;
        for (int i = 0; i < Boards->ChildCount(); ++i)
            if (Boards->Child(i).IsActive())
                boards.push_back(&Boards->Child(i));
        return boards;
    }
    // The alpha is compared with exactly 1, so a caller has to wait until the fade is over.
    static bool IsBoardShown(GameObject* board) {
        return board->GetComponent<Canvas>()->IsEnabled() && board->GetComponent<CanvasGroup>()->Alpha == 1;
    }
    // The first child is the board of Service_Passenger_1, with whose income the upgrade test
    // compares this text.
    std::string FirstBoardsIncome() const { return Boards->Child(0).Find("Income")->GetComponent<Label>()->Text(); }

    static double IncomeOf(ServiceType service) {
        return TownTrainSystem::Current()->GetStationZoneFor(service)->GetIncome(UpgradeProperty::Income);
    }

    Ref<GameObject> Boards;
};

TEST_F(MapViewTest, EveryNamedCameraExistsAndLooksTheSameWay) {
    // Going through the enum covers a newly named camera without a change here.
    for (const Cameras camera : EnumValues<Cameras>())
        EXPECT_LT(
            AngleBetween(TovakSDK::Cam->GetVCamFor(camera)->Object().Rotation(), Camera::Main()->Object().Rotation()),
            0.1f);
}

TEST_F(MapViewTest, TheGroundFollowsTheFinger) {
    const Ref<Camera> camera = Camera::Main();
    for (const Vec2& drag : {Vec2(100, 0), Vec2(0, 100)}) {
        // The followed point is read again for each drag, since the drag before has moved it.
        const Vec3 ground = TovakSDK::Cam->GetVCamFor(Cameras::Default)->Follow->Position();
        const Vec3 before = camera->WorldToScreen(ground);
        Game().Drag({270, 480}, Vec2(270, 480) + drag);
        // Screen pixels are twice as fine as drag units and count y the other way, so a move of
        // (0, -200) on the screen equals a drag of (0, 100).
        const Vec2 pixels = Vec2(camera->WorldToScreen(ground) - before) * Vec2(0.5f, -0.5f);
        EXPECT_LT(glm::distance(pixels, drag), 18);
    }
}

TEST_F(MapViewTest, BoardsShowWhilePanningAlsoAfterAQuickSecondTouch) {
    const Ref<TouchManager> touch = TovakSDK::Town->TouchManager();
    touch->OnFingerDownForPan();
    touch->OnFingerUp();
    // The second touch falls into the time in which the first release is putting the boards away.
    // That release must not hide them under the new touch.
    Game().Wait(0.1);
    touch->OnFingerDownForPan();
    Game().Wait(0.6);
    EXPECT_TRUE(AreBoardsShown());

    touch->OnFingerUp();
    Game().Wait(0.3);
    EXPECT_TRUE(AreBoardsHidden());
}

// Each board is a sign of its own, and is kept clear of the HUD while the player pans, wherever the others stand.
TEST_F(MapViewTest, BoardsShownWhilePanningLieClearOfTheHud) {
    const Ref<TouchManager> touch = TovakSDK::Town->TouchManager();
    std::vector<std::string> faults;
    // Every drag starts at the same point and the town stays where it was left, so the pans add
    // up. The first target comes back at the end, from another position.
    for (const Vec2& to : {Vec2(270, 780), Vec2(270, 180), Vec2(470, 480), Vec2(70, 480), Vec2(270, 780)}) {
        Game().Drag({270, 480}, to);
        touch->OnFingerDownForPan();
        Game().Wait(0.6);
        ASSERT_TRUE(AreBoardsShown());
        // The audit covers the whole screen, so findings that do not concern a board are dropped.
        // They are gathered over all positions, and a failure then lists them together.
        for (const UiFault& fault : UiAudit::Take().OutOfReach)
            if (fault.Where.find("zone-board") != std::string::npos)
                faults.push_back(fmt::format("after a drag to {}, {}: {} {}", to.x, to.y, fault.Where, fault.Why));
        touch->OnFingerUp();
        // The boards need time to go away before the next drag begins.
        Game().Wait(0.5);
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

TEST_F(MapViewTest, AProfitUpgradeIsPresentedOnItsBoard) {
    // An upgrade of speed must leave the camera alone, which shows that the next one moves it
    // because it raises profit.
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_1_SPEED, 90, Operation::ASSIGN, 0);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::Default);

    // Has to be read before the upgrade, as the board first shows the old income and later counts
    // up to the doubled one.
    const double before = IncomeOf(ServiceType::Service_Passenger_1);
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER, 2, Operation::MULTIPLY, 0);
    // A finger lifted during the presentation would otherwise hide the boards; here it must not
    // disturb the one on show.
    TovakSDK::Town->TouchManager()->OnFingerUp();
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::ZoneUpgradeCam);
    // The other boards are inactive for as long as the presentation lasts.
    EXPECT_EQ(Boards->GetComponentsInChildren<ZoneDisplayUI>().size(), 1u);
    EXPECT_EQ(FirstBoardsIncome(), FormatNumber(before));

    Game().Wait(2);
    EXPECT_TRUE(AreBoardsShown());
    EXPECT_EQ(FirstBoardsIncome(), FormatNumber(2 * before));
    // 2.9 s after the upgrade the camera is back and touch works again.
    Game().Wait(0.9);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::Default);
    EXPECT_TRUE(TovakSDK::Town->TouchManager()->IsEnabled);
    Game().Wait(1.5);
    EXPECT_FALSE(AreBoardsShown());
    // All boards are active again, though their canvases are off: one for each service.
    EXPECT_EQ(Boards->GetComponentsInChildren<ZoneDisplayUI>().size(),
              TownTrainSystem::Current()->AllServices().size());
}

TEST_F(MapViewTest, ATapOnTheArrowOpensItsZoneAndOneOnABubblePaysAndClosesIt) {
    // A bubble needs some income first, so the test waits for up to 60 s until one can be reached.
    // Without it the tap on "Income" below would have no target.
    ASSERT_TRUE(Game().WaitUntil(
        [] { return std::ranges::count(Playtest::ReachableTargets(), "Income", &Playtest::Target::Name); }, 60));
    const Ref<IStationZone> zone = TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Passenger_1);
    // The arrow has no name to tap, so its place is worked out: a point 16 units up in its own
    // canvas, projected to the screen and turned into tap units. A screen point of (600, 1200)
    // becomes (300, 600) and then a tap at (300, 360).
    const Vec3 arrow = zone->GetZoneUI()->UpgradeIndicatorCanvas()->Object().TransformPoint({0, 16, 0});
    const Vec3 point = Camera::Main()->WorldToScreen(arrow) / 2.0f;
    Game().Tap(Vec2(point.x, 960 - point.y));
    Game().Wait(1);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::ZoneCam);

    const double coins = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
    Game().Tap("Income");
    EXPECT_GT(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin), coins);
    EXPECT_EQ(TovakSDK::Cam->CurrentCamera(), Cameras::Default);
}

TEST_F(MapViewTest, TheIncomeTotalFollowsProfitUpgrades) {
    // The component is tried on an object of its own, where "." stands for the object itself, so
    // holder and text are the same one.
    const Ref<GameObject> total = Spawn(ParseYaml(R"(
text: "0"
components: {IncomStatsManager: {m_BoostGO: Badge, m_Holder: ., m_IncomeText: .}}
children: [{name: Badge}]
)",
                                                  "total.yaml"));
    EXPECT_FALSE(total->Find("Badge")->IsActive());

    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_5_PROFIT_MULTIPLIER, 2, Operation::MULTIPLY, 0);
    // The total is added up from the zones after the upgrade, so it already contains the doubled
    // one. The label has to match it without being told to refresh.
    double sum = 0;
    for (const ServiceType service : TownTrainSystem::Current()->AllServices())
        sum += IncomeOf(service);
    EXPECT_EQ(total->GetComponent<Label>()->Text(), FormatNumber(sum));
}

} // namespace
} // namespace Testing
