/*
 * Checks when objects, components and whatever hangs on them begin and end, mostly through a
 * shared log of calls. HookRecorder writes its object's name and the hook into s_Calls, and a test
 * takes the log out and compares it in order. Signals, routines, delayed calls and tweens report
 * through the same component. An ExpectedError is set up before the failure that it names. The
 * last two tests cover rotations and number conversion without a world.
 */
#include "engine/content/Fields.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "support/TestWorld.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> s_Calls;

std::vector<std::string> TakeCalls() {
    // Leaves the log empty, so the next comparison covers just what was called since.
    return std::exchange(s_Calls, {});
}

class HookRecorder : public Component {
public:
    void Describe(Fields& fields) override {
        fields("order", m_Order);
        fields("throwsIn", m_ThrowsIn);
    }
    int ExecutionOrder() const override { return m_Order; }
    void Hear(int number) { Note(std::to_string(number)); }

    Signal<> OnRang;

    // Notes each tick until it is stopped.
    Routine Tick(double pauseSeconds) {
        // The pause sits in the loop's increment, so the first tick is noted at once, before any
        // waiting.
        for (;; co_await Seconds(pauseSeconds))
            Note("tick");
    }

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.Object().Name()); }

private:
    void Note(const std::string& hook) {
        // Logged before the throw, so a hook that fails still appears in the log.
        s_Calls.push_back(Object().Name() + "." + hook);
        if (hook == m_ThrowsIn)
            throw std::runtime_error("on purpose");
    }

    int m_Order = 0;
    std::string m_ThrowsIn;
};
REGISTER_CLASS(HookRecorder);

class Lifetime : public Testing::TestWorld {
protected:
    // The log outlives a single test and may still hold calls from the objects of an earlier one.
    Lifetime() { s_Calls.clear(); }

    Ref<HookRecorder> Recorder(std::string name) {
        const Ref<HookRecorder> recorder = GameObject::Create(std::move(name))->AddComponent<HookRecorder>();
        // Drops the awake and enable calls of the new recorder, along with anything else logged so
        // far.
        s_Calls.clear();
        return recorder;
    }
};

TEST_F(Lifetime, HooksWaitForTheFirstActivationAndComeInOrder) {
    const Ref<GameObject> object = Spawn("{name: a, active: false, components: {HookRecorder: }}");
    Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());

    object->SetActive(true);
    Step();
    object->SetActive(false);
    Step();
    object->SetActive(true);
    // Destroy takes effect within the next step: the handle is still valid right after it, and one
    // more update runs before disable and destroy. Awake and start are not repeated by the second
    // activation.
    object->Destroy();
    EXPECT_TRUE(object);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.awake", "a.enable", "a.start", "a.update", "a.disable", "a.enable",
                                         "a.update", "a.disable", "a.destroy"));
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Name(), EmptyRefError);
}

TEST_F(Lifetime, AHandleNeverComesBackToLifeWhenItsSlotIsReused) {
    const Ref<GameObject> first = GameObject::Create("first");
    // Unlike Destroy, this ends the object at once, so second can take over its slot while the old
    // handle is still held.
    first->DestroyNow();
    const Ref<GameObject> second = GameObject::Create("second");
    EXPECT_FALSE(first);
    EXPECT_NE(first, second);
}

TEST_F(Lifetime, TheOldSceneGoesBeforeTheNewOneWakesInExecutionOrder) {
    LoadScene(
        "objects: [{name: old, components: {HookRecorder: }}, {name: kept, components: {HookRecorder: {order: 9}}}]");
    Scenes::Get().Find("kept")->KeepAcrossScenes();
    TakeCalls();

    // b is listed first, but a has the lower order and wakes first. Awake and enable are both done
    // for a before b begins.
    LoadScene("objects: [{name: b, components: {HookRecorder: }}, {name: a, components: {HookRecorder: {order: -1}}}]");
    EXPECT_THAT(TakeCalls(), ElementsAre("old.disable", "old.destroy", "a.awake", "a.enable", "b.awake", "b.enable"));
    World().Quit();
    // The orders are -1, 0 and 9, so the survivor of the older scene quits last.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.quit", "b.quit", "kept.quit"));
}

