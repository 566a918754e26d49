/*
 * Checks what a zone shows above itself on the map: the offer to unlock it, the price tag, the
 * upgrade arrow and the marker over the next station. Place builds a zone of its own from a
 * template, with the economy and the number of stations a test needs; it has to run before the
 * other helpers, which work on that zone. The tests then change the wallet, the game states and
 * the levels, and expect the displays to follow. Purchases go through the zone's own upgrade
 * click, so prices and milestones are the real ones.
 */
#include "game/ui/world/zones/ZoneUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/sdk/progress/GameData.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/world/zones/ZoneUnlockUI.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

// A zone of three stations, or of as many as `stations` gives their offsets, far from the first town.
class ZoneUITest : public TownTest {
protected:
    // Sets Zone, with Service_Passenger_2 as its service. The `after` argument names the service
    // whose zone must be open first; the default is the zone's own service, and the offer then
    // comes without waiting for another. Each entry of `stations` makes one station at that
    // offset, and doubled braces are literal ones for fmt.
    void Place(std::string_view economy, std::string_view after = "Service_Passenger_2",
               std::string_view stations = "[52, 26, 0]") {
        Zone = Spawn(fmt::format(R"(
name: TestZone
at: [0, 0, 5000]
template: templates/town/passenger-zone
with:
  service: Service_Passenger_2
  economy: eras/1/zones/{}
  after: {}
  stations:
    - {{each: {}, id: Test_$index, points: [[-200, 0, $item], [200, 0, $item]], stop: [24, 0, $item], exit: [180, 0, $item]}}
)",
                                 economy, after, stations))
                   ->GetComponent<IStationZone>();
        // The stations are there after Build, and they are hidden before Initialize so that the
        // zone starts with none of them open.
        Zone->Build();
        for (const Ref<IStation>& station : Zone->Stations())
            station->SetAvailabilityState(IBAvailabilityState::HIDDEN);
        Zone->Initialize();
        Step(3);
    }

    // Unlocking alone opens no station, so the first one is made available as well.
    void Open() {
        Zone->Unlock();
        Zone->GetFirstStation()->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    }

    // Buys one level after another and buys nothing if the level is already reached. The level
    // asked for must not lie above the last one, or the loop would not end.
    void UpgradeTo(int level) {
        SetCoins(1e30);
        while (Zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) < level)
            Zone->OnUpgradeClicked(UpgradeProperty::Income);
        // Settles the coins that are still flying, so that checks after this see the final state.
        TovakSDK::Currency->SettleFlights();
    }

    static void SetCoins(double coins) { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, coins); }
    static void Reach(GameStates state) { TovakSDK::GameData->SetGameStateIfNotActive(state); }

    template <class T>
    Ref<T> Part(std::string_view path) const {
        return Zone->GetZoneUI()->Object().Find(path)->GetComponent<T>();
    }
    // The offer counts only if its object is active too; for the arrow it is enough to look at its
    // canvas.
    bool IsOffered() const { return Part<Canvas>("Unlock/Offer")->IsActiveAndEnabled(); }
    bool ShowsArrow() const { return Part<Canvas>("Indicator")->IsEnabled(); }

    Ref<IStationZone> Zone;
};

TEST_F(ZoneUITest, AFreeZoneIsNeverOffered) {
    Place("P1");
    // The milestone that brings up a later zone's offer must have no effect on a zone without a
    // price.
    Reach(GameStates::FirstMilestoneAchievedOnZone1);
    EXPECT_FALSE(IsOffered());
}

TEST_F(ZoneUITest, TheUnlockButtonFollowsTheWalletAndWorksOnce) {
    Place("P2");
    const double cost = Zone->ZoneUpgradeHandler->UnlockCost();
    const Ref<ZoneUnlockUI> offer = Part<ZoneUnlockUI>("Unlock");

    // One coin short, the click has to be without effect and the button disabled. With exactly the
    // cost it works, so the comparison includes equality.
    SetCoins(cost - 1);
    offer->BuildButton->Click();
    EXPECT_TRUE(IsOffered());
    EXPECT_FALSE(offer->BuildButton->IsInteractable());

    SetCoins(cost);
    offer->BuildButton->Click();
    EXPECT_FALSE(IsOffered());

    // The BUILD button stands there now, and a second offer would put up another.
    offer->EnableUI();
    EXPECT_FALSE(IsOffered());
}

TEST_F(ZoneUITest, ALaterZoneWaitsForItsServiceAndTheFirstMilestone) {
    Place("P2", "Service_Passenger_1");
    // The milestone is reached first, which is not enough while the zone named in `after` is
    // locked. Unlocking that zone has to bring up the offer at once.
    Reach(GameStates::FirstMilestoneAchievedOnZone1);
    EXPECT_FALSE(IsOffered());
    TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Passenger_1)->Unlock();
    EXPECT_TRUE(IsOffered());
}

TEST_F(ZoneUITest, APriceTagStandsOnlyOverAHiddenStation) {
    Place("P1");
    SetCoins(40);
    // The tag finds its station by path, so the zone must have been placed before. At 40 coins of
    // 50 it is grey, and at exactly 50 it is green.
    const Ref<GameObject> tag = Spawn(R"(
template: ui/kit/world
components:
  ZoneUIHiddenUnlock: {m_Canvas: ., m_EnabledUI: Green, m_DisabledUI: Grey, m_UnlockCost: 50, m_Station: /TestZone/Station0}
children: [{name: Green}, {name: Grey}]
)");
    EXPECT_TRUE(tag->Find("Grey")->IsActiveInHierarchy());
    SetCoins(50);
    EXPECT_TRUE(tag->Find("Green")->IsActiveInHierarchy());
    // Opens the first station, the one the tag belongs to, and the tag disappears although the
    // coins would still do.
    Open();
    EXPECT_FALSE(tag->IsActive());
}

