/*
 * Runs missions from small tables written for each test and checks progress, notices, claims,
 * chests and what is kept across restarts. Most tests put a mission file in place before the town
 * is entered, then raise the events that the town would raise, so progress can be made without
 * playing for it. Claims go through the panel by script where the chest bar or the rewards matter.
 * The last fixture takes the real tables of the listed eras instead and checks that their missions
 * can be done in their own town.
 */
#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/GachaRewardsUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/progression/missions/MissionKinds.h"
#include "game/progression/missions/MissionUIManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/trains/substations/TrainSubStation.h"
#include "game/ui/panels/UIPanelManager.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"
#include "playtest/GrownTown.h"
#include "support/Eras.h"
#include "support/GameTest.h"
#include "support/PlayedGame.h"
#include "support/Transactions.h"

namespace Tovak {
namespace {

using Bindings::Currency;
using testing::ElementsAre;
using testing::HasSubstr;

// The two services that the tests play against each other: most rows are about the village, and
// the market shows that another service is not counted.
constexpr ServiceType k_Village = ServiceType::Service_Passenger_1;
constexpr ServiceType k_Market = ServiceType::Service_Passenger_2;

class MissionsTest : public Testing::PlayedGame {
protected:
    // No other feature shall be announced in the middle of a test.
    MissionsTest() {
        // The condition of 99 completed missions lies beyond what a test here claims, so the
        // unlock never happens by itself. StartWithFile does it by hand.
        Options.ExtraFiles["eras/1/features.yaml"] =
            "FeatureConditions: {Missions: {Conditions: [{Type: MissionsCompleted, Value: 99}]}}";
    }

    // The order matters: the file has to be in place before the town is entered, and the tutorials
    // are skipped before the unlock, so that they do not get in the way of the scripts.
    void StartWithFile(std::string missions) {
        Options.ExtraFiles["eras/1/missions.yaml"] = std::move(missions);
        EnterTown();
        Playtest::SkipTutorials();
        TovakSDK::Features->ManualUnlock(FeatureID::Missions, true);
    }
    // Rows hold the kind, the service, the target and an icon, followed by what the kind needs
    // besides. The doubled braces are fmt's way to write single ones, so the text becomes a YAML
    // map with the rows as its table.
    void Start(std::string_view rows) {
        StartWithFile(fmt::format("{{base: templates/missions, with: {{table: [{}]}}}}", rows));
    }

    // That many missions which are complete from the start, with the panel open.
    void StartComplete(int count) {
        // The entries have no target level, which is what makes them complete at once. $index
        // counts from zero, so a count of 3 gives m0, m1 and m2.
        StartWithFile(fmt::format("MissionConfigs: [{{each: {}, ID: m$index, MissionType: ZoneLevel, "
                                  "Description: a_MissionZoneLevel, ServiceType: Service_Passenger_1}}]",
                                  count));
        Play("tap MissionsButton\nwait 0.5");
    }
    // The fourth claim brings the store's rating prompt a second later, and the player puts it off.
    void Claim(int count) {
        // The prompt is looked for after every claim and not just after the fourth, because a test
        // may split its claims over several calls.
        for (int claim = 0; claim < count; ++claim) {
            Play("tap ClaimMission\nwait 0.6");
            if (Game().World().Host().StandIns().Review.IsPrompting())
                Play("tap NotNow\nwait 0.3");
        }
    }
    void Restart() {
        Game().Restart();
        EnterTown();
    }

    // The index counts the missions still active and shifts with a claim: with m0, m1 and m2
    // active, claiming index 1 makes the same index mean m2. An index past the end throws.
    static IMission& Mission(std::size_t index) { return *TovakSDK::Missions->ActiveMissions().at(index); }
    static double Balance(Currency currency) { return TovakSDK::Currency->GetCurrencyCount(currency); }
    // Chests give fragments of this card, so its count shows whether a chest was credited, and how
    // often.
    static double VillageFragments() {
        return TovakSDK::Gacha->GetCardDetails(GachaCard::Automator_Zone1).CardData->FragmentCount;
    }
    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const Ref<IMission>& mission : TovakSDK::Missions->ActiveMissions())
            ids.push_back(mission->UniqueId());
        return ids;
    }