TEST_F(Lifetime, AFaultySceneLeavesTheOldOneRunning) {
    const Ref<HookRecorder> old = Recorder("old");
    AddFile("broken.yaml", "objects: [{components: {NoSuchClass: }}]");
    const Testing::ExpectedError error("content/broken.yaml:1: unknown class 'NoSuchClass'");
    // The fault is reported and not thrown to the caller, so the test runs on and finds the old
    // object alive.
    Scenes::Get().Load("broken");
    Step();
    EXPECT_TRUE(old);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnHook) {
    const Testing::ExpectedError error("HookRecorder::Start on /a: on purpose");
    LoadScene(
        "objects: [{name: a, components: {HookRecorder: {throwsIn: start}}}, {name: b, components: {HookRecorder: }}]");
    TakeCalls();
    Step();
    // The exception in a's Start stops neither b's Start nor a's own Update. Both starts come
    // before the first update.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "b.start", "a.update", "b.update"));
}

TEST_F(Lifetime, SignalsDispatchOverASnapshotAndSkipTheDead) {
    const Ref<HookRecorder> a = Recorder("a"), b = Recorder("b"), c = Recorder("c");
    Signal<int> signal;
    signal.Connect(a, [&](int number) {
        // Confines the changes to the first dispatch; in the second, c is already gone and using
        // its handle would throw.
        if (number != 1)
            return;
        signal.Disconnect(b, &HookRecorder::Hear);
        signal.Connect(a.Get(), &HookRecorder::Hear);
        c->Object().DestroyNow();
    });
    signal.Connect(b.Get(), &HookRecorder::Hear);
    signal.Connect(c.Get(), &HookRecorder::Hear);
    signal(1);
    signal(2);
    // In the first dispatch b is still called although just disconnected, a's new listener has to
    // wait for the second, and c, destroyed meanwhile, is skipped.
    EXPECT_THAT(TakeCalls(), ElementsAre("c.disable", "c.destroy", "b.1", "a.2"));
}

TEST_F(Lifetime, AListenerMayDestroyTheSignalAndAFailureSparesTheOthers) {
    const Ref<HookRecorder> a = Recorder("a");
    auto signal = std::make_unique<Signal<int>>();
    // Destroys the signal in the middle of its own dispatch; the two listeners after it are called
    // all the same.
    signal->Connect(a, [&](int) { signal.reset(); });
    signal->Connect(a, [](int) { throw std::runtime_error("on purpose"); });
    signal->Connect(a.Get(), &HookRecorder::Hear);
    const Testing::ExpectedError error("on purpose");
    (*signal)(7);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.7"));
}

TEST_F(Lifetime, AnObjectMayDestroyItselfInsideItsOwnSignal) {
    const Ref<HookRecorder> a = Recorder("a"), b = Recorder("b");
    a->OnRang.Connect(a, [&] { a->Object().DestroyNow(); });
    // Owned by a, so it is skipped once a is destroyed. The listener owned by b is still called,
    // though the signal was a member of a.
    a->OnRang.Connect(a.Get(), [&] { a->Hear(1); });
    a->OnRang.Connect(b, [&] { b->Hear(2); });
    a->OnRang();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.disable", "a.destroy", "b.2"));
}

