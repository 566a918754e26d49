#include "engine/ui/Button.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/progression/eras/SagaMapAngelInvestmentUI.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/TovakConstants.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"
#include "playtest/GrownTown.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "playtest/autoplay/Player.h"
#include "support/TestZone.h"

using namespace Tovak;

namespace {

constexpr GachaCard k_FirstCard = GachaCard::Automator_Zone1;

void Unlock(FeatureID feature) {
    TovakSDK::Features->ManualUnlock(feature, true);
}

void FulfilTheFirstMission() {
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 100);
    const Ref<IStationZone> zone = Scenes::Get().Find("/Yard/P1")->GetComponent<IStationZone>();
    for (int level = 1; level < 5; ++level)
        zone->ZoneUpgradeHandler->Upgrade(UpgradeProperty::Income);
    Unlock(FeatureID::Missions);
}

// The first era is left from the luxury line.
void ReachTheWayOut() {
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 1e30);
    const Ref<IStationZone> zone = Scenes::Get().Find("/Yard/P3")->GetComponent<IStationZone>();
    while (zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income) < 65)
        zone->ZoneUpgradeHandler->Upgrade(UpgradeProperty::Income);
    Unlock(FeatureID::SagaMap);
}

void ReadyTheFirstCard() {
    Unlock(FeatureID::Shop);
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstChestGiven);
    TovakSDK::Currency->IncrementCurrencyCountBy(GachaManager::UpgradeCurrency(), 1000);
    TovakSDK::Gacha->AddCardFragments(k_FirstCard, 20);
}

void UpgradeTheFirstCard() {
    ReadyTheFirstCard();
    TovakSDK::Gacha->UpgradeCard(k_FirstCard);
}

// The wheat of the first goods line is ripe, as when this tutorial is started by the field.
void RipenTheWheat() {
    for (const Ref<GoodsZoneV2>& field : Scenes::Get().FindAll<GoodsZoneV2>())
        if (field->ItemToGrow() == Item::Type::Wheat)
            field->SkipCooldown();
}

bool IsInvestmentOffered() {
    return TovakSDK::SagaMap->UI()->AngelInvestmentUI()->IsOpen();
}

// A tutorial, what the town needs for it, and what shows that it was of use: an event while it plays, or else a state
// at its end. A lesson of a later era starts in a new town of that era, which has not grown.
// What a player does in the beat before a hand shows, after some of the lesson's steps: the hand's step is to end at
// once when what it waits for has come already.
struct EarlyMove {
    int AfterSteps = -1;
    void (*Move)(Playtest::Player&) = nullptr;
};

void CloseThePopup(Playtest::Player& player) {
    player.TapIfThere("Close");
}

void OpenTheFirstCard(Playtest::Player& player) {
    player.Press(TovakSDK::SceneRegistry->Get<Button>(TovakConstants::SceneRegistry_GachaFirstCardBtn)->Object());
}

struct Lesson {
    Tovak::Tutorial Tutorial;
    void (*Prepare)();
    const TovakEvent* Outcome;
    bool (*Result)() = nullptr;
    int Era = 1;
    EarlyMove Early{};
};

const Lesson k_Lessons[] = {
    {Tutorial::MissionTutorial, FulfilTheFirstMission, &TovakEvent::Mission::Claimed},
    {Tutorial::FreeProfitTutorial,
     [] { Unlock(FeatureID::ProfitBoost); },
     &TovakEvent::StackedRV::Activated,
     nullptr,
     1,
     {5, CloseThePopup}},
    {Tutorial::SpeedBoostTutorial,
     [] { Unlock(FeatureID::SpeedBoost); },
     &TovakEvent::StackedRV::Activated,
     nullptr,
     1,
     {5, CloseThePopup}},
    {Tutorial::GachaUpgradeTutorial,
     ReadyTheFirstCard,
     &TovakEvent::Gacha::CardUpgraded,
     nullptr,
     1,
     {5, OpenTheFirstCard}},
    {Tutorial::GoodsZoneTutorial, RipenTheWheat, &TovakEvent::GoodsZone::CollectionDone},
    {Tutorial::ManagerAutomationTutorial, UpgradeTheFirstCard, &TovakEvent::ZoneUpgrade::AutomationDisabled},
    {Tutorial::VaultOnboardingTutorial, [] { Unlock(FeatureID::Vault); }, &TovakEvent::Vault::ItemAcquired},
    {Tutorial::SagaMapTravelTutorial, ReachTheWayOut, &TovakEvent::GameLevel::Complete},
    {Tutorial::NewEraInvestmentCollectTutorial, [] {}, nullptr, IsInvestmentOffered, 2},
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << EnumName(lesson.Tutorial);
}

class Count : public Tracked, public IEventsListener {
public:
    int Times = 0;

    explicit Count(TovakEvent event) { TovakSDK::Events->AddListener(this, {event}); }
    void OnEvent(TovakEvent, const IEventData&) override { ++Times; }
};

// Whether a tutorial has been announced as complete.
class Completion : public Tracked, public IEventsListener {
public:
    bool IsDone = false;