    // Raises the event of a served customer directly, so neither a train nor a passenger is
    // needed.
    static void Serve(ServiceType service) {
        TovakSDK::Events->TriggerEvent(TovakEvent::TrainSubstation::CustomerServed, CustomerServedEventData(service));
    }
    // The service is part of the data, so one call can move both a mission for that service and
    // one for income from anywhere.
    static void Earn(ServiceType service, double income) {
        IncomeCollectedAtZoneEventData data;
        data.ServiceType = service;
        data.Income = income;
        TovakSDK::Events->TriggerEvent(TovakEvent::IStationZone::IncomeCollectedAtZone, data);
    }
    static void Reach(ServiceType service, int level) { Testing::RaiseZoneUpgraded(service, level); }
};

TEST_F(MissionsTest, TheFirstThreeUnclaimedAreActiveAlsoAfterARestart) {
    StartComplete(5);
    // The middle one is claimed, which shows that the gap closes and the next unclaimed mission
    // joins at the end, with the order kept.
    Mission(1).ClaimReward({});
    EXPECT_THAT(ActiveIds(), ElementsAre("m0", "m2", "m3"));

    // The gems are still in the air.
    Restart();
    // The five gems were credited at the claim, and their flight is only for show: leaving during
    // it must not lose them.
    EXPECT_EQ(Balance(Currency::Jewel), 5);
    EXPECT_THAT(ActiveIds(), ElementsAre("m0", "m2", "m3"));

    Play("tap MissionsButton\nwait 0.5\nexpect 1/6");
    Claim(4);
    // The first claim and these four make five of the six steps to a chest, and five times five
    // gems make the 25 below.
    Play("expect 5/6\ntap Close\nwait 3");
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(Balance(Currency::Jewel), 25);
    EXPECT_FALSE(TovakSDK::Missions->UI()->IsPanelUIOpen());
}

TEST_F(MissionsTest, CountingKindsCountTheirOwnServiceAndKeepTheirProgress) {
    Start("[serve, Service_Passenger_1, 2, 🏡], [earn, Service_Passenger_1, 1000, 🏡], [earn, NONE, 1000, 🏡]");
    // A market customer must not move the village mission, so after the next call it stands at 1
    // and not at 2.
    Serve(k_Market);
    Serve(k_Village);
    Earn(k_Village, 459.9);
    Earn(k_Market, 100);
    Restart();
    EXPECT_EQ(Mission(0).GetProgressStr(), "1/2");
    // Income missions count their steps in whole percent of the target: 459.9 of 1000 is 45.99
    // percent, which is cut to 45.
    EXPECT_EQ(Mission(1).GetProgress().CurrentStep, 45);
    EXPECT_EQ(Mission(1).GetMissionText(), "Collect <sprite=2> 1.0K from the Village Line");
    // The row with NONE takes income from every service: 459.9 from the village and 100 from the
    // market.
    EXPECT_EQ(Mission(2).GetProgressStr(), "559.9/1.0K");

    Serve(k_Village);
    Serve(k_Village);
    // Brings the mission for all income to 1059.9 of 1000, while the village one stays at 459.9
    // and must remain incomplete.
    Earn(k_Market, 500);
    Play("wait 1\nexpect \"Mission complete!\"\nwait 3\nexpect-no \"Mission complete!\"");
    EXPECT_EQ(Mission(0).GetProgressStr(), "2/2");
    // One customer before the restart and two after it make three, though the text stops at 2/2.
    EXPECT_EQ(Mission(0).GetProgress().CurrentStep, 3);
    EXPECT_FALSE(Mission(1).IsComplete());

    Restart();
    // Missions that were complete before the restart are not announced a second time.
    Play("wait 1\nexpect-no \"Mission complete!\"");
    EXPECT_EQ(Mission(0).GetReward().Reward, 5);
    EXPECT_TRUE(Mission(2).IsComplete());
}

