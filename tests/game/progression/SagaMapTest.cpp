/*
 * Follows a player out of one era and into the next: when the way opens, what the journey keeps
 * and wipes, and what the era left behind goes on paying. The tests shape a town with RaiseZone
 * and direct calls to the managers, then drive it through Play scripts as a player would. Options
 * and extra files are set before the town is entered. Kills and restarts separate what is only in
 * memory from what has reached the save file. Era indices count from 0, so index 0 is era 1.
 */
#include "EraTest.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/progression/eras/TravelRule.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/settings/SettingsManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/ui/hud/UIMenuManager.h"
#include "game/ui/panels/UIPanelManager.h"
#include "platform/Json.h"
#include "playtest/Interpreter.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "playtest/autoplay/MissionHabits.h"

using namespace Tovak;
using Bindings::Currency;

namespace Testing {
namespace {

using TravelTest = EraTest;

TEST_F(TravelTest, TheButtonFollowsTheRuleAndLeadsToTheInvestment) {
    EnterQuietTown();
    // One level short of the 65 that the rule asks for, so the hint shows and the button is there
    // but dead.
    RaiseZone(ServiceType::Service_Passenger_3, 64);
    Sdk::SagaMap->UI()->Show();
    Play("wait 1\nexpect \"Luxury Line to Lvl 65\"\nexpect \"+60 YEARS\"");
    EXPECT_FALSE(Sdk::SceneRegistry->Get<Button>("SagaMapTravelBtn")->IsInteractable());

    RaiseZone(ServiceType::Service_Passenger_3, 65);
    const auto mayLeave = [](int eraIndex) { return TravelRule::For(eraIndex, *TownTrainSystem::Current()).IsMet; };
    // Level 65 of this zone opens the way out of the first era alone; the other five ask for
    // something that this town does not have.
    for (int eraIndex = 0; eraIndex < 6; ++eraIndex)
        EXPECT_EQ(mayLeave(eraIndex), eraIndex == 0) << eraIndex;
    // With the experiment forced on, the same level 65 is no longer enough to leave.
    ABTestManager::IS_FUNNEL_FIX_AB_T1.Force(true);
    EXPECT_FALSE(mayLeave(0));
    Game().Restart();
    EnterTown();
    Play("tap Map\nwait 1\nexpect-no \"Lvl 65\"\ntap Travel\nautoplay for 0.15");
    EXPECT_EQ(Era(), 2);
    Play("autoplay for 0.5");
    EXPECT_FALSE(TownTrainSystem::Current()->ActiveServices().IsEmpty()) << "the investment builds the first zone";
}

// A hint that names a zone has a Go, as a mission has: it closes the map and opens that zone, wherever the view was.
TEST_F(TravelTest, TheHintsGoTakesThePlayerToTheZoneThatItNames) {
    EnterGrownTown();
    Playtest::SkipTutorials();
    // Drags the view away first, so that finding the zone in view afterwards is the work of Go.
    Play("drag 270 480 10 10\nwait 1");
    Sdk::SagaMap->UI()->Show();
    Play("wait 1\ntap GoToZone\nwait 2\nexpect-no \"to unlock next era\"\nexpect \"Luxury Line\"");
    EXPECT_TRUE(Sdk::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular));

