/*
 * Checks the parts of the SDK that the rest builds on: manager slots, the two event buses, the
 * wallet, timers, delayed actions, state machines and the text and loop helpers. Most of the
 * framework tests hang a recording component on a game object, let a manager call it back and
 * compare the recorded strings in order. A recurring question is what happens to a listener or
 * owner that is destroyed or throws. The helper tests at the end need no world and compare plain
 * results.
 */
#include "game/sdk/GameManager.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/core/ManagerSlot.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/time/TimerManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;
using Bindings::Currency;
using ::testing::ElementsAre;

// Listens through several interfaces at once and writes what it hears into one list, so a test can
// check content, order and number of the calls together.
class Witness : public Component, public IEventsListener, public ICurrencyUpdateListener, public ITimerUser {
public:
    void OnEvent(TovakEvent event, const IEventData&) override { Note(std::string(event.Id())); }
    // Asks for coins alone, so a change of another currency must not show up in the list.
    std::vector<Currency> CurrencyToListenToForUpdates() const override { return {Currency::Coin}; }
    void OnCurrencyUpdated(Currency, double balance, double change) override {
        Note(fmt::format("{} by {}", balance, change));
    }
    void OnTimerUpdate(const std::string&, TimeSpan left) override { Note(fmt::format("{}", left.TotalSeconds())); }
    // By the time of this call the timer must no longer count as active, so that a listener can
    // start the same key again. If it still did, the list would show "early".
    void OnTimerEnd(const std::string& key) override { Note(TovakSDK::Timer->IsTimerActive(key) ? "early" : "end"); }
    // Belongs to no interface, as the older bus takes a pointer to any fitting member function.
    void OnOlderEvent(const std::any&) { Note("older"); }

    std::vector<std::string> Heard;
    bool IsFaulty = false;

private:
    void Note(std::string what) {
        // Throws before anything is recorded, so a faulty witness breaks each callback that takes
        // a note.
        if (IsFaulty)
            throw std::runtime_error("on purpose");
        Heard.push_back(std::move(what));
    }
};

// A scene manager of its own class, so that no scene of the test fills its slot.
class StandInManager : public Component, public IManager {
public:
    // Does nothing on waking. The test registers both managers by hand and so decides their order.
    void OnAwake() override {}
};

class Framework : public Testing::SdkTest {
protected:
    // Each witness gets an object of its own, so a test can destroy one without touching the
    // others.
    static Ref<Witness> NewWitness() { return GameObject::Create("witness")->AddComponent<Witness>(); }
};

TEST_F(Framework, ASecondSdkObjectDestroysItself) {
    const Ref<CurrencyManager> wallet = TovakSDK::Currency;
    // The scene brings a second copy of the SDK. It has to give way, and the slots must keep
    // pointing at the managers of the first, which hold the state so far.
    LoadScene("objects: [{template: templates/sdk}]");
    EXPECT_EQ(Scenes::Get().FindAll<TovakSDK>().size(), 1u);
    EXPECT_EQ(TovakSDK::Currency.Get(), wallet);
}

// During a scene switch the manager of the new scene wakes before that of the old one goes: the slot must then hold the
// new one rather than fall empty.
TEST_F(Framework, ASceneManagerThatGoesLeavesTheSlotToItsSuccessor) {
    const ManagerSlot<StandInManager> slot;
    const Ref<StandInManager> old = GameObject::Create("old")->AddComponent<StandInManager>();
    const Ref<StandInManager> successor = GameObject::Create("new")->AddComponent<StandInManager>();
    TovakSDK::RegisterGameManagerComponent(old);
    EXPECT_EQ(slot.Get(), old);
    TovakSDK::RegisterGameManagerComponent(successor);
    // Registering nothing must not empty the slot.
    TovakSDK::RegisterGameManagerComponent(nullptr);
    // The old manager no longer holds the slot, so its farewell is ignored. If the slot were
    // cleared without this comparison, the new scene would be left without its manager.
    TovakSDK::UnRegisterGameManagerComponent(old);
    EXPECT_EQ(slot.Get(), successor);
    TovakSDK::UnRegisterGameManagerComponent(nullptr);
    EXPECT_EQ(slot.Get(), successor);
    TovakSDK::UnRegisterGameManagerComponent(successor);
    EXPECT_FALSE(slot);
    // The other slots are not affected by all this.
    EXPECT_TRUE(TovakSDK::Currency);
}

