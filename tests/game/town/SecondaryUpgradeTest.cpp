/*
 * Checks the secondary upgrades from their stored values up to the panel that sells them. The
 * fixture's tests read values from the upgrade manager and buy through rows of the panel, often
 * restarting the game to see what was saved. The last two tests play by script, tapping and
 * dragging the real list. Offers exist in two orders: as entered, which indexes refer to, and
 * sorted by cost, which the panel shows.
 */
#include "RailwayTest.h"
#include "engine/content/Content.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/ui/hud/MenuBar.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SecondaryUpgrades : public RailwayTest {
protected:
    static float Value(IBUpgrade upgrade) { return TovakSDK::Secondary->GetUpgradeValue(upgrade); }

    // As they stand in the list, from the top.
    static std::vector<double> ShownCosts() {
        std::vector<double> costs;
        // Includes inactive rows, so the list can be read while the panel is closed.
        for (const auto& row : Panel().Object().GetComponentsInChildren<IBSecondaryUpgradeEntryUI>(Inactive::Include))
            costs.push_back(row->IBSecondaryUpgradeEntry().Cost);
        return costs;
    }
};

TEST_F(SecondaryUpgrades, AValueIsTheStoredOneOrTheDefaultOrOne) {
    const auto speedOf = [](ServiceType service) {
        return TovakSDK::Secondary->GetUpgradeValueForServiceCategory(service, UpgradeCategegory::SERVICE_SPEED);
    };
    EXPECT_EQ(speedOf(k_First), 80);
    EXPECT_EQ(speedOf(ServiceType::GeneralRailwayLine), 1);
    EXPECT_EQ(Value(IBUpgrade::SERVICE_6_SPEED), 1);

    IBUpgradeManager& upgrades = *TovakSDK::Secondary;
    // Nothing is stored yet, so adding starts from 0 and not from the default of 80: 0 + 10 = 10,
    // then 10 * 2.5 = 25, the value found after the restart.
    upgrades.ApplyUpgrade(IBUpgrade::SERVICE_1_SPEED, 10, Operation::ADD, 0);
    upgrades.ApplyUpgrade(IBUpgrade::SERVICE_1_SPEED, 2.5f, Operation::MULTIPLY, 0);
    // Takes effect at once but is neither counted as an upgrade done nor kept, so the restart
    // brings back the default of 80.
    upgrades.ApplyUpgradeWithoutSave(IBUpgrade::SERVICE_3_SPEED, 7, Operation::ASSIGN, 0);
    EXPECT_EQ(speedOf(k_Second), 7);
    EXPECT_EQ(upgrades.GetTotalUpgradesDone(), 2);

    RestartGame();
    EXPECT_EQ(speedOf(k_First), 25);
    EXPECT_EQ(speedOf(k_Second), 80);
}

TEST_F(SecondaryUpgrades, OfSeveralOffersWithOneCostOnlyTheFirstIsOnSale) {
    IBSecondaryUpgradeListSO list;
    for (const auto& [value, cost] : {std::pair{1.5f, 30.0}, {2.f, 10.0}, {3.f, 30.0}})
        list.SecondaryUpgradeEntries.push_back(
            {.IBUpgrade = IBUpgrade::SERVICE_1_SPEED, .UpgradeValue = value, .Cost = cost});
    // Builds the sorted list and the index from the entries, so it has to follow the last
    // push_back.
    list.Initialise();

    std::vector<std::string> keys;
    for (const IBSecondaryUpgradeEntry& entry : list.SortedSecondaryUpgradeEntries())
        keys.push_back(entry.UniqueKey());
    EXPECT_THAT(keys, ElementsAre("SERVICE_1_SPEED_2", "SERVICE_1_SPEED_1.5"));
    // The offer worth 3 also costs 30 and is dropped from the sale, but it keeps its index, which
    // is its place in the unsorted entries.
    EXPECT_EQ(list.IndexDict().At("SERVICE_1_SPEED_3"), 2);
}