    RaiseZone(ServiceType::Service_Passenger_3, 65);
    Sdk::UIPanel->HidePanel(UIPanelType::UpgradePanelSingular);
    Sdk::SagaMap->UI()->Show();
    Play("wait 1");
    // With the level reached, the hint no longer names a zone, so there is no Go to find and the
    // lookup throws.
    EXPECT_THROW(Playtest::FindTarget("GoToZone"), Playtest::Failure);
}

// The last era has no way on: its hint speaks of finishing the town, and says so once every zone is maxed.
TEST_F(TravelTest, TheLastEraLeadsNowhereAndSaysWhenItIsComplete) {
    EnterQuietTown();
    // The rule takes the era index and the town separately, so the last era can be judged against
    // the town of the first without travelling there.
    const auto rule = [](int eraIndex) { return TravelRule::For(eraIndex, *TownTrainSystem::Current()); };
    EXPECT_FALSE(rule(5).IsMet);
    EXPECT_EQ(rule(5).HintKey, "Max all zones to complete the last era");

    for (const ServiceType service : TownTrainSystem::Current()->AllServices()) {
        const IStationZone& zone = *TownTrainSystem::Current()->GetStationZoneFor(service);
        RaiseZone(service, zone.ZoneUpgradeHandler->MaxLevel(UpgradeProperty::Income));
    }
    ASSERT_TRUE(TownTrainSystem::Current()->AreAllZonesMaxed());
    // The era before the last accepts the same maxed town, which shows that index 5 is refused for
    // being the last and not for a zone that falls short.
    EXPECT_TRUE(rule(4).IsMet);
    EXPECT_FALSE(rule(5).IsMet);
    EXPECT_EQ(rule(5).HintKey, "Every zone is maxed: the city is complete!");
}

// The era's one mission is to reach the way out, so it is complete in the very moment that the way opens.
class LeavingTest : public EraTest {
protected:
    LeavingTest() {
        Options.ExtraFiles["eras/1/missions.yaml"] =
            "{base: templates/missions, with: {table: [[level, Service_Passenger_3, 65, 👑]]}}";
    }

    void EnterTownWithMapAndMissions() {
        EnterQuietTown();
        Sdk::Features->ManualUnlock(FeatureID::Missions, true);
        Sdk::Features->ManualUnlock(FeatureID::SagaMap, true);
    }
};

TEST_F(LeavingTest, TheScriptedPlayerClaimsWhatTheEraHasEarnedBeforeItTravels) {
    EnterTownWithMapAndMissions();
    RaiseZone(ServiceType::Service_Passenger_3, 65);
    ASSERT_TRUE(Game().WaitUntil(Playtest::HasMissionToClaim, 5));

    // Habits are plain function pointers, so one can be left out by comparing addresses. This
    // player does everything but claim: the way out is open to it for the whole minute, yet it
    // must stay in era 1 while the reward waits.
    std::vector<Playtest::Habit> unclaiming;
    std::ranges::copy_if(Playtest::AllHabits(), std::back_inserter(unclaiming),
                         [](Playtest::Habit habit) { return habit != &Playtest::ClaimMissions; });
    Playtest::AutoPlayer(Game(), unclaiming).Play(60);
    EXPECT_EQ(Era(), 1) << "the gems of the mission were left behind";

    // A player with the full set of habits claims first and then travels, so its record of era 1
    // shows no mission left and a journey made.
    const Platform::Value answer = Playtest::Interpreter(Game()).Run("autoplay 2 2").value();
    ASSERT_TRUE(answer.At("ok").AsBool()) << Platform::WriteJson(answer);
    const Platform::Value& record = answer.At("eras").At("1");
    EXPECT_EQ(Platform::WriteJson(record.At("missions")), "[1,1]");
    EXPECT_TRUE(record.At("missions_left").Items().empty());
    EXPECT_TRUE(record.At("travel").AsBool());
}

// A gate holds a level until the card is high enough; it is passed once the zone stands above that level.
TEST_F(LeavingTest, TheScriptedPlayerTellsWhichCardGatesItHasPassed) {
    EnterTownWithMapAndMissions();
    IStationZone& village = *TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Passenger_1);
    // This refers to the zone's own configuration, not to a copy, so the change below reaches the
    // game directly. That is why the former gates are copied first and put back as soon as the run
    // is over.
    UpgradeCardLevelGateDict& gates = village.ZoneUpgradeHandler->ZoneSO()->UpgradeCardLevelGates;
    const UpgradeCardLevelGateDict before = gates;
    // The required card level rises twice along the list, from 0 to 2 and from 2 to 3, which makes
    // two gates. A zone at level 4 is past the first but not the second, hence [1,2].
    gates.Set(UpgradeProperty::Income, {{0, 0, 2, 2, 3, 3}});
    RaiseZone(ServiceType::Service_Passenger_1, 4);

    const Platform::Value answer = Playtest::Interpreter(Game()).Run("autoplay for 0.05").value();
    gates = before;
    EXPECT_EQ(Platform::WriteJson(answer.At("eras").At("1").At("gates")), "[1,2]");
}