// Routines, delayed calls, tweens and connections of a scene's objects end silently with the scene.
TEST_F(Lifetime, AnUnloadedSceneTakesAllThatItLeftWaiting) {
    // Boxes of size 10 placed 3 apart overlap, so both triggers report an entry.
    LoadScene(R"(objects:
        - {name: kept, components: {HookRecorder: , BoxTrigger: {size: 10}}}
        - {name: gone, at: [3, 0, 0], components: {HookRecorder: , BoxTrigger: {size: 10}}})");
    const Ref<HookRecorder> kept = Scenes::Get().Find("kept")->GetComponent<HookRecorder>();
    const Ref<HookRecorder> gone = Scenes::Get().Find("gone")->GetComponent<HookRecorder>();
    kept->Object().KeepAcrossScenes();
    // The signal belongs to kept but the listener to gone, so the connection has to end with gone.
    kept->OnRang.Connect(gone.Get(), [&] { gone->Hear(1); });
    gone->StartRoutine(gone->Tick(0.1));
    gone->After(0.5, [&] { gone->Hear(2); });
    Tween::DelayedCall(gone, 0.5f, [&] { gone->Hear(3); });
    Tween::LocalMoveX(Ref(&gone->Object()), 50, 1).OnComplete(gone, [&] { gone->Hear(4); });
    Tween::LocalMoveX(Ref(&kept->Object()), 20, 1).OnComplete(kept, [&] { kept->Hear(5); });
    // Stops short of the second tick at 0.1 second and of the longer delays, so they are all still
    // waiting when the scene is replaced.
    Run(0.05);
    EXPECT_THAT(TakeCalls(), ::testing::IsSupersetOf({"kept.enter gone", "gone.enter kept", "gone.tick"}));

    // A survivor's contact with a destroyed object ends as with any destruction.
    LoadScene("objects: [{name: next}]");
    EXPECT_THAT(TakeCalls(), ElementsAre("gone.disable", "gone.destroy", "kept.exit gone"));
    EXPECT_FALSE(gone);
    kept->OnRang();
    // Two seconds go past the delays of 0.5 and 1 second, so anything that had survived would be
    // in the log. Just the tween on kept may report.
    Run(2);
    std::vector<std::string> calls = TakeCalls();
    std::erase(calls, "kept.update");
    EXPECT_THAT(calls, ElementsAre("kept.5"));
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    const Ref<GameObject> parent = Spawn("{at: [10, 0, 0], rotation: 90, scale: 2}");
    const Ref<GameObject> child = Spawn("{at: [0, 0, 1]}");
    child->SetParent(parent, Keep::Local);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by
    // 10, which gives x = 12.
    EXPECT_LT(glm::distance(child->Position(), Vec3(12, 0, 0)), 1e-4f);
    // Without Keep::Local the world placement stays, so the parent's offset, turn and scale pass
    // into the child's local values.
    child->SetParent(nullptr);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(child->Forward(), Axis::Right), 1e-4f);
    EXPECT_EQ(child->LocalScale(), Vec3(2));

    child->SetParent(parent);
    // The parent would become its own descendant.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST(Rotations, EulerAnglesAndLookRotationAgree) {
    // At pitches of 90 and 270 degrees yaw and roll turn about the same axis, so different angles
    // can describe one rotation. That is why the rotations are compared and not the angles.
    for (const Vec3& angles : {Vec3(10, 20, 30), Vec3(300, 200, 100), Vec3(90, 45, 0), Vec3(270, 10, 0)}) {
        const Quat rotation = Euler(angles);
        EXPECT_LT(AngleBetween(Euler(ToEuler(rotation)), rotation), 0.1f);
        EXPECT_LT(AngleBetween(LookRotation(rotation * Axis::Forward, rotation * Axis::Up), rotation), 0.1f);
    }
}

TEST(Numbers, BecomeIntegersWithinTheLimitsAndRoundHalvesToEven) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Halves round to the even neighbour: 2.5 to 2, 3.5 to 4. Values out of range stop at the
    // type's limit and NaN becomes 0, where a plain C++ cast would be undefined.
    const struct {
        double Value;
        int Truncated, Rounded;
    } cases[] = {
        {2.5, 2, 2},
        {3.5, 3, 4},
        {-2.5, -2, -2},
        {-0.7, 0, -1},
        {0.5, 0, 0},
        {3e9, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {-infinity, std::numeric_limits<int>::min(), std::numeric_limits<int>::min()},
        {nan, 0, 0},
    };
    for (const auto& [value, truncated, rounded] : cases) {
        EXPECT_EQ(ToInt(value), truncated) << value;
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    }
    EXPECT_EQ(ToInt<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ToInt<std::uint8_t>(-3.0), 0);
    // 0.125 and 2.5 are exact in binary, so this is a true half.
    EXPECT_EQ(RoundToEven(0.125f * 20), 2.0f);
}

} // namespace