// Each kind of counter stops at its target on the screen, in the numbers of the mission's text, while the count
// itself goes on.
TEST_F(MissionsTest, ACounterStopsAtItsTargetWhileTheCountGoesOn) {
    Start("[serve, Service_Passenger_1, 5, 🏡], [earn, NONE, 500, 🏡], [level, Service_Passenger_1, 25, 🏡]");
    for (int served = 0; served < 15; ++served)
        Serve(k_Village);
    // Far above the target of 500, and large enough to be shortened on the screen if the counter
    // showed the income itself.
    Earn(k_Market, 351500);
    Reach(k_Village, 77);
    EXPECT_EQ(Mission(0).GetProgressStr(), "5/5");
    EXPECT_EQ(Mission(0).GetProgress().CurrentStep, 15);
    EXPECT_EQ(Mission(1).GetProgressStr(), "500.0/500.0");
    EXPECT_THAT(Mission(1).GetMissionText(), HasSubstr("500.0"));
    EXPECT_EQ(Mission(2).GetProgressStr(), "25/25");
    Play("tap MissionsButton\nwait 0.5\nexpect 5/5\nexpect 500.0/500.0\nexpect 25/25\nexpect-tidy");
}

TEST_F(MissionsTest, LevelsOffersAndAutomationFollowTheTown) {
    Start("[level, Service_Passenger_1, 25, 🏡], [offer, SERVICE_1_SPEED, 106, 🏡, Go], "
          "[automate, Automator_Zone1, 1, 🏡]");
    // Sets the automation switch of the zone directly, without the card that the player would need
    // for it.
    const auto setAutomation = [](ServiceType service) {
        TownTrainSystem::Current()->GetStationZoneFor(service)->ZoneUpgradeHandler->SetManualAutomationToggleState(
            true);
    };
    // Near misses for the three missions: the right service one level short, the wrong service
    // above the target, the right upgrade below its value, the wrong upgrade above it, and
    // automation of the other zone.
    Reach(k_Village, 24);
    Reach(k_Market, 30);
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_1_SPEED, 92, Operation::ASSIGN, 0);
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_3_SPEED, 117, Operation::ASSIGN, 0);
    setAutomation(k_Market);
    EXPECT_EQ(Mission(0).GetProgressStr(), "24/25");
    EXPECT_EQ(Mission(2).GetMissionText(), "Automate Village Line");
    for (const auto& mission : TovakSDK::Missions->ActiveMissions())
        EXPECT_FALSE(mission->IsComplete()) << mission->UniqueId();

    Reach(k_Village, 25);
    // The value jumps from 92 to 117 and never equals 106, so the mission has to accept a value
    // beyond its target.
    TovakSDK::Secondary->ApplyUpgrade(IBUpgrade::SERVICE_1_SPEED, 117, Operation::ASSIGN, 0);
    setAutomation(k_Village);
    for (const auto& mission : TovakSDK::Missions->ActiveMissions())
        EXPECT_TRUE(mission->IsComplete()) << mission->UniqueId();
}

// The notice stands in front of popups, so it waits while one is open, and one that opens while it shows makes it
// start again once that popup is closed: it never hides a popup's title.
TEST_F(MissionsTest, TheNoticeWaitsWhileAPopupIsOpen) {
    // Two missions on different services, so that each Reach completes one of them and raises a
    // notice of its own.
    Start("[level, Service_Passenger_1, 25, 🏡], [level, Service_Passenger_2, 30, 🏡]");
    Play("tap SettingsButton\nwait 1");
    Reach(k_Village, 25);
    // Four seconds with the popup open would be enough for the notice to come and go. It has to
    // appear after the popup is closed, and then leave by itself.
    Play("wait 4\nexpect-no \"Mission complete!\"\ntap Close\nwait 0.6\nexpect \"Mission complete!\"\nwait 4\n"
         "expect-no \"Mission complete!\"");

    Reach(k_Market, 30);
    // This time the popup opens while the notice shows. The notice has to be gone within 0.2
    // seconds and must come back once the popup is closed.
    Play("wait 0.6\nexpect \"Mission complete!\"\ntap SettingsButton\nwait 0.2\nexpect-no \"Mission complete!\"\n"
         "wait 4\nexpect-no \"Mission complete!\"\ntap Close\nwait 0.6\nexpect \"Mission complete!\"");
}