TEST_F(TravelTest, KeepsTheAccountAndNothingOfTheOldTown) {
    EnterGrownTown();
    RaiseZone(ServiceType::Service_Passenger_1, 20);
    Sdk::Currency->SetCurrencyCount(Currency::Jewel, 77);
    Sdk::Gacha->AcquireCard(GachaCard::Automator_Zone1);
    Sdk::Gacha->AddCardFragments(GachaCard::Automator_Zone1, 1);
    // Looks the card up anew on each call, because the check is repeated after a journey and a
    // kill, when a reference taken now could be stale.
    const auto fragments = [] {
        return Sdk::Gacha->GetCardDetails(GachaCard::Automator_Zone1).CardData->FragmentCount;
    };
    const auto fragmentsBefore = fragments();
    const VaultItem vaultCard = EnumValues<VaultItem>().front();
    Sdk::Vault->UnlockItem(vaultCard);
    // The panel comes first, as it settles which power-up the closing of the video then grants.
    Sdk::StackedPowerUp->ShowPanelFor(PowerUp::Train_Speed_2x);
    Sdk::StackedPowerUp->OnRVClosed(true);
    Sdk::Settings->SetCanPlaySound(false);
    // Without active missions here, finding none after the journey would prove nothing.
    ASSERT_FALSE(Sdk::Missions->ActiveMissions().empty());

    // The old town earns and saves up to its last frame.
    GameManager::Instance()->Every(0, 0.01, [] {
        TovakSDK::UIMenu->FlyToTopPanel(Bindings::Currency::Coin, {}, CollectionData::InTenths(1000));
        Sdk::SagaMap->TimeTraveller()->UI()->DepositCollection(500);
        Sdk::DB->SetPayload("OldTown", 1);
    });
    Travel();

    // The first pass looks at the state in memory after the journey; the second looks at what a
    // new start reads from the file after the kill at the end of the first.
    for (const char* when : {"on arrival", "after a crash"}) {
        SCOPED_TRACE(when);
        Game().Wait(4);
        EXPECT_EQ(Era(), 2);
        EXPECT_EQ(Coins(), 0);
        EXPECT_FALSE(Sdk::DB->HasKey("OldTown"));
        EXPECT_TRUE(TownTrainSystem::Current()->ActiveServices().IsEmpty());
        EXPECT_THAT(Sdk::DB->SaveFileText().value(), Not(::testing::HasSubstr("TS_1_1")));
        EXPECT_EQ(Sdk::Secondary->GetTotalUpgradesDone(), 0);
        EXPECT_TRUE(Sdk::Missions->ActiveMissions().empty());

        EXPECT_EQ(Sdk::Currency->GetCurrencyCount(Currency::Jewel), 77);
        EXPECT_EQ(fragments(), fragmentsBefore);
        EXPECT_TRUE(Sdk::Vault->IsItemUnlocked(vaultCard));
        EXPECT_TRUE(Sdk::StackedPowerUp->IsPowerUpActive(PowerUp::Train_Speed_2x));
        EXPECT_FALSE(Sdk::Settings->CanPlaySound());
        // Compared as text, since two char pointers would be compared by address.
        if (when == std::string_view("on arrival")) {
            Sdk::SagaMap->TimeTraveller()->UI()->DepositCollection(300);
            Game().Wait(5);
            EXPECT_EQ(Coins(), 300) << "a deposit of the old town held up this one";
        }
        // The 300 coins just paid are not expected to survive this: the second pass again begins
        // with 0, the state that was saved on arrival.
        Game().Kill();
        EnterTown();
    }
}

TEST_F(TravelTest, TheMapOpensInFrontOfAZonePanel) {
    EnterGrownTown();
    TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Passenger_1)->Enter();
    Play("wait 1\nexpect \"Ticket Price\"\ntap Map\nwait 1");
    // The zone's button is still there but lies behind the map, so the tap must fail. Once the map
    // is closed the same tap works, which shows that the panel stayed open underneath.
    EXPECT_THROW(Game().Tap("UpgradeButton"), Playtest::Failure);
    Play("tap Close\nwait 1\ntap UpgradeButton");
}