    explicit Completion(Tovak::Tutorial tutorial) : m_Tutorial(tutorial) {
        TovakSDK::Events->AddListener(this, {TovakEvent::Tutorial::Complete});
    }
    void OnEvent(TovakEvent, const IEventData& data) override {
        if (const auto* completed = data.As<TutorialCompleteEventData>())
            IsDone = IsDone || completed->Tutorial == m_Tutorial;
    }

private:
    Tovak::Tutorial m_Tutorial;
};

class FeatureTutorialsTest : public testing::TestWithParam<Lesson> {
protected:
    static constexpr double k_PatienceSeconds = 60;
    static constexpr double k_IdleSeconds = 6;

    // A grown town in which this tutorial alone is playing.
    void Begin() {
        Playtest::Options options;
        options.Era = GetParam().Era;
        m_Game.emplace(options);
        ASSERT_TRUE(Game().WaitUntil(Playtest::LoadedEra, 10));
        if (GetParam().Era == 1) {
            Playtest::GrowTown();
            Restart();
        }
        GetParam().Prepare();
        TovakSDK::Tutorial->ForcePlayTutorial(GetParam().Tutorial);
    }

    void Restart() {
        Game().Restart();
        ASSERT_TRUE(Game().WaitUntil(Playtest::LoadedEra, 10));
    }

    void MakeTheEarlyMove() {
        Playtest::Player player(Game());
        GetParam().Early.Move(player);
    }

    // Drags the town a long way, as a player who looks around does. Where a panel keeps the town still, these are
    // only touches.
    void LookAway() {
        for (int drag = 0; drag < 3; ++drag)
            Game().Drag({400, 420}, {120, 700});
    }

    void CloseThePanel() {
        Playtest::Player player(Game());
        player.TapIfThere("NextVaultCard") || player.TapIfThere("Close");
    }

    static bool IsRunning() { return TovakSDK::Tutorial->IsTutorialRunning(GetParam().Tutorial); }

    static bool IsAskedToAct() { return Playtest::HintPixel() || TovakSDK::Narration->IsNarrating(); }

    // Does what is shown and, unless told not to, closes a panel in which nothing is. Gives how many steps are done,
    // which may be a few more.
    int FollowSteps(int count, bool closesIdlePanels = true) {
        const Count steps(TovakEvent::Tutorial::StepComplete);
        const double limit = Game().SecondsPlayed() + k_PatienceSeconds;
        while (steps.Times < count && IsRunning() && Game().SecondsPlayed() < limit) {
            if (const std::optional<Vec2> hint = Playtest::HintPixel())
                Game().Hold(*hint, Playtest::IsHintAHold() ? 1 : 0);
            else if (TovakSDK::Narration->IsNarrating())
                Game().Tap(Vec2(270, 400));
            else if (!Game().WaitUntil([&] { return steps.Times >= count || IsAskedToAct(); }, k_IdleSeconds) &&
                     closesIdlePanels)
                CloseThePanel();
            Game().Wait(0.2);
        }
        return steps.Times;
    }

    bool CanPlayOn() {
        TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 10);
        const auto levels = Playtest::ZoneLevels();
        return Playtest::AutoPlayer(Game()).PlayUntil([&] { return Playtest::ZoneLevels() != levels; },
                                                      k_PatienceSeconds);
    }

    void InterruptAtEachStep(const std::function<void()>& interrupt) {
        for (int step = 0;; ++step) {
            Begin();
            const int done = FollowSteps(step);
            if (!IsRunning())
                return;
            ASSERT_GE(done, step) << "the tutorial is stuck";
            step = done;
            interrupt();
            EXPECT_TRUE(CanPlayOn()) << "after step " << step;
        }
    }

private:
    Playtest::Driver& Game() { return m_Game.value(); }

    std::optional<Playtest::Driver> m_Game;
};

TEST_P(FeatureTutorialsTest, FollowingItUsesTheFeature) {
    Begin();
    const Completion completion(GetParam().Tutorial);
    const std::optional<Count> outcome =
        GetParam().Outcome ? std::optional<Count>(std::in_place, *GetParam().Outcome) : std::nullopt;
    const int steps = FollowSteps(std::numeric_limits<int>::max());
    EXPECT_FALSE(IsRunning()) << "stuck after step " << steps;
    EXPECT_TRUE(completion.IsDone);
    if (outcome)
        EXPECT_GE(outcome->Times, 1);
    if (GetParam().Result)
        EXPECT_TRUE(GetParam().Result());
}

TEST_P(FeatureTutorialsTest, AMoveBeforeTheHandLeavesNoStepWaitingForWhatHasCome) {
    const EarlyMove& early = GetParam().Early;
    if (!early.Move)
        GTEST_SKIP() << "no early move for this lesson";
    Begin();
    ASSERT_GE(FollowSteps(early.AfterSteps), early.AfterSteps);
    MakeTheEarlyMove();
    FollowSteps(std::numeric_limits<int>::max(), false);
    EXPECT_FALSE(IsRunning()) << "it waits with nothing to follow";
}

TEST_P(FeatureTutorialsTest, QuittingAtAnyStepTrapsNobody) {
    InterruptAtEachStep([this] { Restart(); });
}