TEST_F(MissionsTest, ABoostCountsOnceAfterARefillAndAPermanentOneCompletesIt) {
    StartWithFile(R"(MissionConfigs:
        - {ID: boost, MissionType: StackedRV, PowerUpType: Train_Speed_2x, TargetRVWatchCount: 3}
        - {ID: done, MissionType: ZoneLevel, ServiceType: Service_Passenger_1})");
    // This mission has no target level and is complete from the start. Claiming it leaves the
    // boost as the single active mission.
    Mission(1).ClaimReward({});
    TovakSDK::StackedPowerUp->OnPowerUpStateChange(PowerUp::Train_Speed_2x, PowerUpState::Active);
    // Only the change to active counts for the mission: running out adds nothing, and neither does
    // the start of another boost, so three calls give one step.
    TovakSDK::StackedPowerUp->OnPowerUpStateChange(PowerUp::Train_Speed_2x, PowerUpState::Inactive);
    TovakSDK::StackedPowerUp->OnPowerUpStateChange(PowerUp::Overall_Profit_Boost_2x, PowerUpState::Active);
    EXPECT_EQ(Mission(0).GetProgressStr(), "1/3");

    // The flag is set before the event, because the event carries no data and the mission can
    // learn what was bought only from the flag. One purchase then takes it from 1/3 to complete.
    TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED = true;
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::ProductPurchased, EmptyEventData());
    EXPECT_TRUE(Mission(0).IsComplete());
}

TEST_F(MissionsTest, ALuckyRewardIsRolledOnceAndKept) {
    Start("[serve, Service_Passenger_1, 1, 🏡]");
    TovakSDK::Vault->UnlockItem(VaultItem::Common_MissionRewardChance);
    TovakSDK::Vault->AddItemFragments(VaultItem::Common_MissionRewardChance, 1);
    // Armed before the mission is completed, while the restart lies between completion and claim.
    // The lucky reward therefore has to come from the saved mission, and the 10 gems are the usual
    // 5 doubled.
    TovakSDK::Vault->ArmChanceRig(VaultItem::Common_MissionRewardChance);
    Serve(k_Village);
    Restart();
    Play("tap MissionsButton\nwait 0.5\nexpect Lucky\ntap ClaimMission\nwait 4");
    EXPECT_EQ(Balance(Currency::Jewel), 10);
}

TEST_F(MissionsTest, GoOpensAZoneThatIsBuiltAndOnlyShowsOneThatIsNot) {
    Start("[level, Service_Passenger_3, 190, 🏡]");
    const auto isZonePanelOpen = [] { return TovakSDK::UIPanel->IsPanelOpen(UIPanelType::UpgradePanelSingular); };
    const Ref<GameObject> view = GameManager::Instance()->Object().Find("CameraRig/TrackingPoint");
    const Vec3 zone =
        TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Passenger_3)->Object().Position();
    Play("tap MissionsButton\nwait 0.5\ntap Go\nwait 1");
    EXPECT_FALSE(isZonePanelOpen());
    // The zone is not built yet, so Go may only move the view to it. The check uses the z axis,
    // along which the tracking point has to come within 100 units of the zone.
    EXPECT_NEAR(view->Position().z, zone.z, 100);

    Play("grow");
    // Growing the town builds the zone, and the same button now has to open its panel.
    EnterTown();
    Play("wait 1\ntap MissionsButton\nwait 0.5\ntap Go\nwait 1");
    EXPECT_TRUE(isZonePanelOpen());
}

TEST_F(MissionsTest, TheSixthClaimAndThenEveryFifthBringsAChest) {
    // Eleven missions are just enough for both chests: six claims for the first and five more for
    // the second.
    StartComplete(11);
    Claim(6);
    Play("until 48-52 2\nwait 0.5\ntap OpenChest");
    // The fragments are credited when the chest is opened, before the player collects, while the
    // potions below still stand at zero.
    EXPECT_EQ(VillageFragments(), 4);
    Play("until \"Tap to collect\" 4");
    EXPECT_EQ(Balance(Currency::Potion), 0);
    // The bar starts again at zero, now with five steps to the next chest instead of six.
    Play("tap CollectChest\nwait 8\nexpect 0/5");
    // The potions lie in the range that the chest announced, 48 to 52.
    EXPECT_NEAR(Balance(Currency::Potion), 50, 2);
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstChestGiven));

    Claim(5);
    Play("until 48-52 2\nwait 0.5\ntap OpenChest");
    // The second chest adds another four fragments to the four of the first.
    EXPECT_EQ(VillageFragments(), 8);
}