// Commits on every occasion, and notes each file that a crash could leave behind.
struct EagerSaver : Tracked, IEventsListener, ICurrencyUpdateListener {
    // Commits before reading, so the text it keeps is exactly what a crash at this moment would
    // leave on disk.
    void Save() {
        TovakSDK::DB->CommitDB();
        Files.push_back(TovakSDK::DB->SaveFileText().value());
    }
    void OnEvent(TovakEvent, const IEventData&) override { Save(); }
    std::vector<Currency> CurrencyToListenToForUpdates() const override { return {Currency::Coin}; }
    void OnCurrencyUpdated(Currency, double, double) override { Save(); }

    std::vector<std::string> Files;
};

TEST_F(TravelTest, TheFileIsAlwaysWhollyInOneEra) {
    EnterQuietTown();
    // The key and the odd sum of coins are two marks of the old era that can be searched for in
    // the text of a file.
    Sdk::DB->SetPayload("OldTown", 1);
    Sdk::Currency->SetCurrencyCount(Currency::Coin, 987654);
    EagerSaver saver;
    Sdk::Events->AddListener(saver, TovakEvent::GetAll());
    Sdk::Currency->AddCurrencyUpdateListener(saver);
    // The wipe lies between the two eras, which makes it the likeliest moment for a mixed file, so
    // it is recorded as well.
    Sdk::DB->OnWiped.Connect(saver, [&] { saver.Save(); });
    Travel();

    std::set<bool> erasSeen;
    for (const std::string& text : saver.Files) {
        // The level number decides which era a file claims to be in. Both marks must then agree
        // with it: present in an old file, absent from a new one.
        const bool isNewEra = text.find(R"("CurrentLevelNumber": 2)") != std::string::npos;
        erasSeen.insert(isNewEra);
        EXPECT_EQ(text.find("OldTown") == std::string::npos, isNewEra);
        EXPECT_EQ(text.find("987654") == std::string::npos, isNewEra);
    }
    // Files from both sides of the journey must have been recorded, or the loop could have passed
    // on one era alone.
    EXPECT_EQ(erasSeen.size(), 2u);
}

TEST_F(TravelTest, AnEraWithoutASceneIsRefused) {
    // The list ends with the first town, so there is no scene for era 2 to load.
    Options.ExtraFiles["config/project/scenes.yaml"] = "[splash, eras/1/town]";
    EnterQuietTown();
    Travel();
    Play("wait 0.5\nexpect \"not open yet\"\nwait 3");
    EXPECT_EQ(Era(), 1);
    // The coins are untouched, whereas a journey that went through would have left 0.
    EXPECT_EQ(Coins(), 5);
}

TEST_F(TravelTest, ASceneThatCannotBeBuiltCostsNothing) {
    // The third entry is the one that era 2 loads. It exists, so the journey is not refused at the
    // outset and fails only while the scene is being built.
    Options.ExtraFiles["config/project/scenes.yaml"] = "[splash, eras/1/town, ruin]";
    Options.ExtraFiles["ruin.yaml"] = "objects: [{components: {Rubble: }}]";
    EnterQuietTown();
    // Declared before the journey and alive until the end of the test, so the error that names
    // Rubble counts as expected whenever it is reported.
    const ExpectedError error("Rubble");
    Travel();
    // Loads the old town again, to show that the failed journey has not wiped or moved on the
    // saved state.
    Scenes::Get().LoadNow("eras/1/town");
    EXPECT_EQ(Era(), 1);
    EXPECT_EQ(Coins(), 5);
}

// In era 2, with era 1's income just begun.
class PassiveIncomeTest : public EraTest {
protected:
    PassiveIncomeTest() {
        Options.Era = 2;
        EnterQuietTown();
        Game().Restart();
        EnterTown();
        Sdk::SagaMap->UI()->HideAngelInvestment();
        // Starting from 0 lets the tests read each payment straight from Coins().
        Sdk::Currency->SetCurrencyCount(Currency::Coin, 0);
    }
    static double Cycle() { return Sdk::SagaMap->EraConfigs()->At(0).PassiveIncomeCollectionTimeInSeconds; }
    static bool IsReady() { return Sdk::SagaMap->IsPassiveIncomeReadyForEra(0); }
};