TEST_F(SecondaryUpgrades, AServicesRowsJoinInCostOrderWhenItsZoneIsBuilt) {
    EXPECT_THAT(ShownCosts(), IsEmpty());
    Open(k_First);
    const std::size_t before = ShownCosts().size();
    EXPECT_THROW(Panel().GetEntryForID("SERVICE_3_PROFIT_MULTIPLIER_2"), std::out_of_range);

    Open(k_Second);
    EXPECT_TRUE(Panel().GetEntryForID("SERVICE_3_PROFIT_MULTIPLIER_2"));
    EXPECT_GT(ShownCosts().size(), before);
    EXPECT_TRUE(std::ranges::is_sorted(ShownCosts()));
    EXPECT_EQ(Panel().GetEntryAt(0), Panel().GetEntryForID("SERVICE_1_CUSTOMER_1"));
}

TEST_F(SecondaryUpgrades, APurchaseIsChargedOnceAnnouncedAndNeverOfferedAgain) {
    Open(k_First);
    // Taken before the purchase, as the base that the doubled income is compared with after the
    // restart.
    const double income = Zone(k_First).GetIncome(UpgradeProperty::Income);
    const Ref<IBSecondaryUpgradeEntryUI> row = Panel().GetEntryForID("SERVICE_1_PROFIT_MULTIPLIER_2");
    const double cost = row->IBSecondaryUpgradeEntry().Cost;
    SetCoins(cost - 0.01);
    EXPECT_FALSE(row->IsUpgradePossible());
    SetCoins(cost);
    EXPECT_TRUE(row->IsUpgradePossible());

    // Has to exist before the click, or the announcement would be missed.
    Heard<SecondaryUpgradeEventData> purchases(TovakEvent::Secondary::UpgradeDone);
    const Ref<GameObject> badge =
        MenuBar::Current()->GetMenuBarBtn(MenuBarItem::SECONDARY_UPGRADE)->Object().Find("Button/Badge");
    EXPECT_TRUE(badge->IsActive());
    // One coin more than the price: the single coin left after two clicks shows that one charge
    // was made. It buys nothing else, so the badge goes out.
    SetCoins(cost + 1);
    row->HandleBuyBtn_Click();
    row->HandleBuyBtn_Click();
    EXPECT_EQ(Coins(), 1);
    ASSERT_EQ(purchases.size(), 1u);
    // The event's index refers to the unsorted entries, not to the row's place in the panel.
    EXPECT_EQ(TovakSDK::Secondary->IBSecondaryUpgradeListSO()->SecondaryUpgradeEntries.at(purchases[0].Index).Cost,
              cost);
    EXPECT_FALSE(badge->IsActive());

    RestartGame();
    EXPECT_THROW(Panel().GetEntryForID("SERVICE_1_PROFIT_MULTIPLIER_2"), std::out_of_range);
    EXPECT_DOUBLE_EQ(Zone(k_First).GetIncome(UpgradeProperty::Income), 2 * income);
}

TEST_F(SecondaryUpgrades, ACheaperTierKeepsTheDearerOnesValueAndStillOpensItsSubstation) {
    Open(k_First);
    // The dearer tier is bought first, so the cheaper one must not pull the value back from 4 to
    // 2.
    Buy("SERVICE_1_PROFIT_MULTIPLIER_4");
    Buy("SERVICE_1_PROFIT_MULTIPLIER_2");
    EXPECT_EQ(Value(IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER), 4);

    Buy("SERVICE_1_CUSTOMER_2");
    Run(12);
    EXPECT_THAT(OpenSubstations(1), ElementsAre(1));
    // The value stays 2, yet substation 0 must open. No time runs before the check, since the line
    // has already been laid.
    Buy("SERVICE_1_CUSTOMER_1");
    EXPECT_EQ(Value(IBUpgrade::SERVICE_1_CUSTOMER), 2);
    EXPECT_THAT(OpenSubstations(1), ElementsAre(0, 1));
}