TEST_F(MissionsTest, InTheGemEconomyAChestWaitsForItsButtonAndStepsCarryOver) {
    StartComplete(8);
    // Forced after the town is entered and before the first claim, so all eight claims follow the
    // other economy.
    ABTestManager::IS_ECONOMY_ITERATION_AB_T1.Force(false);
    Claim(8);
    // Eight claims show as 6/6, because the chest is not opened by itself and the bar stops at its
    // goal. Opening it uses six steps, and the two left over count towards the next five.
    Play("expect 6/6\ntap ChestBar/Chest\nuntil \"Tap to collect\" 4\ntap CollectChest\nwait 4\nexpect 2/5");
    EXPECT_EQ(VillageFragments(), 3);
}

// The parameter is what the player does between the claim that earns a chest and leaving.
class ChestLeftTest : public MissionsTest, public testing::WithParamInterface<const char*> {};

TEST_P(ChestLeftTest, ItIsCreditedExactlyOnce) {
    StartComplete(6);
    Claim(6);
    Play(GetParam());
    EnterTown();
    // A chest credited twice would give about 100 potions and eight fragments, a lost one none.
    // The 30 gems are six claims of five.
    EXPECT_NEAR(Balance(Currency::Potion), 50, 2);
    EXPECT_EQ(Balance(Currency::Jewel), 30);
    EXPECT_EQ(VillageFragments(), 4);
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstChestGiven));
}

// The game is left right after the claim, during the reveal, and just after collecting. In the
// last case the player goes away for a while, comes back and collects before the restart.
INSTANTIATE_TEST_SUITE_P(At, ChestLeftTest,
                         testing::Values("restart", "wait 1\ntap OpenChest\nwait 1\nrestart",
                                         "wait 1\ntap OpenChest\nwait 4\ntap CollectChest\nwait 1\nrestart",
                                         "away 5\nwait 4\ntap CollectChest\nwait 4\nrestart"));

TEST_F(MissionsTest, AChestThatComesDuringARevealFollowsIt) {
    EnterTown();
    TovakSDK::Gacha->UI()->GiveReward(ChestType::Basic, {{GachaCard::Currency_Potion, 7}});
    // Given while the first chest is still being revealed, so it has to wait its turn and must
    // neither replace that one nor be mixed with it.
    TovakSDK::Gacha->UI()->GiveReward(ChestType::Gold, {{GachaCard::Currency_Potion, 300}});
    Play("wait 3.5\ntap CollectChest\nwait 3");
    // The amounts differ so that the balance tells which chest was paid: 7 after the first and 307
    // after both.
    EXPECT_EQ(Balance(Currency::Potion), 7);
    Play("until \"Tap to collect\" 4\ntap CollectChest\nwait 4");
    EXPECT_EQ(Balance(Currency::Potion), 307);
    EXPECT_FALSE(TovakSDK::Gacha->UI()->RewardsUI()->IsOpen());
}

TEST_F(MissionsTest, TheErasEndLeavesNothingOfThem) {
    StartComplete(4);
    Claim(1);
    // Raises the end of the era without moving to another one, so the missions started below come
    // from the same table.
    TovakSDK::Events->TriggerEvent(TovakEvent::GameLevel::Complete);
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(TovakSDK::Missions->GetCompletedMissionsCount(), 0);
    Play("expect-no Missions");

    TovakSDK::Missions->StartMissions();
    // The list begins with m0 again, although the first mission was claimed before the end: no
    // claim is remembered past it.
    EXPECT_THAT(ActiveIds(), ElementsAre("m0", "m1", "m2"));
}

// A mission that no table of the era holds, with a reward far beyond any, is refused at the next start and named.
TEST_F(MissionsTest, AnActiveMissionWithAnUnknownIdIsDroppedAndNamed) {
    StartComplete(3);
    // Reads the stored record anew at every call, so the check after the next start sees what the
    // game has written since and not the copy changed here.
    const auto missions = [] { return TovakSDK::DB->GetPayload<Platform::Value>(MissionManager::KEY_MISSIONS_DB); };
    Platform::Value record = missions();
    record.Find("ActiveMissionsData")
        ->Set("ghost", Platform::Value::Map({{"RewardToBeClaimed", 1e99},
                                             {"CurrentStepCount", 0},
                                             {"IncomeCollectedSoFar", 0},
                                             {"RewardDoubledByVault", false},
                                             {"VaultBonusGems", 0}}));
    TovakSDK::DB->SetPayload(MissionManager::KEY_MISSIONS_DB, record);
    // The changed record has to be in the store before the game is killed, since the next start
    // works from what was committed.
    ASSERT_TRUE(TovakSDK::DB->CommitDB());

    const Testing::ExpectedError dropped("record \"KEY_MISSIONS_DB\", at ActiveMissionsData/ghost");
    // The error is expected here, so the game must not fail the test for it, while the object
    // above counts how often it is reported.
    Game().AllowError("ActiveMissionsData/ghost");
    Game().Kill();
    EnterTown();
    EXPECT_EQ(dropped.Count(), 1);
    EXPECT_EQ(missions().At("ActiveMissionsData").Find("ghost"), nullptr);
    EXPECT_THAT(ActiveIds(), ElementsAre("m0", "m1", "m2"));
}

