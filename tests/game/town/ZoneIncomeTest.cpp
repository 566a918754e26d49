/*
 * Follows the income of a finished run from the zone to the player's coins. FinishRun hands the
 * zone an amount and a callback that counts freed stations, and no train is involved. Depending on
 * automation, the experiments and the card, the money waits in a bubble of its own, joins a shared
 * one or is credited at once, and the tests compare coins, freed stations and events.
 */
#include "engine/ui/Canvas.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/TrainDocument.h"
#include "game/town/income/IncomeCollectionHelper.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/StationZoneSingularPanelUIUser.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "support/TestZone.h"

using namespace Tovak;

namespace {

class ZoneIncomeTest : public Testing::ZoneTest {
protected:
    ZoneIncomeTest() { OpenZone(0); }

    void FinishRun(double income) {
        TrainDocument document;
        // Whether the zone is automated is read when the run ends, so a switch made between two
        // runs affects only the second.
        document.ServiceInfo = {.CashCollectionTM = Zone->Object(), .IsZoneAutomated = Zone->IsZoneAutomated(false)};
        Zone->HandleIncomeCollectionAndCallback(document, income, false, {Zone, [this] { ++FreedStations; }});
    }

    static std::vector<Ref<IncomeCollectionUI>> OpenBubbles() {
        auto bubbles = GameManager::Instance()->Object().GetComponentsInChildren<IncomeCollectionUI>();
        // A bubble that was collected stays in the tree with its canvas off and may be used again,
        // so only the enabled ones count as open.
        std::erase_if(bubbles, [](const auto& bubble) { return !bubble->GetCanvas()->IsEnabled(); });
        return bubbles;
    }

    static void RaiseCardToLevel2() {
        TovakSDK::Gacha->AcquireCard(GachaCard::Automator_Zone6);
        TovakSDK::Gacha->UpgradeCard(GachaCard::Automator_Zone6);
    }

    bool IsCollectorShown() const { return Zone->Object().Find("Till")->IsActive(); }

    Testing::Heard<IncomeCollectedAtZoneEventData> Collected{TovakEvent::IStationZone::IncomeCollectedAtZone};
    int FreedStations = 0;
};

TEST_F(ZoneIncomeTest, ABubbleHoldsItsStationUntilItIsTapped) {
    FinishRun(12);
    EXPECT_EQ(FreedStations, 0);
    EXPECT_EQ(Coins(), 0);

    OpenBubbles().at(0)->HandleCollectionBtnClick();
    EXPECT_EQ(FreedStations, 1);
    EXPECT_EQ(Coins(), 12);
    ASSERT_EQ(Collected.size(), 1u);
    EXPECT_EQ(Collected[0].ServiceType, k_Service);
}

TEST_F(ZoneIncomeTest, SwitchingAutomationOnCollectsOnlyThisZonesWaitingBubblesAndIsSaved) {
    FinishRun(1);
    const Ref<IncomeCollectionUI> reused = OpenBubbles().at(0);
    FinishRun(20);
    FinishRun(300);
    reused->HandleCollectionBtnClick();
    // The emptied bubble is filled again without the zone, and so stands for a bubble that belongs
    // elsewhere.
    reused->Collect(4000, {});

    Zone->PanelUIUser()->OnAutomationToggleChanged(true);
    // 1 from the tap plus 20 and 300 from the switch make 321. The 4000 in the foreign bubble are
    // not taken, and it remains the only open one.
    EXPECT_EQ(Coins(), 321);
    EXPECT_EQ(FreedStations, 3);
    EXPECT_THAT(OpenBubbles(), testing::ElementsAre(reused));

    RestartWithZone();
    EXPECT_TRUE(Zone->IsManualAutomationToggleOn());
    EXPECT_TRUE(IsCollectorShown());
}

TEST_F(ZoneIncomeTest, AutomatedRunsFreeTheirStationsAndShareOneBubble) {
    Zone->SetManualAutomationToggleState(true);
    FinishRun(5);
    FinishRun(7);
    // Automated runs do not hold their stations: both are free before anything is tapped.
    EXPECT_EQ(FreedStations, 2);
    ASSERT_EQ(OpenBubbles().size(), 1u);

    OpenBubbles().at(0)->HandleCollectionBtnClick();
    FinishRun(100);
    OpenBubbles().at(0)->HandleCollectionBtnClick();
    // The shared bubble held 5 + 7 = 12 and the later one 100. Three runs therefore end in two
    // collection events, one for each tap.
    EXPECT_EQ(Coins(), 112);
    EXPECT_EQ(FreedStations, 3);
    ASSERT_EQ(Collected.size(), 2u);
    EXPECT_EQ(Collected[0].Income, 12);
}

TEST_F(ZoneIncomeTest, TheSecondVariantCreditsWithoutABubble) {
    ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T2.Force(true);
    Zone->SetManualAutomationToggleState(true);
    FinishRun(5);
    EXPECT_THAT(OpenBubbles(), testing::IsEmpty());
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(FreedStations, 1);
    // Income credited without a bubble is still announced as collected.
    EXPECT_EQ(Collected.size(), 1u);
}

TEST_F(ZoneIncomeTest, TheCardAutomatesOnlyWherePlayersHaveNoSwitch) {
    ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T1.Force(false);
    EXPECT_FALSE(Zone->IsZoneAutomated(false));
    RaiseCardToLevel2();
    EXPECT_TRUE(Zone->IsZoneAutomated(true));
    // The raised card automates the zone at once, but the collector appears only when a run has
    // finished.
    EXPECT_FALSE(IsCollectorShown());
    FinishRun(5);
    EXPECT_TRUE(IsCollectorShown());
    EXPECT_EQ(FreedStations, 1);

    ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T1.Force(true);
    // Once players have the switch, it alone decides. It was never turned on here, so the raised
    // card no longer automates the zone.
    EXPECT_FALSE(Zone->IsZoneAutomated(false));
}

TEST_F(ZoneIncomeTest, ARunPaysTheCurveTimesTheProfitMultiplierAndTheCard) {
    EXPECT_EQ(Zone->GetIncome(UpgradeProperty::Income), 100);
    RaiseCardToLevel2();
    const double card = TovakSDK::Gacha->GetCardDetails(GachaCard::Automator_Zone6).CurrentValue();
    // A card of 1 would hide whether the panel counts it, so the test needs a greater value.
    ASSERT_GT(card, 1);
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_7_PROFIT_MULTIPLIER, 3, Operation::ASSIGN, 0);
    EXPECT_EQ(Zone->PanelUIUser()->GetValueFor(UpgradeProperty::Income), 300 * card);
    // The helper gives 100 * 3 without the card, while the panel's figure above includes it.
    EXPECT_EQ(IncomeCollectionHelper::GetIncomeForZone(*Zone, *TovakSDK::Secondary), 300);
}

TEST_F(ZoneIncomeTest, ThePanelsSecondFigureFollowsTheServicesSpeed) {
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_7_SPEED, 90, Operation::ASSIGN, 0);
    EXPECT_EQ(Zone->PanelUIUser()->GetFormattedStat2Value(UpgradeProperty::Income, 1), "1.50");
}

} // namespace