TEST_F(SecondaryUpgrades, EveryOfferOfTheTownIsOnSaleTranslatedAndDearerThanTheTierBelow) {
    const IBSecondaryUpgradeListSO& list = *TovakSDK::Secondary->IBSecondaryUpgradeListSO();
    // Equal sizes mean that no offer was dropped for sharing its cost with another.
    EXPECT_EQ(list.SortedSecondaryUpgradeEntries().size(), list.SecondaryUpgradeEntries.size());
    EXPECT_LE(list.SortedSecondaryUpgradeEntries().front().Cost, Coins());

    std::map<IBUpgrade, float> reached;
    for (const IBSecondaryUpgradeEntry& entry : list.SortedSecondaryUpgradeEntries()) {
        // The first offer of an upgrade is compared with the value in force now, each later one
        // with the offer before it. Tiers of 2 and 4 over a start of 1 pass as 2 > 1 and 4 > 2.
        float& below = reached.try_emplace(entry.IBUpgrade, Value(entry.IBUpgrade)).first->second;
        EXPECT_GT(entry.UpgradeValue, std::exchange(below, entry.UpgradeValue)) << entry.UniqueKey();
        EXPECT_TRUE(TovakSDK::Secondary->UpgradeToServiceTypeDict().Contains(entry.IBUpgrade)) << entry.UniqueKey();
        // The text itself is not needed: asking for it makes the localization note a missing key,
        // which the last check reads.
        TovakSDK::Localization->GetText(entry.TitleTM);
        TovakSDK::Localization->GetText(
            TovakSDK::Secondary->IBUpgradeDataSO()->UpgradeDataDict.At(entry.IBUpgrade).SubTitle);
    }
    EXPECT_THAT(TovakSDK::Localization->MissingKeys(), IsEmpty());
}

TEST_F(PlayedGame, OffersAreScrolledAndBoughtByTouch) {
    EnterTown();
    Play("grow\nwait 4");
    GameManager::Instance()->UnlockSecondaryAndBottomPanel({}, false);
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 200);
    // Raising the speed from 80 to 92 is the 15% in the text, and 200 - 145 makes the price 55.
    // The text "25.00" leaves the view with the drag and must be back when the panel is opened
    // again, so the list starts from its top.
    Play(R"(wait 1
            tap Upgrades
            wait 1
            expect "+15% Village Line speed"
            tap SERVICE_1_SPEED_92/Buy
            expect 145.00
            expect-no "+15% Village Line speed"
            drag 200 700 200 300
            expect-no "25.00"
            tap OffersPopup/Window/Close
            expect-no UPGRADES
            tap Upgrades
            wait 1
            expect "25.00")");
}

// Dragged past its end, the list springs back to its last row, also after the rows at its end were bought.
TEST_F(PlayedGame, TheListSpringsBackToItsLastRowAfterTheLastOnesWereBought) {
    EnterTown();
    Play("grow\nwait 4");
    GameManager::Instance()->UnlockSecondaryAndBottomPanel({}, false);
    // Enough that no price stands in the way of buying the last rows.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e30);
    Play("wait 1\ntap Upgrades\nwait 1");
    IBSecondaryUpgradePanelUI& panel = *TovakSDK::Secondary->UI();
    // A new line closes the panel to show itself.
    for (int bought = 0; bought < 4; ++bought) {
        // The count is read anew each time, because a bought row leaves the list and another
        // becomes the last.
        panel.GetEntryAt(panel.EntryCount() - 1)->HandleBuyBtn_Click();
        Play("wait 3");
        if (!Playtest::IsTextVisible("UPGRADES"))
            Play("tap Upgrades\nwait 1");
    }
    for (int drag = 0; drag < 12; ++drag)
        Play("drag 270 600 270 150");
    // Gives the list time to spring back before its position is measured.
    Play("wait 2");
    const Rect view = panel.Object().GetComponentInChildren<ScrollView>(Inactive::Include)->Viewport().ScreenRect();
    const Rect last = panel.GetEntryAt(panel.EntryCount() - 1)->Object().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(last.Min.y, view.Min.y, 20);
}

} // namespace
} // namespace Testing
