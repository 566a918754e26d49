/*
 * Plays a zone's economy from its locked plot to its last level, against a wallet that each test
 * sets to exact amounts. Unlocking goes through the build button or straight through the zone, and
 * levels are bought by the handler, by clicks or by a held button. Time passes only in `Run`, so
 * checks before and after it separate what a call does at once from what building, coin flights
 * and holds do later. Restarts then show what of this was kept.
 */
#include "engine/ui/Button.h"
#include "game/progression/xp/XPManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/zones/StationZoneSingularPanelUIUser.h"
#include "game/town/zones/UIBasedUnlocker.h"
#include "support/TestZone.h"

using namespace Tovak;
using enum IBAvailabilityState;
using enum UpgradeProperty;
using testing::ElementsAre;

namespace {

class ZoneUpgradeTest : public Testing::ZoneTest {
protected:
    ZoneUpgradeHandler& Handler() const { return *Zone->ZoneUpgradeHandler; }
    GameObject& Part(std::string_view name) const { return *Zone->Object().Find(name); }

    // The buttons hang under the game manager and not under the zone, so the zone's own is told by
    // its position, which must match exactly. It is looked up anew at each call, and null means
    // that the zone offers no button at the moment.
    Ref<UIBasedUnlocker> BuildButton() const {
        for (const auto& button : GameManager::Instance()->Object().GetComponentsInChildren<UIBasedUnlocker>())
            if (button->Object().Position() == Zone->Object().Position())
                return button;
        return nullptr;
    }
};

TEST_F(ZoneUpgradeTest, TheBuildButtonUnlocksTheZoneAndChargesOnce) {
    Testing::Heard<ZoneUpgradeEventData> upgrades(TovakEvent::IStationZone::ZoneUpgrade);
    SetCoins(1200);
    Zone->AvailableForUnlock();
    BuildButton()->OnSelect({});
    BuildButton()->OnSelect({});
    // Building takes time: at 0.9 the zone is still locked, and the run after it completes the
    // work.
    Run(0.9);
    EXPECT_FALSE(Handler().IsUnlocked());
    EXPECT_FALSE(Part("Hall").IsActive());

    Run(1);
    // Neither this extra unlock nor the second press above may charge again: 1200 - 500 leaves
    // 700.
    Zone->Unlock();
    EXPECT_FALSE(BuildButton());
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(TovakSDK::XP->CurrentXP(), 1);
    EXPECT_THAT(States(), ElementsAre(AVAILABLE_FOR_UNLOCK, HIDDEN, HIDDEN));
    EXPECT_EQ(Part("Hall").LocalScale(), Vec3(2));
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_FALSE(upgrades[0].IsMilestoneUpgrade);
    EXPECT_TRUE(upgrades[1].IsMilestoneUpgrade);

    RestartWithZone();
    EXPECT_TRUE(Handler().IsUnlocked());
    EXPECT_TRUE(Part("Hall").IsActive());
    EXPECT_FALSE(Part("Plot").IsActive());
}

// Coins spent between UNLOCK and BUILD leave the zone to be paid for.
TEST_F(ZoneUpgradeTest, TheBuildButtonWaitsForThePrice) {
    SetCoins(600);
    Zone->AvailableForUnlock();
    // The price of 500 was covered when the zone was offered, but no longer is when the button is
    // pressed.
    SetCoins(100);
    Run(0.1);
    const auto isGreyed = [this] {
        return !BuildButton()->Object().GetComponentInChildren<Button>(Inactive::Include)->IsInteractable();
    };
    EXPECT_TRUE(isGreyed());
    BuildButton()->OnSelect({});
    Run(2);
    EXPECT_FALSE(Handler().IsUnlocked());

    SetCoins(600);
    Run(0.1);
    EXPECT_FALSE(isGreyed());
    BuildButton()->OnSelect({});
    // The press was accepted with 600 coins, so the price must be checked once more when the
    // building ends.
    SetCoins(100);
    Run(2);
    EXPECT_FALSE(Handler().IsUnlocked()) << "spent while it was being built";
    ASSERT_TRUE(BuildButton()) << "and offered again";

    // Exactly the price is enough, and leaves 0.
    SetCoins(500);
    BuildButton()->OnSelect({});
    Run(2);
    EXPECT_TRUE(Handler().IsUnlocked());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ZoneUpgradeTest, AnUnlockThatTheWalletCannotPayTakesNothing) {
    SetCoins(300);
    // Called directly, the unlock goes through with 300 coins against a price of 500, and does not
    // take a part of it either.
    Zone->Unlock();
    EXPECT_TRUE(Handler().IsUnlocked());
    EXPECT_EQ(Coins(), 300);
}

TEST_F(ZoneUpgradeTest, SellsLevelsAtTheirPriceUpToTheLast) {
    // The first level costs 10, so 9.99 must not buy it.
    OpenZone(9.99);
    std::vector<ZoneUpgradeInfo> sold;
    Handler().OnUpgrade.Connect(Zone, [&](const ZoneUpgradeInfo& info) { sold.push_back(info); });
    EXPECT_FALSE(Handler().Upgrade(Income));
    SetCoins(10);
    EXPECT_TRUE(Handler().Upgrade(Income));

    SetCoins(1000);
    while (Handler().Upgrade(Income)) {
    }
    // The level bought above cost 10 and emptied the wallet; each later one costs twice the one
    // before, so 300 of the 1000 go.
    EXPECT_EQ(Coins(), 1000 - 20 - 40 - 80 - 160);
    EXPECT_TRUE(Zone->IsZoneMaxed());
    ASSERT_EQ(sold.size(), 5u);
    // The five sales lead to levels 2 to 6, with the one milestone at level 3. The next price is 5
    // shifted left by the new level: 20 at level 2, 40 at level 3, and 320 at level 6, although
    // nothing is left to buy there.
    for (const ZoneUpgradeInfo& info : sold) {
        EXPECT_EQ(info.WasMilestoneUpgrade, info.CurrentLevel == 3);
        EXPECT_EQ(info.MilestonesAchieved, info.CurrentLevel >= 3);
        EXPECT_EQ(info.HasReachedMaxLevel, info.CurrentLevel == 6);
        EXPECT_EQ(info.CostForNextUpgrade, 5 << info.CurrentLevel);
    }
}

TEST_F(ZoneUpgradeTest, TheCoinFlightCostsNothingAndOffersTheMilestonesStationWhenItLands) {
    OpenZone(100);
    Testing::Heard<ZoneUpgradeEventData> upgrades(TovakEvent::IStationZone::ZoneUpgrade);
    Zone->OnUpgradeClicked(Income);
    Zone->OnUpgradeClicked(Income);
    // Both upgrades are reported at once, and the second reaches the milestone, yet its station
    // stays hidden until the coins have landed. The clicks cost 10 + 20, which leaves 70 even
    // after the flight.
    EXPECT_EQ(upgrades.size(), 2u);
    EXPECT_THAT(States(), ElementsAre(AVAILABLE, HIDDEN, HIDDEN));

    Run(5);
    EXPECT_THAT(States(), ElementsAre(AVAILABLE, AVAILABLE_FOR_UNLOCK, HIDDEN));
    EXPECT_EQ(Coins(), 70);
}

TEST_F(ZoneUpgradeTest, UpgradabilityFollowsThePriceOfTheNewLevel) {
    OpenZone(25);
    std::vector<bool> changes;
    Handler().OnZoneUpgradableStateChange.Connect(Zone, [&](bool isUpgradable) { changes.push_back(isUpgradable); });
    Handler().Upgrade(Income);
    EXPECT_FALSE(Handler().IsZoneUpgradable()) << "15 coins pay the old price of 10, but not the new one of 20";

    SetCoins(1e6);
    while (Handler().Upgrade(Income)) {
    }
    // One entry per change, not per purchase: false when 15 coins face a price of 20, true when
    // the wallet is filled, and false at the last level, where coins no longer help.
    EXPECT_THAT(changes, ElementsAre(false, true, false));
}

TEST_F(ZoneUpgradeTest, AMilestoneWhoseCoinsNeverLandedOffersItsStationAtTheNextStart) {
    OpenZone(100);
    Zone->OnUpgradeClicked(Income);
    Zone->OnUpgradeClicked(Income);
    Zone->Object().DestroyNow(); // or the orderly quit would land them

    RestartWithZone();
    EXPECT_THAT(States(), ElementsAre(AVAILABLE, AVAILABLE_FOR_UNLOCK, HIDDEN));
}

TEST_F(ZoneUpgradeTest, AnUnlockedZoneWithoutItsFirstStationIsRepaired) {
    OpenZone(100);
    Handler().Upgrade(Income);
    Handler().Upgrade(Income);
    Run(5);
    for (const Ref<IStation>& station : Zone->Stations())
        station->ChangeAvailabilityState(HIDDEN);

    RestartWithZone();
    // The second station comes back as `AVAILABLE`, not merely offered as in the test above.
    EXPECT_THAT(States(), ElementsAre(AVAILABLE, AVAILABLE, HIDDEN));
    EXPECT_TRUE(Part("Hall").IsActive());
}

TEST_F(ZoneUpgradeTest, AHoldBuysTenLevelsASecondAndOutlastsAnEmptyWallet) {
    OpenZone(70);
    ISingularPanelUIUser& panelUser = *Zone->PanelUIUser();
    panelUser.OnUpgradeHeld(Income);
    // A second hold must not double the pace. The 70 coins would pay for three levels, so a
    // doubled pace would show as level 4 below.
    panelUser.OnUpgradeHeld(Income);
    Run(0.25);
    EXPECT_EQ(panelUser.GetLevelFor(Income), 3);
    // The third level takes the last 40 coins, and the hold then goes on with nothing to spend.
    // The 80 coins set next buy exactly one more level without a new press.
    Run(1);
    SetCoins(80);
    Run(0.2);
    EXPECT_EQ(panelUser.GetLevelFor(Income), 5);

    panelUser.OnUpgradeReleased(Income);
    SetCoins(1000);
    Run(1);
    EXPECT_EQ(panelUser.GetLevelFor(Income), 5);
}

TEST_F(ZoneUpgradeTest, TheTwinConfigurationServesItsExperiment) {
    EXPECT_EQ(Handler().UnlockCost(), 500);
    // The same handler answers with the other price, without a restart, so the cost must not be
    // fixed when it is first read.
    ABTestManager::IS_FUNNEL_FIX_AB_T1.Force(true);
    EXPECT_EQ(Handler().UnlockCost(), 7);
}

} // namespace
