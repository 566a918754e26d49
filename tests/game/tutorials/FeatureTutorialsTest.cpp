#include "game/cards/gacha/GachaManager.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/TestZone.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"
#include "playtest/GrownTown.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "playtest/autoplay/Player.h"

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

// A tutorial, what the town needs for it, and the event that shows it was of use.
struct Lesson {
    Tovak::Tutorial Tutorial;
    void (*Prepare)();
    const TovakEvent* Outcome;
};

const Lesson k_Lessons[] = {
    {Tutorial::MissionTutorial, FulfilTheFirstMission, &TovakEvent::Mission::Claimed},
    {Tutorial::FreeProfitTutorial, [] { Unlock(FeatureID::ProfitBoost); }, &TovakEvent::StackedRV::Activated},
    {Tutorial::SpeedBoostTutorial, [] { Unlock(FeatureID::SpeedBoost); }, &TovakEvent::StackedRV::Activated},
    {Tutorial::GachaUpgradeTutorial, ReadyTheFirstCard, &TovakEvent::Gacha::CardUpgraded},
    {Tutorial::ManagerAutomationTutorial, UpgradeTheFirstCard, &TovakEvent::ZoneUpgrade::AutomationDisabled},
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

class FeatureTutorialsTest : public testing::TestWithParam<Lesson> {
protected:
    static constexpr double k_PatienceSeconds = 60;
    static constexpr double k_IdleSeconds = 6;

    // A grown town in which this tutorial alone is playing.
    void Begin() {
        m_Game.emplace(Playtest::Options());
        ASSERT_TRUE(m_Game->WaitUntil(Playtest::LoadedEra, 10));
        Playtest::GrowTown();
        Restart();
        GetParam().Prepare();
        TovakSDK::Tutorial->ForcePlayTutorial(GetParam().Tutorial);
    }

    void Restart() {
        m_Game->Restart();
        ASSERT_TRUE(m_Game->WaitUntil(Playtest::LoadedEra, 10));
    }

    void CloseThePanel() { Playtest::Player(*m_Game).TapIfThere("Close"); }

    static bool IsRunning() { return TovakSDK::Tutorial->IsTutorialRunning(GetParam().Tutorial); }

    static bool IsAskedToAct() { return Playtest::HintPixel() || TovakSDK::Narration->IsNarrating(); }

    // Does what is shown, and closes a panel in which nothing is. Gives how many steps are done, which may be a few
    // more.
    int FollowSteps(int count) {
        const Count steps(TovakEvent::Tutorial::StepComplete);
        const double limit = m_Game->SecondsPlayed() + k_PatienceSeconds;
        while (steps.Times < count && IsRunning() && m_Game->SecondsPlayed() < limit) {
            if (const std::optional<Vec2> hint = Playtest::HintPixel())
                m_Game->Hold(*hint, Playtest::IsHintAHold() ? 1 : 0);
            else if (TovakSDK::Narration->IsNarrating())
                m_Game->Tap(Vec2(270, 400));
            else if (!m_Game->WaitUntil([&] { return steps.Times >= count || IsAskedToAct(); }, k_IdleSeconds))
                CloseThePanel();
            m_Game->Wait(0.2);
        }
        return steps.Times;
    }

    bool CanPlayOn() {
        TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 10);
        const auto levels = Playtest::ZoneLevels();
        return Playtest::AutoPlayer(*m_Game).PlayUntil([&] { return Playtest::ZoneLevels() != levels; },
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
    std::optional<Playtest::Driver> m_Game;
};

TEST_P(FeatureTutorialsTest, FollowingItUsesTheFeature) {
    Begin();
    const Count outcome(*GetParam().Outcome);
    const int steps = FollowSteps(std::numeric_limits<int>::max());
    EXPECT_FALSE(IsRunning()) << "stuck after step " << steps;
    EXPECT_GE(outcome.Times, 1);
}

TEST_P(FeatureTutorialsTest, QuittingAtAnyStepTrapsNobody) {
    InterruptAtEachStep([this] { Restart(); });
}

TEST_P(FeatureTutorialsTest, ClosingThePanelAtAnyStepTrapsNobody) {
    InterruptAtEachStep([this] { CloseThePanel(); });
}

INSTANTIATE_TEST_SUITE_P(Lessons, FeatureTutorialsTest, testing::ValuesIn(k_Lessons),
                         testing::PrintToStringParamName());

} // namespace