TEST_P(FeatureTutorialsTest, ClosingThePanelAtAnyStepTrapsNobody) {
    InterruptAtEachStep([this] { CloseThePanel(); });
}

// What a step points at in the town is dragged out of sight: the way back, or the hand, leads on to the lesson's end.
TEST_P(FeatureTutorialsTest, LookingAwayAtAnyStepTrapsNobody) {
    for (int step = 0;; ++step) {
        Begin();
        const int done = FollowSteps(step);
        if (!IsRunning())
            return;
        ASSERT_GE(done, step) << "the tutorial is stuck";
        step = done;
        LookAway();
        const int after = FollowSteps(std::numeric_limits<int>::max());
        EXPECT_FALSE(IsRunning()) << "lost after the town was dragged away at step " << step << ", " << after
                                  << " steps later";
    }
}

// Each lesson after the card's upgrade is started by the completion of the one before it, which comes only once.
TEST(TutorialChain, ALessonLeftUnfinishedStartsAgainWithTheGame) {
    Playtest::Driver game(Playtest::Options{});
    ASSERT_TRUE(game.WaitUntil(Playtest::LoadedEra, 10));
    Playtest::GrowTown();
    TutorialManagerV2::Payload record;
    record.CompletedTutorials.Add(Tutorial::GachaUpgradeTutorial);
    TovakSDK::DB->SetPayload(TutorialManagerV2::DB_KEY, record);
    TovakSDK::Tutorial->Init();

    for (int start = 0; start < 2; ++start) {
        game.Restart();
        ASSERT_TRUE(game.WaitUntil(Playtest::LoadedEra, 10));
        EXPECT_TRUE(TovakSDK::Tutorial->IsTutorialRunning(Tutorial::ManagerAutomationTutorial));
        game.Wait(1);
    }
    UpgradeTheFirstCard();
    const Completion automation(Tutorial::ManagerAutomationTutorial);
    ASSERT_TRUE(Playtest::AutoPlayer(game).PlayUntil([&] { return automation.IsDone; }, 60));
    EXPECT_TRUE(TovakSDK::Tutorial->IsTutorialCompleted(Tutorial::StarterBundleUnlockTutorial) ||
                TovakSDK::Tutorial->IsTutorialRunning(Tutorial::StarterBundleUnlockTutorial));
}

// The way out of the first era leads through the investment that starts the next one, and the first milestone there to
// the income of the first era, which the player has not collected yet.
TEST(TravelLessons, FollowOneAnotherIntoTheNextEra) {
    Playtest::Driver game(Playtest::Options{});
    ASSERT_TRUE(game.WaitUntil(Playtest::LoadedEra, 10));
    Playtest::GrowTown();
    game.Restart();
    ASSERT_TRUE(game.WaitUntil(Playtest::LoadedEra, 10));
    ReachTheWayOut();
    const Completion travel(Tutorial::SagaMapTravelTutorial);
    const Completion investment(Tutorial::NewEraInvestmentCollectTutorial);
    const Completion passiveIncome(Tutorial::SagaMapPassiveIncomeTutorial);
    TovakSDK::Tutorial->ForcePlayTutorial(Tutorial::SagaMapTravelTutorial);
    // The store's rating prompt comes in between, after the player's fourth claim, and the turns then fall otherwise.
    ASSERT_TRUE(Playtest::AutoPlayer(game).PlayUntil([&] { return investment.IsDone; }, 240));
    EXPECT_TRUE(travel.IsDone);
    ASSERT_EQ(Playtest::LoadedEra(), 2);

    TovakSDK::SagaMap->UI()->AngelInvestmentUI()->HandleColliect();
    game.Wait(2);
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 1e9);
    const Ref<IStationZone> zone = Scenes::Get().Find("/Yard/P1")->GetComponent<IStationZone>();
    if (!zone->ZoneUpgradeHandler->IsUnlocked())
        zone->Unlock();
    for (int upgrades = 0;
         upgrades < 100 && !TovakSDK::GameData->IsGameStateActive(GameStates::FirstMilestoneAchievedOnZone1);
         ++upgrades)
        zone->ZoneUpgradeHandler->Upgrade(UpgradeProperty::Income);
    const double limit = game.SecondsPlayed() + 60;
    while (!passiveIncome.IsDone && game.SecondsPlayed() < limit) {
        // The milestones also bring the vault's pack of the new era, which this player turns down.
        if (TovakSDK::Narration->IsNarrating()) {
            game.Tap(Vec2(270, 400));
        } else if (Playtest::IsTextVisible("No thanks")) {
            game.Tap("No thanks");
        } else if (Playtest::IsTextVisible("New Era Pack")) {
            game.Tap("Close");
        } else if (const std::optional<Vec2> hint = Playtest::HintPixel()) {
            game.Tap(*hint);
        }
        game.Wait(0.3);
    }
    EXPECT_TRUE(passiveIncome.IsDone);
}

INSTANTIATE_TEST_SUITE_P(Lessons, FeatureTutorialsTest, testing::ValuesIn(k_Lessons),
                         testing::PrintToStringParamName());

} // namespace