TEST_F(ZoneUITest, TheArrowNeedsTheRailwayAnOpenStationAndCoins) {
    Place("P1");
    SetCoins(1e6);
    Open();
    EXPECT_FALSE(ShowsArrow());
    // Coins and an open station are already there, so the rail line is the one condition left.
    Reach(GameStates::FirstRailLineStationBuilt);
    EXPECT_TRUE(ShowsArrow());

    // Inside the zone the arrow is hidden, and leaving brings it back without any other change.
    Zone->GetZoneUI()->OnZoneEnter();
    EXPECT_FALSE(ShowsArrow());
    Zone->GetZoneUI()->OnZoneExit();
    EXPECT_TRUE(ShowsArrow());

    SetCoins(0);
    EXPECT_FALSE(ShowsArrow());

    // With this test group switched on, coins no longer suffice: the arrow also waits for the
    // second income.
    ABTestManager::IS_FUNNEL_FIX_AB_T1.Force(true);
    SetCoins(1e6);
    EXPECT_FALSE(ShowsArrow());
    Reach(GameStates::SecondIncomeCollected);
    EXPECT_TRUE(ShowsArrow());
}

TEST_F(ZoneUITest, TheMarkerMovesOnWithEachMilestoneUntilNoStationIsLeft) {
    // The state is reached before the zone is placed, so the marker stays off only because no
    // station is open yet.
    Reach(GameStates::FirstRailLineStationBuilt);
    Place("P1");
    const Ref<Canvas> marker = Part<Canvas>("NextStation/Goal");
    EXPECT_FALSE(marker->IsEnabled());
    Open();

    auto milestone = Zone->ZoneUpgradeHandler->ZoneSO()
                         ->GetUpgradePropertyConfig(UpgradeProperty::Income)
                         .SortedMultipliers()
                         .begin();
    int from = 0;
    // Three stations leave two to go, at indices 1 and 2, and each of the first two milestones
    // leads to one of them.
    for (const std::size_t next : {1, 2}) {
        const int target = (milestone++)->first;
        // Two levels into the stretch the dial must show 2 / (target - from), so from 5 to 10 it
        // would be 0.4. It counts from the last milestone and not from zero.
        UpgradeTo(from + 2);
        EXPECT_TRUE(marker->IsEnabled());
        EXPECT_LT(
            glm::distance(marker->Object().Parent()->Position(), Zone->Stations()[next]->UnlockCenterTM->Position()),
            0.1f);
        EXPECT_EQ(Part<Label>("NextStation/Goal/Dial/Level")->PlainText(), fmt::format("LVL.\n{}", target));
        EXPECT_FLOAT_EQ(Part<TovakProgressBar>("NextStation/Goal/Dial")->Progress(),
                        2.0f / static_cast<float>(target - from));
        // Buys the rest up to the milestone and makes it the start of the next stretch.
        UpgradeTo(from = target);
    }
    EXPECT_FALSE(marker->IsEnabled());
}

// Whatever the coins still do in the air, the marker shows the level just bought: each single purchase repaints it in
// its own frame, a milestone moves it to the next target, and the last level hides it.
TEST_F(ZoneUITest, TheMarkerShowsEachPurchaseAtOnceAndHidesAtTheLastLevel) {
    Reach(GameStates::FirstRailLineStationBuilt);
    // Six stations are more than the milestones can use up, as the assertion below makes sure. The
    // marker can then vanish only because of the last level, not for want of a station.
    Place("P1", "Service_Passenger_2", "[130, 104, 78, 52, 26, 0]");
    Open();
    SetCoins(1e30);

    ZoneUpgradeHandler& handler = *Zone->ZoneUpgradeHandler;
    const UpgradePropertyConfig& config = handler.ZoneSO()->GetUpgradePropertyConfig(UpgradeProperty::Income);
    const Ref<Canvas> marker = Part<Canvas>("NextStation/Goal");
    const Ref<Label> label = Part<Label>("NextStation/Goal/Dial/Level");
    const Ref<TovakProgressBar> dial = Part<TovakProgressBar>("NextStation/Goal/Dial");
    ASSERT_LT(config.SortedMultipliers().size() + 1, Zone->Stations().size());

    int from = 0;
    while (handler.CurrentLevel(UpgradeProperty::Income) < config.MaxLevel) {
        // No time runs between the purchase and the checks, so a marker that waited for the coins
        // to land would fail here.
        Zone->OnUpgradeClicked(UpgradeProperty::Income);
        const int level = handler.CurrentLevel(UpgradeProperty::Income);
        if (level == config.MaxLevel) {
            EXPECT_FALSE(marker->IsEnabled()) << "at the last level, " << level;
            break;
        }
        // Past the last milestone the marker counts towards the last level instead.
        int target = config.MaxLevel;
        // The milestones come in rising order: those already passed move `from` up, and the first
        // one above the level is the target. With milestones 5 and 10, level 7 gives from 5 and
        // target 10, and a progress of 2 / 5 = 0.4. At a milestone itself the progress is 0.
        for (const auto& [milestone, multiplier] : config.SortedMultipliers()) {
            if (milestone > level) {
                target = milestone;
                break;
            }
            from = milestone;
        }
        ASSERT_TRUE(marker->IsEnabled()) << "at level " << level;
        EXPECT_EQ(label->PlainText(), fmt::format("LVL.\n{}", target)) << "at level " << level;
        EXPECT_FLOAT_EQ(dial->Progress(), static_cast<float>(level - from) / static_cast<float>(target - from))
            << "at level " << level;
    }
    EXPECT_EQ(handler.CurrentLevel(UpgradeProperty::Income), config.MaxLevel);
}

} // namespace
} // namespace Testing
