/*
 * Tests tweens and sequences by stepping time and checking where Box stands. A second is 30
 * frames, so counts passed to Step are thirtieths. Slide makes a linear move along X; Note makes
 * callbacks that add a letter to Notes, which thus records what was called and in which order.
 * Most callbacks belong to Witness, which stays when Box is destroyed.
 */
#include "engine/tween/TweenSequence.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

constexpr float k_Near = 1e-3f;

class TweenTest : public Testing::TestWorld {
protected:
    float X() const { return Box->LocalPosition().x; }
    Tween Slide(float to, float seconds) const { return Tween::LocalMoveX(Box, to, seconds).Ease(Ease::Linear); }
    std::function<void()> Note(char letter) {
        return [this, letter] { Notes += letter; };
    }

    Ref<GameObject> Box = GameObject::Create("Box");
    Tracked Witness;
    std::string Notes;
};

class Waiter : public Component {
public:
    // The tween is taken by value, so the suspended routine keeps its own handle.
    Routine HideAfter(Tween tween) {
        co_await tween;
        Object().SetActive(false);
    }
};

} // namespace

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>())
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease);
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack overshoots before it settles: at 0.58 it is a tenth past its goal.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, k_Near);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsWhileInactive) {
    const Tween tween = Tween::LocalMoveX(Box, 20, 1).Delay(1);
    tween.OnStart(Witness, Note('s')).OnComplete(Witness, Note('c')).OnKill(Witness, Note('k'));
    Box->SetActive(false);
    Step(15);
    EXPECT_TRUE(Tween::IsTweening(Box));
    Box->SetLocalPosition({10, 5, 0});
    Step(30);
    // 15 frames finish the delay and 15 run half the move. It starts from 10, read when the delay
    // ended, and the default ease gives 0.75 at half time: 10 + 0.75 * 10.
    EXPECT_NEAR(X(), 17.5f, k_Near);
    Step(15);
    EXPECT_EQ(Box->LocalPosition(), Vec3(20, 5, 0));
    EXPECT_EQ(Notes, "sck");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, SettingsShapeTheMotion) {
    // Moving from 5 to 10 in a second is 1 unit in 6 frames. 36 frames are a loop and 6 frames: 6
    // if restarted, 9 if running back. Relative makes the goal 5 + 10, From puts Box at 10 before
    // the first step, and SpeedBased reads the 1 as units per second, so 60 frames move it by 2.
    const struct {
        const char* Name;
        Tween (*Set)(const Tween&);
        int Frames;
        float X;
    } cases[] = {
        {"restart", [](const Tween& tween) { return tween.Loops(2); }, 36, 6},
        {"yoyo", [](const Tween& tween) { return tween.Loops(Tween::k_Forever, LoopType::Yoyo); }, 36, 9},
        {"yoyo's end", [](const Tween& tween) { return tween.Loops(2, LoopType::Yoyo); }, 90, 5},
        {"incremental", [](const Tween& tween) { return tween.Loops(3, LoopType::Incremental); }, 99, 20},
        {"relative", [](const Tween& tween) { return tween.Relative(); }, 30, 15},
        {"from", [](const Tween& tween) { return tween.From(); }, 0, 10},
        {"from, later", [](const Tween& tween) { return tween.From(); }, 6, 9},
        {"speed", [](const Tween& tween) { return tween.SpeedBased(); }, 60, 7},
        {"time scale", [](const Tween& tween) { return tween.TimeScale(2); }, 6, 7},
        {"paused", [](const Tween& tween) { return tween.Pause(); }, 6, 5},
    };
    for (const auto& test : cases) {
        Box->SetLocalPosition({5, 0, 0});
        test.Set(Slide(10, 1));
        Step(test.Frames);
        EXPECT_NEAR(X(), test.X, k_Near) << test.Name;
        // The endless and the paused tween would otherwise run on into the next case.
        Tween::KillAll();
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    Slide(10, 0.1f);
    Tween::Scale(Box, 2, 0.1f).Unscaled();
    Step(3);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, TheLaterWritesLastAndKillsAreSelective) {
    Slide(30, 1).OnComplete(Witness, Note('x'));
    Slide(-30, 1).Id("left");
    Tween::DelayedCall(Witness, 0.5f, Note('d'));
    Step();
    EXPECT_LT(X(), 0);
    Tween::Kill("left");
    Step();
    Tween::Kill(Box);
    Step(30);
    // The first slide was killed after two frames and leaves Box at 2 without completing. The
    // delayed call belongs to Witness, so Kill(Box) spares it.
    EXPECT_NEAR(X(), 2, k_Near);
    EXPECT_EQ(Notes, "d");
}

TEST_F(TweenTest, TurnsTakeTheWayAsked) {
    // Halfway from 20 to 300: the short way is -80, so -20 or 340; the full way is +280, so 160;
    // adding 300 gives 20 + 150.
    const std::pair<RotateMode, float> halfways[] = {
        {RotateMode::Shortest, 340}, {RotateMode::Full, 160}, {RotateMode::LocalAdd, 170}};
    for (const auto& [mode, halfway] : halfways) {
        Box->SetLocalRotation(Euler({0, 20, 0}));
        Tween::LocalRotate(Box, {0, 300, 0}, 1, mode).Ease(Ease::Linear);
        Step(15);
        EXPECT_NEAR(ToEuler(Box->LocalRotation()).y, halfway, 0.1f);
        Tween::KillAll();
    }
}

TEST_F(TweenTest, JumpsAndPathsPassTheirPointsAndLandExactly) {
    Tween::Jump(Box, {10, 0, 0}, 4, 1, 1);
    Step(15);
    EXPECT_NEAR(glm::distance(Box->Position(), {5, 4, 0}), 0, k_Near);
    Step(15);
    EXPECT_EQ(Box->Position(), Vec3(10, 0, 0));

    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        Box->SetPosition({});
        Tween::Path(Box, {{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, 1, type).Ease(Ease::Linear);
        Step(15);
        EXPECT_NEAR(glm::distance(Box->Position(), {5, 5, 0}), 0, k_Near);
        Step(15);
        EXPECT_EQ(Box->Position(), Vec3(10, 0, 0));
    }
}

TEST_F(TweenTest, PunchesAndShakesSettleWhereTheyBegan) {
    Tween::PunchScale(Box, Vec3(0.5f), 0.3f, 0);
    Tween::ShakePosition(Box, 0.3f, {2, 2, 0});
    Step(3);
    // After 3 of its 9 frames the punch is at its full 0.5.
    EXPECT_NEAR(Box->LocalScale().x, 1.5f, k_Near);
    EXPECT_NE(Box->LocalPosition(), Vec3(0));
    Step(6);
    EXPECT_EQ(Box->LocalScale(), Vec3(1));
    EXPECT_EQ(Box->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderEveryLoop) {
    // A loop takes 3 seconds: a at 0, b at 1, c at 1.5, d at 3. The scaling runs beside the first
    // slide; the second slide goes on from 10.
    TweenSequence(Witness)
        .AppendCallback(Note('a'))
        .Append(Slide(10, 1).OnComplete(Witness, Note('b')))
        .Join(Tween::Scale(Box, 2, 0.5f))
        .AppendInterval(1)
        .Append(Slide(30, 1))
        .AppendCallback(Note('d'))
        .InsertCallback(1.5f, Note('c'))
        .Loops(2)
        .OnComplete(Witness, Note('!'));
    Step(75);
    EXPECT_NEAR(X(), 20, k_Near);
    EXPECT_EQ(Box->LocalScale(), Vec3(2));
    Step(18);
    // Frame 93 is 3 frames into the second loop, which starts again from 0.
    EXPECT_NEAR(X(), 1, k_Near);
    // Completing also makes the calls still due in the loop, then the sequence's own.
    Tween::Complete(Witness);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(Notes, "abcdabcd!");
}

TEST_F(TweenTest, AYoyoSequenceRunsBackWithoutItsCalls) {
    TweenSequence(Box).AppendCallback(Note('a')).Append(Slide(10, 1)).Append(Slide(30, 1)).Loops(3, LoopType::Yoyo);
    Step(105);
    // 3.5 seconds are 1.5 into the way back, which leaves Box halfway through the first slide.
    EXPECT_NEAR(X(), 5, k_Near);
    EXPECT_EQ(Notes, "a");
    Step(75);
    EXPECT_EQ(X(), 30);
    // The second call comes from the third loop, which runs forward again.
    EXPECT_EQ(Notes, "aa");
}

TEST_F(TweenTest, ACallbackMayDestroyItsTargetAndMakeOrKillTweens) {
    // The new calls are made while tweens are being updated. With Box gone, neither slide on it
    // completes.
    Slide(10, 1).OnComplete(Witness, Note('x')).OnUpdate(Witness, [this] {
        Box->DestroyNow();
        for (int i = 0; i < 100; ++i)
            Tween::DelayedCall(Witness, 1, Note('x')).Id("many");
    });
    Slide(10, 0).OnComplete(Witness, Note('x'));
    // Belonging to Witness, the sequence goes on without Box. KillAll then ends it from within,
    // along with the hundred calls, whose second is not yet up.
    TweenSequence(Witness)
        .Append(Slide(10, 0.1f))
        .AppendCallback(Note('a'))
        .AppendCallback(Tween::KillAll)
        .AppendCallback(Note('x'));
    Step(60);
    EXPECT_EQ(Notes, "a");
    EXPECT_FALSE(Slide(10, 1));
}

TEST_F(TweenTest, ATweenMayCompleteItselfOrFail) {
    Tween tween = Slide(10, 1).Loops(Tween::k_Forever).OnComplete(Witness, Note('c'));
    tween.OnUpdate(Witness, [&] { tween.Complete(); });
    const Testing::ExpectedError error("broken");
    // A tween that throws is dropped: three frames bring one error.
    Tween::Count(Witness, 0, 5, 1, [](int) { throw std::runtime_error("broken"); });
    Step(3);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(Notes, "c");
    EXPECT_EQ(error.Count(), 1);
}

TEST_F(TweenTest, UnloadingASceneEndsItsTweensSilently) {
    const Tween tween = Slide(10, 1).OnComplete(Witness, Note('x')).OnKill(Witness, Note('x'));
    TweenSequence(Box).AppendInterval(0.5f).AppendCallback(Note('x'));
    Tween::DelayedCall(Box, 0.5f, Note('x'));
    Step();
    // Box goes with the old scene, and not even OnKill is called, though Witness still lives.
    LoadScene("objects: []");
    Step(60);
    // A handle may outlive its tween; completing it then does nothing.
    tween.Complete();
    EXPECT_EQ(Notes, "");
}

TEST_F(TweenTest, ARoutineCanWaitForIt) {
    const Ref<Waiter> waiter = Box->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->HideAfter(Slide(10, 1)));
    Step(29);
    EXPECT_TRUE(Box->IsActive());
    // The tween ends on frame 30; one more leaves room for the routine to resume.
    Step(2);
    EXPECT_FALSE(Box->IsActive());
}