TEST_F(Framework, TheBusTellsTwinEventsApartAndSurvivesBadListeners) {
    const Ref<Witness> faulty = NewWitness(), gone = NewWitness(), witness = NewWitness();
    faulty->IsFaulty = true;
    // The faulty listener comes first, so its exception would keep the event from the others if
    // the bus let it through. The witness is added twice and must still be called once.
    for (const Ref<Witness>& listener : {faulty, gone, witness, witness})
        TovakSDK::Events->AddListener(listener, {TovakEvent::GoodsZone::CollectionDone});
    // Destroyed without being removed from the bus, which has to skip it.
    gone->Object().DestroyNow();

    // Must be alive while the event is triggered, as it is what expects the error that the bus
    // reports for the faulty listener.
    const Testing::ExpectedError error("EventsV2: Error calling listener - on purpose");
    TovakSDK::Events->TriggerEvent(TovakEvent::GoodsZone::CollectionDone);
    EXPECT_THAT(witness->Heard, ElementsAre("GoodsZone.CollectionDone"));
    EXPECT_NE(TovakEvent::Gacha::CardUnlocked, TovakEvent::Gacha::CardUpgraded);
    // Equals takes the two events for the same although != tells them apart, so one comparison
    // cannot replace the other.
    EXPECT_TRUE(TovakEvent::Gacha::CardUnlocked.Equals(TovakEvent::Gacha::CardUpgraded));
}

TEST_F(Framework, TheOlderBusCallsEachRegistrationAndStopsThemAllAtOnce) {
    const Ref<Witness> witness = NewWitness();
    // Unlike the newer bus, this one keeps a registration for each call, and a single
    // StopListening removes them all.
    for (int twice = 0; twice < 2; ++twice)
        TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, witness.Get(), &Witness::OnOlderEvent);
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnTransaction);
    EXPECT_THAT(witness->Heard, ElementsAre("older", "older"));

    TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, witness.Get(), &Witness::OnOlderEvent);
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnTransaction);
    EXPECT_EQ(witness->Heard.size(), 2u);
}

TEST_F(Framework, TheWalletReportsTheRequestedChangeAndStopsAtZero) {
    const Ref<Witness> witness = NewWitness();
    TovakSDK::Currency->AddCurrencyUpdateListener(witness);
    TovakSDK::Currency->ReduceCurrencyCountBy(Currency::Coin, 1);
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Coin, 10);
    TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Jewel, 1);
    TovakSDK::Currency->ReduceCurrencyCountBy(Currency::Coin, 25);
    TovakSDK::Currency->SetCurrencyCount(Currency::Coin, 3);
    // Taking a coin from the empty wallet changes nothing and is not reported, and the jewel is
    // not listened to. Taking 25 from 10 stops at 0 but reports the -25 asked for, not the -10
    // that were there. Setting a balance reports a change of 0.
    EXPECT_THAT(witness->Heard, ElementsAre("10 by 10", "0 by -25", "3 by 0"));
}

TEST_F(Framework, ATimerTicksTwiceASecondAndKeepsItsFirstLivingUser) {
    const Ref<Witness> gone = NewWitness(), first = NewWitness(), second = NewWitness();
    TovakSDK::Timer->StartTimer("key", {9, gone});
    gone->Object().DestroyNow();
    // The first user is dead by now, so this one takes over the key.
    TovakSDK::Timer->StartTimer("key", {9, first});
    // The key has a living user, who stays, but the time left becomes 1.2 seconds. Ticks every
    // half second then give 0.7 and 0.2 before the end.
    TovakSDK::Timer->StartTimer("key", {1.2f, second});
    Run(3);
    EXPECT_THAT(first->Heard, ElementsAre("0.7", "0.2", "end"));
    EXPECT_TRUE(second->Heard.empty());
}

TEST_F(Framework, ADelayedActionEndsWithItsOwnersScene) {
    int calls = 0;
    // The two actions add different amounts, so the sum shows which of them ran. The owner of this
    // one goes with the scene and takes the action along, while the SDK outlives the change and
    // adds its 1.
    Helper::ExecuteAfter(1, {NewWitness(), [&] { calls += 10; }});
    Helper::ExecuteAfter(1, {TovakSDK::Instance(), [&] { ++calls; }});
    LoadScene("objects: []");
    Run(2);
    EXPECT_EQ(calls, 1);
}

class Lamp : public IStateBehaviour<Lamp> {
public:
    // Entering notes the number and leaving notes its negative, so one list shows the whole course
    // of the changes.
    template <int Number>
    struct Colour : IState {
        void OnEnter() override { SO<Lamp>()->Calls.push_back(Number); }
        void OnExit() override { SO<Lamp>()->Calls.push_back(-Number); }
    };
    std::vector<int> Calls;

protected:
    // Creates the states 1 and 2 alone, which makes Colour<3> an unknown type to this machine.
    StateMap CreateStates() override { return MakeStates<Colour<1>, Colour<2>>(); }
};

