/*
 * Runs coroutines on a component in a test world and counts how far they get. Worker's routines
 * add to *Steps, a shared pointer, so the count can still be read after the component is
 * destroyed. A routine runs at once up to its first wait and goes on in later frames, which last
 * 1/30 second under Step.
 */
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;

class Worker : public Component {
public:
    Routine Count(double pauseSeconds) {
        for (;; co_await Seconds(pauseSeconds))
            ++*Steps;
    }
    Routine StopSelf() {
        co_await NextFrame();
        // Stopping takes hold at the next wait: the Count awaited below still adds one before the
        // routine ends. DestroySelf behaves alike.
        Own.Stop();
        co_await Count(0);
    }
    Routine DestroySelf() {
        co_await NextFrame();
        Object().DestroyNow();
        co_await Count(0);
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    Routine Await(Routine inner) {
        co_await inner;
        ++*Steps;
    }
    Routine Claim(std::shared_ptr<bool> isFree) {
        // No wait may come between this line and the claim, or a second waiter could also find it
        // free.
        co_await Until([isFree] { return *isFree; });
        *isFree = false;
        ++*Steps;
    }

    std::shared_ptr<int> Steps = std::make_shared<int>();
    RoutineHandle Own;
};

class Routines : public Testing::TestWorld {
protected:
    // Has to be declared before Steps, which is initialised from it.
    Ref<Worker> Host = GameObject::Create("host")->AddComponent<Worker>();
    std::shared_ptr<int> Steps = Host->Steps;
};

TEST_F(Routines, RunAtOnceAndWaitInGameTime) {
    Host->StartRoutine(Host->Count(0.1));
    EXPECT_EQ(*Steps, 1);
    Step(2);
    EXPECT_EQ(*Steps, 1);
    Step();
    EXPECT_EQ(*Steps, 2);
    Time::SetScale(0);
    Run(1);
    Time::SetScale(1);
    // Time away does not count as a frame: even one capped at a third of a second would have ended
    // the pause of 0.1.
    Away(60);
    Step();
    EXPECT_EQ(*Steps, 2);
}

TEST_F(Routines, SeeAFrameOfAtMostAThirdOfASecondAndNeverOneBackward) {
    Time::SetScale(2);
    for (const double seconds : {5.0, -1.0}) {
        const double now = Time::Now();
        World().Tick(seconds);
        EXPECT_NEAR(Time::UnscaledDelta(), std::clamp(seconds, 0.0, 1.0 / 3), 1e-6) << seconds;
        // The cap applies before the scale, so 5 seconds advance game time by 2 * 1/3.
        EXPECT_NEAR(Time::Now() - now, 2 * std::clamp(seconds, 0.0, 1.0 / 3), 1e-6) << seconds;
    }
    Time::SetScale(1);
}

TEST_F(Routines, EndWithDeactivationWhileDelayedCallsGoOn) {
    const RoutineHandle routine = Host->StartRoutine(Host->Count(0));
    std::vector<std::int64_t> frames;
    Host->Every(0.05, 0.05, [&] { frames.push_back(Time::Frame()); });
    Host->Object().SetActive(false);
    Host->Object().SetActive(true);
    Step(6);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(*Steps, 1);
    // The calls fall due after 1.5, 3, 4.5 and 6 frames and come in the first frame that reaches
    // them. Measuring from the previous call instead would give 2, 4, 6.
    EXPECT_THAT(frames, ElementsAre(2, 3, 5, 6));
}

TEST_F(Routines, MayStopThemselvesOrDestroyTheirHost) {
    Host->Own = Host->StartRoutine(Host->StopSelf());
    Run(1);
    EXPECT_EQ(*Steps, 1);
    Host->StartRoutine(Host->DestroySelf());
    Run(1);
    EXPECT_EQ(*Steps, 2);
    EXPECT_FALSE(Host);
}

TEST_F(Routines, EndWithTheirOwnObjectEvenOnASurvivingHost) {
    Host->Object().KeepAcrossScenes();
    const Ref<Worker> guest = GameObject::Create("guest")->AddComponent<Worker>();
    const std::shared_ptr<int> guestSteps = guest->Steps;
    Host->StartRoutine(guest->Count(0));
    Host->StartRoutine(Host->Await(guest->Count(0)));
    guest->After(0.1, [guestSteps] { ++*guestSteps; });
    LoadScene("objects: []");
    Run(1);
    // Both Counts added one when they started; after the scene change neither they nor the delayed
    // call add more.
    EXPECT_EQ(*guestSteps, 2);
}

TEST_F(Routines, OnlyOneOfTwoWaitersClaimsWhatBecameFree) {
    const auto isFree = std::make_shared<bool>(true);
    Host->StartRoutine(Host->Claim(isFree));
    Host->StartRoutine(Host->Claim(isFree));
    Step(3);
    EXPECT_EQ(*Steps, 1);
}

TEST_F(Routines, AFailureEndsItsCallersAndNoOtherRoutine) {
    const Testing::ExpectedError error("a routine of Worker on /host: on purpose");
    Host->StartRoutine(Host->Await(Host->Fail()));
    const RoutineHandle other = Host->StartRoutine(Host->Count(10));
    Step(2);
    // This one comes from Count(10). Await never gets to its own increment, because the exception
    // from Fail passes through it.
    EXPECT_EQ(*Steps, 1);
    EXPECT_TRUE(other.IsRunning());
}

} // namespace