TEST_F(MissionsTest, AListIsMadeFromMissionAssetsAndChecked) {
    // The list names three assets, the last two being the same one. That sets up both the
    // conversion to configs and the check for duplicates.
    Options.ExtraFiles["authored.yaml"] = R"(
        list: {OrderedMissionSOs: [authored/coins, authored/speed, authored/speed]}
        coins: {type: CurrencyCollectionMissionSO}
        speed: {type: SecondaryUpgradeMissionSO, Upgrade: SERVICE_1_SPEED, UpgradeValue: 92})";
    EnterTown();
    const auto list = Game().World().GetContent().Load<MissionDataSO>("authored/list");
    list->AddAllMissionsToMissionConfigs();
    list->CopySecondaryUpgradeTitlesToDescriptions(TovakSDK::Secondary->IBSecondaryUpgradeListSO());
    ASSERT_EQ(list->MissionConfigs.size(), 2u);
    // The text is the title of an upgrade, put there by the copy above. It belongs to the config
    // made from speed, as coins names no upgrade.
    EXPECT_EQ(list->MissionConfigs[0].Description, "Crunchy Carrots");

    const Testing::ExpectedError duplicate("Duplicate mission name found: speed");
    // Validation only reports the duplicate and returns. Initialise refuses the list by throwing,
    // so such a table cannot be played.
    list->ValidateMissionSOs();
    EXPECT_THROW(list->Initialise(), std::logic_error);
}

class EraMissionsTest : public Testing::PlayedGame, public testing::WithParamInterface<int> {};

TEST_P(EraMissionsTest, EachCanBeDoneInItsTownWithoutPaying) {
    Options.Era = GetParam();
    EnterTown();
    // The dictionary is keyed by the era's number, the same value that chose the town above, so
    // the missions are checked against the town they belong to.
    const Ref<MissionDataSO> missions = TovakSDK::Missions->GetLevelToMissionDataSODict().At(GetParam());
    missions->ValidateMissionSOs();
    missions->ValidateAllSecondaryUpgradesExist(TovakSDK::Secondary->IBSecondaryUpgradeListSO());
    EXPECT_GE(missions->MissionConfigs.size(), GetParam() == 1 ? 17u : 15u);

    for (const MissionConfig& config : missions->MissionConfigs) {
        SCOPED_TRACE(config.ID);
        // This kind asks for watched videos, which would leave the mission undone for a player who
        // does not watch them.
        EXPECT_NE(config.MissionType, MissionType::StackedRV);
        EXPECT_NE(config.PowerUpType, PowerUp::Automate_Stocking);
        // A mission for no particular service has no zone to look up. For the others the target
        // level must not exceed what the zone's income upgrade can reach.
        if (config.ServiceType != ServiceType::NONE) {
            const auto zone = TownTrainSystem::Current()->GetStationZoneFor(config.ServiceType);
            EXPECT_LE(config.TargetLevel, zone->ZoneUpgradeHandler->MaxLevel(UpgradeProperty::Income));
        }
        const auto mission = MissionFactory::GetMissionHandlerInstanceFor(config.MissionType);
        // The empty first argument stands for a mission without saved progress, so the text is
        // that of a fresh start.
        mission->Initiliase({}, config);
        // An underscore in the text points to a key shown in place of its translation, such as
        // a_MissionZoneLevel, and a brace to a placeholder that was not filled in.
        EXPECT_THAT(mission->GetMissionText(), testing::Not(testing::ContainsRegex("[_{]")));
    }
    // Asked after the loop, so it covers the keys that building all the texts has looked up.
    EXPECT_THAT(TovakSDK::Localization->MissingKeys(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Eras, EraMissionsTest, testing::ValuesIn(Testing::ListedEras()));

} // namespace
} // namespace Tovak