TEST_F(TravelTest, TheFirstIncomeIsAGiftAndLaterOnesFollowTheTown) {
    EnterQuietTown();
    Travel();
    // Taken only after the journey, because travelling replaces the current town.
    const TownTrainSystem& town = *TownTrainSystem::Current();
    ASSERT_TRUE(Sdk::SagaMap->IsPassiveIncomeReadyForEra(0));
    EXPECT_EQ(Sdk::SagaMap->GetPassiveIncomeForEra(0, town), 250);
    // Collecting ends the gift of 250. The next amount is 100 as long as no zone is built, and
    // after that the town's best production times the era's multiplier.
    Sdk::SagaMap->CollectPassiveIncomeForEra(0, 250);
    EXPECT_EQ(Sdk::SagaMap->GetPassiveIncomeForEra(0, town), 100);
    RaiseZone(ServiceType::Service_Passenger_1, 2);
    EXPECT_EQ(Sdk::SagaMap->GetPassiveIncomeForEra(0, town),
              town.GetMaxZoneProductionValue() * Sdk::SagaMap->EraConfigs()->At(0).PassiveIncomeMultiplier);
}

TEST_F(PassiveIncomeTest, FillsWhileAwayAndPaysOnce) {
    Game().Away(Cycle() - 60);
    EXPECT_FALSE(IsReady());
    // The last minute of the cycle passes with the map already open, so the map has to notice by
    // itself that the income is ready.
    Play("tap Map\nwait 1\naway 60\nwait 0.5");
    EXPECT_TRUE(IsReady());
    Play("tap CollectIncome\nwait 2");
    EXPECT_EQ(Coins(), 100);
    EXPECT_THROW(Game().Tap("CollectIncome"), Playtest::Failure);
    // A restart reads the collection back from the file, so the income must not be offered a
    // second time.
    Game().Restart();
    EnterTown();
    EXPECT_FALSE(IsReady());
}

TEST_F(PassiveIncomeTest, AClockSetBackPaysNothingAndDelaysByOneCycleAtMost) {
    // About 116 days back. The wait that remains must be one full cycle, not a cycle plus those
    // days.
    Game().Away(-1e7);
    EXPECT_FALSE(IsReady());
    EXPECT_NEAR(Sdk::SagaMap->GetPassiveIncomeRemainingTime(0).TotalSeconds(), Cycle(), 1);
    Game().Away(Cycle() + 1);
    EXPECT_TRUE(IsReady());
}

TEST_F(PassiveIncomeTest, TheTimeTravellerIsSoldOnTheMapAndLosesNoDeposit) {
    Game().Away(Cycle());
    Play("tap Map\nwait 1\nexpect-no AUTO");
    Sdk::Features->ManualUnlock(FeatureID::TimeTraveller, false);
    // Cancels the first purchase and then buys, so backing out must leave the offer open.
    Play("wait 0.5\ntap HireTraveller\nwait 0.5\ntap BuyTraveller\nwait 0.5\ntap Cancel\nwait 0.5");
    Play("tap BuyTraveller\nwait 0.5\ntap Buy\nwait 4\nexpect-no AUTO\nexpect-no \"Time Traveller\"");
    EXPECT_EQ(Coins(), 100);

    Game().Away(Cycle() / 2);
    Game().Wait(3);
    EXPECT_EQ(Coins(), 100) << "half a cycle pays nothing";

    // One and a half cycles have now passed since he last collected. The income is taken, so it is
    // no longer ready, but its coins have not been paid in yet.
    Game().Away(Cycle());
    EXPECT_FALSE(IsReady());
    EXPECT_EQ(Coins(), 100) << "he is still on his way";
    // Cuts his trip short. The 100 that he was carrying must be in the wallet right after the
    // start, with no further wait: 100 + 100 = 200.
    Game().Restart();
    EXPECT_EQ(Coins(), 200);
}

} // namespace
} // namespace Testing