TEST_F(Framework, AStateChangeExitsEntersAndThenAnnounces) {
    const Ref<Lamp> lamp = GameObject::Create("lamp")->AddComponent<Lamp>();
    lamp->InitializeStateBehaviour();
    // Notes 0 when there was no state before and 9 when there was one, which also shows where the
    // announcement falls among the calls.
    lamp->OnStateChange.Connect(lamp,
                                [](Lamp& owner, StateType old, StateType) { owner.Calls.push_back(old ? 9 : 0); });
    lamp->ChangeState<Lamp::Colour<1>>();
    // Changing to the current state does nothing: no exit, no entry and no announcement.
    lamp->ChangeState<Lamp::Colour<1>>();
    lamp->ChangeState<Lamp::Colour<2>>();
    const Testing::ExpectedError error("No state find for type");
    // The current state is left before the new one is found missing. That gives the -2 without an
    // entry or announcement after it, and the machine ends up without a state.
    lamp->ChangeState<Lamp::Colour<3>>();
    EXPECT_THAT(lamp->Calls, ElementsAre(1, 0, -1, 2, 9, -2));
    EXPECT_FALSE(lamp->CurrentState());
}

// Every countdown reads the same way, with all the hours once there is one, and never folds them into days.
TEST(HelperTexts, ACountdownShowsTheWholeTimeLeftInOneWay) {
    // Fractions of a second are cut off, not rounded, so 3599.9 stays at 59:59 and does not jump
    // to an hour. Negative times read as zero. The hours have no upper limit: 1.0e9 seconds are
    // 277777 hours and 2800 seconds, which is 46:40.
    const struct {
        double Seconds;
        const char* Text;
    } cases[] = {{36 * 3600 + 17, "36:00:17"},
                 {24 * 3600 + 7 * 60 + 34, "24:07:34"},
                 {3700, "01:01:40"},
                 {3600, "01:00:00"},
                 {3599.9, "59:59"},
                 {75, "01:15"},
                 {0.4, "00:00"},
                 {-5, "00:00"},
                 {1.0e9, "277777:46:40"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Helper::Countdown(seconds), text) << seconds;
        // The overload for a TimeSpan must agree with the one for plain seconds.
        EXPECT_EQ(Helper::Countdown(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
}

// A countdown of a window of hours shows all of its hours, the last hour too, as the offers and the shop's chests do.
TEST(HelperTexts, AWindowsCountdownShowsAllItsHours) {
    // Unlike Countdown, this format keeps the hours at zero too, so 59 seconds read 00:00:59.
    const struct {
        double Seconds;
        const char* Text;
    } cases[] = {{36 * 3600, "36:00:00"},
                 {36 * 3600 - 1, "35:59:59"},
                 {25 * 3600 + 61, "25:01:01"},
                 {24 * 3600 - 1, "23:59:59"},
                 {3599.9, "00:59:59"},
                 {59, "00:00:59"},
                 {-5, "00:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Helper::HoursCountdown(TimeSpan::FromSeconds(seconds)), text) << seconds;
}

TEST(HelperTexts, ShowMinutesAndSeconds) {
    // FormatTime leaves the hours out: 3700 seconds are 1 hour, 1 minute and 40 seconds, of which
    // 01m:40s remains.
    EXPECT_EQ(Helper::FormatTime(3700), "01m:40s");
    EXPECT_EQ(Helper::FormatTime(65), "01m:05s");
    EXPECT_EQ(Helper::FormatTimeSimple(45), "45s");
    // The simple form drops a part that is zero, be it the minutes of 45 seconds or the seconds of
    // 120.
    EXPECT_EQ(Helper::FormatTimeSimple(120), "2m");
    EXPECT_EQ(Helper::FormatTimeSimple(125), "2m:05s");
}

TEST(HelperLoops, ReturnToTheRepeatingPartAndAlwaysEnd) {
    // Of 10 levels the ones after level 5 repeat, that is 6 to 10. Level 11 is therefore 6 again,
    // and so is 16, five levels later.
    EXPECT_EQ(Helper::GetResolvedLevelNumber(11, 10, 5), 6);
    EXPECT_EQ(Helper::GetResolvedLevelNumber(16, 10, 5), 6);
    // Palettes count from zero: of the indices 0 to 4 those from 2 on repeat, so index 5 goes back
    // to 2.
    EXPECT_EQ(Helper::GetResolvedPaletteIndex(5, 5, 2), 2);
    // Here no level is left to repeat. The result stays at the last level, where a plain remainder
    // would divide by zero.
    EXPECT_EQ(Helper::GetResolvedLevelNumber(11, 10, 10), 10);
}

} // namespace
