/*
 * Runs the stacking, running and touch templates in small scenes written as inline YAML and checks
 * their states, positions and references. One fixture drops nodes onto a standing runner, another
 * lays a straight level with a runner on it, and the third sends pointer events to the input
 * handlers. A test spawns, moves or queues something, then lets time pass with Step, Run or
 * RunUntil so that the world can react. Results that are due at once are checked before time
 * passes.
 */
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/templates/input/IInputHandler.h"
#include "game/templates/levels/HCController.h"
#include "game/templates/runner/RunnerPlayerController.h"
#include "game/templates/stack/ForwardStackController.h"
#include "game/templates/stack/StackManager.h"
#include "game/templates/stack/StackNode.h"
#include "support/SdkTest.h"

using namespace Tovak;
using NodeState = INode::NodeState;

namespace {

// A runner standing still, with its stack, and nodes that are dropped onto it one by one.
class Stacking : public Testing::SdkTest {
protected:
    Stacking() {
        // The node's layer, 7, is the one that the runner's trigger detects. Lay spawns this file
        // by its name, so it has to be added first.
        AddFile("test/node.yaml", R"(
layer: 7
components:
  SphereTrigger: {radius: 0.5, detects: [7, 8, 9]}
  StackNode: {m_TweenModel: ./Model}
children: [{name: Model}]
)");
        // A forward speed of 0 keeps the runner in place, so the nodes have to be brought to it.
        Player = Spawn(R"(
components:
  BoxTrigger: {size: 2, detects: [7]}
  StackManager: {m_DistanceBetweenNodes: 3, HeadNodePositionAsChild: [0, 0, 5]}
  ForwardStackController: {m_ForwardSpeed: 0, m_StackManager: .}
)");
        Stack = Player->GetComponent<StackManager>();
    }

    // A node lying idle far off.
    Ref<INode> Lay(float lerpSpeed = 40) {
        // At x = 100 a node of radius 0.5 is far outside the runner's box of size 2, so the runner
        // takes nothing until a test moves the node.
        const Ref<GameObject> node = Spawn("{template: test/node, at: [100, 0, 0]}");
        node->GetComponent<INode>()->LerpSpeed = lerpSpeed;
        Step();
        return node->GetComponent<INode>();
    }

    // Each node comes to the runner, and the runner takes it.
    std::vector<Ref<INode>> Collect(int count, float lerpSpeed = 40) {
        std::vector<Ref<INode>> nodes;
        for (int i = 0; i < count; ++i) {
            // Nodes come one at a time, which makes the index in the result the place in the
            // stack: nodes[0] is taken first.
            const Ref<INode> node = Lay(lerpSpeed);
            node->Object().SetPosition(Player->Position());
            Step();
            nodes.push_back(node);
        }
        Step(2);
        return nodes;
    }

    std::vector<NodeState> States(const std::vector<Ref<INode>>& nodes) {
        std::vector<NodeState> states;
        states.reserve(nodes.size());
        for (const Ref<INode>& node : nodes)
            states.push_back(node->CurrentState());
        return states;
    }

    Ref<GameObject> Player;
    Ref<StackManager> Stack;
};

TEST_F(Stacking, TheRunnerTakesEachIdleNodeIntoItsStackWithLessLagEachTime) {
    // Laid with a follow speed of 1, the second node ends at 1 - 1 = 0 and the third at 1 - 2 =
    // -1, so each loses as much as there are nodes before it.
    const std::vector<Ref<INode>> nodes = Collect(3, 1);
    ASSERT_EQ(Stack->CollectedNodes().size(), 3u);
    // HeadNodeInStack is the node taken last, while the state IS_HEAD marks the first, which
    // becomes a child of the runner. A node's HeadNode is the one taken just before it.
    EXPECT_EQ(Stack->HeadNodeInStack, nodes[2]);
    EXPECT_EQ(nodes[0]->CurrentState(), NodeState::IS_HEAD);
    EXPECT_EQ(nodes[0]->Object().Parent(), Player);
    EXPECT_EQ(nodes[1]->Object().Layer(), ForwardStackController::k_StackNodeLayer);
    EXPECT_EQ(nodes[2]->HeadNode(), Ref<GameObject>(nodes[1]->Object()));
    // The runner's own pickup lowers the follow speed without a floor.
    EXPECT_EQ(nodes[1]->LerpSpeed, 0);
    EXPECT_EQ(nodes[2]->LerpSpeed, -1);

    // A node that a stacked node touches joins too, no slower than 1.
    const Ref<INode> stray = Lay();
    stray->Object().SetPosition(nodes[2]->Object().Position());
    Step(2);
    EXPECT_EQ(Stack->CollectedNodes().size(), 4u);
    EXPECT_EQ(stray->HeadNode(), Ref<GameObject>(nodes[2]->Object()));
    EXPECT_EQ(stray->LerpSpeed, 1);
}

TEST_F(Stacking, AnObstacleThrowsTheHitNodeAndThoseInFrontAndTheyLandFurtherOn) {
    const std::vector<Ref<INode>> nodes = Collect(5);
    // Read before the hit, because the throw moves the node and the landing is measured from here.
    const float z = nodes[2]->Object().Position().z;
    Stack->RemoveAllUptoThis(*nodes[2]);

    // Nodes 2, 3 and 4 leave, so 5 - 3 = 2 remain and nodes[1] is now the last in the stack.
    EXPECT_EQ(Stack->CollectedNodes().size(), 2u);
    EXPECT_EQ(Stack->HeadNodeInStack, nodes[1]);
    EXPECT_EQ(States(nodes), (std::vector{NodeState::IS_HEAD, NodeState::MOVE, NodeState::HIT_DEBUFF,
                                          NodeState::HIT_DEBUFF, NodeState::HIT_DEBUFF}));
    EXPECT_FALSE(nodes[2]->AvaiableForPickup());

    Run(1);
    EXPECT_EQ(nodes[2]->CurrentState(), NodeState::IDLE);
    EXPECT_TRUE(nodes[2]->AvaiableForPickup());
    EXPECT_GE(nodes[2]->Object().Position().z - z, 20);
    EXPECT_LE(nodes[2]->Object().Position().z - z, 24);
}

TEST_F(Stacking, AHitOnTheFirstNodeEmptiesTheStackAndAKillerDestroysWhatItTakes) {
    std::vector<Ref<INode>> nodes = Collect(3);
    // Takes nodes 1 and 2. Their references turn false once the objects are destroyed, which is
    // checked after a step.
    Stack->KillUptoThis(*nodes[1]);
    Step();
    EXPECT_FALSE(nodes[1]);
    EXPECT_FALSE(nodes[2]);
    EXPECT_EQ(Stack->HeadNodeInStack, nodes[0]);

    Stack->RemoveAllUptoThis(*nodes[0]);
    EXPECT_TRUE(Stack->CollectedNodes().empty());
    EXPECT_FALSE(Stack->HeadNodeInStack);
}

TEST_F(Stacking, RemovingANodeThatIsNotThereOrFromAnEmptyStackTakesNothing) {
    const Ref<INode> loose = Lay();
    Stack->RemoveAllUptoThis(*loose);
    Stack->KillUptoThis(*loose);
    Stack->SnatchNode(*loose);
    Stack->SnatchLastNode();
    Stack->RemoveFromStack(*loose, 0);
    EXPECT_TRUE(loose);
    EXPECT_EQ(loose->CurrentState(), NodeState::IDLE);

    const std::vector<Ref<INode>> nodes = Collect(2);
    // A node from outside must not empty a filled stack: 2 nodes stay 2.
    Stack->RemoveAllUptoThis(*loose);
    EXPECT_EQ(Stack->CollectedNodes().size(), 2u);
    // This call takes the stack from 2 nodes to 1 and the next from 1 to 0. Both are then repeated
    // on the empty stack.
    Stack->SnatchLastNode();
    Stack->RemoveFromStack(*nodes[0], 0);
    EXPECT_TRUE(Stack->CollectedNodes().empty());
    Stack->SnatchLastNode();
    Stack->RemoveFromStack(*nodes[0], 0);
    EXPECT_TRUE(Stack->CollectedNodes().empty());
}

// A level controller with a straight level of 100 along +Z, and a runner on it.
class Running : public Testing::SdkTest {
protected:
    Running() {
        AddFile("test/config.yaml", "NeedNavmeshInLevelGeneration: false");
        // The ground box is 2 high with its centre at y = -1, so its top lies at y = 0, level with
        // the spline. Centre 50 and length 100 make it cover z from 0 to 100. Its layer, 24, is
        // the one the runner's m_GoundLayer names.
        AddFile("test/piece.yaml", R"(
components:
  Spline: {points: [[0, 0, 0], [0, 0, 100]], type: Linear}
  HCLevelObject: {m_GameConfig: test/config, m_Spline: .}
children:
  - {name: Ground, layer: 24, components: {BoxTrigger: {size: [20, 2, 100], center: [0, -1, 50]}}}
)");
        AddFile("test/level.yaml",
                "{type: HCLevelConfig, LevelObjectConfigurations: [{LevelObject: \"template:test/piece\"}]}");
    }

    Ref<RunnerPlayerController> StartRunner(float speed) {
        // The controller names test/level, which names test/piece, which holds the spline, so all
        // three files have to be added before this.
        LoadScene(R"(
objects:
  - components: {HCController: {m_GameConfig: test/config, m_LevelConfigs: [test/level], m_ScenesToHandleLoad: [test/scene1, test/scene2]}}
  - name: Player
    components:
      Rigidbody: {kinematic: true, gravity: 40}
      RunnerPlayerController: {m_RB: ., MoveSpeed: )" +
                  std::to_string(speed) + R"(, JumpForce: 30000, m_GoundLayer: [24]}
)");
        Step();
        return Scenes::Get().FindFirst<RunnerPlayerController>();
    }
};

TEST_F(Running, TheRunnerRidesTheLevelSplineForwardWhateverTheSignOfItsSpeed) {
    for (const float speed : {10.0f, -10.0f}) {
        SCOPED_TRACE(speed);
        const Ref<RunnerPlayerController> runner = StartRunner(speed);
        EXPECT_TRUE(runner->CurrentState().Is<RunnerPlayerMove>());
        EXPECT_TRUE(runner->RB()->IsKinematic());
        Run(2);
        // 2 seconds at 10 give 20, for -10 as well, since only the size of the speed counts.
        EXPECT_NEAR(runner->Object().Position().z, 20, 0.7);
        // Removes this round's controller so that the next StartRunner does not meet it.
        TovakSDK::Instance()->GetGameController<HCController>()->Object().DestroyNow();
    }
}

TEST_F(Running, AJumpFliesAtLeastItsScanTimeAndLandsBackOnTheSpline) {
    const Ref<RunnerPlayerController> runner = StartRunner(10);
    Run(1);
    runner->Jump();
    // The state changes within Jump itself; one step later the runner is scanning and its body is
    // no longer kinematic, so physics carries the flight.
    EXPECT_TRUE(runner->CurrentState().Is<RunnerPlayerJumpForward>());
    Step();
    EXPECT_TRUE(runner->CurrentState().Is<RunnerPlayerIdleScan>());
    EXPECT_FALSE(runner->RB()->IsKinematic());
    Run(0.2);
    EXPECT_GT(runner->Object().Position().y, 1);

    // A second pad in the air pushes again, and the flight lasts at least the scan time from then on.
    runner->Jump();
    EXPECT_TRUE(runner->CurrentState().Is<RunnerPlayerJumpForward>());
    Step();
    // Taken after the second push, so the time before it does not count towards the scan time.
    const double pushed = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return runner->CurrentState().Is<RunnerPlayerMove>(); }, 5));
    EXPECT_GT(Time::Now() - pushed, runner->IdleScanGroundAfter);
    EXPECT_NEAR(runner->Object().Position().x, 0, 1e-3);
    EXPECT_NEAR(runner->Object().Position().y, 0, 1e-3);
}

TEST_F(Running, ARunnerWithoutALevelSaysSoAndStaysPut) {
    // Declared before the spawn so that the message is already expected when it comes. No
    // controller is spawned, hence no spline.
    Testing::ExpectedError error("no level spline");
    Spawn("components: {Rigidbody: {kinematic: true}, RunnerPlayerController: {m_RB: .}}");
    Run(0.5);
    EXPECT_EQ(Scenes::Get().FindFirst<RunnerPlayerController>()->Object().Position(), Vec3(0));
}

class Fingers : public Testing::SdkTest {
protected:
    // The step after queuing lets the handlers take in each event before the next one or a check.
    void Touch(PointerEvent::Kind kind, Vec2 at) {
        Input::Get().Queue({kind, 0, at});
        Step();
    }
};

TEST_F(Fingers, TheHandlersFollowTheLastFingerAndAnswerNothingBeforeOne) {
    const Ref<GameObject> rig = Spawn(R"(
canvas: {}
components: {LeanBasedInputHandler: , JoystickBasedInputHandler: {m_JoyStick: Stick}}
children:
  - {name: Stick, rect: {anchor: bottom-left, size: 400, pos: [100, 100]}, components: {Joystick: {knob: Knob}}, children: [{name: Knob, rect: 120}]}
)");
    const Ref<LeanBasedInputHandler> finger = rig->GetComponent<LeanBasedInputHandler>();
    const Ref<JoystickBasedInputHandler> stick = rig->GetComponent<JoystickBasedInputHandler>();
    EXPECT_FALSE(finger->IsFingerDown());
    EXPECT_EQ(finger->ScaledDelta(), Vec3(0));
    EXPECT_EQ(finger->SwipeScaledDelta(), Vec3(0));
    EXPECT_EQ(stick->ScaledDelta(), Vec3(0));

    // The stick's middle is at (300, 300) from the bottom left; pulled to its rim and beyond, it reads a full right.
    Touch(PointerEvent::Kind::Down, {300, 300});
    // The stick is 400 wide, so its rim is 200 from the middle. This pull of 700 - 300 = 400 goes
    // past it: the stick stops at 1, while the finger handler's swipe reads the full 400.
    Touch(PointerEvent::Kind::Move, {700, 300});
    EXPECT_TRUE(stick->IsFingerDown());
    EXPECT_NEAR(stick->ScaledDelta().x, 1, 1e-4);
    EXPECT_EQ(stick->ScaledDelta().y, 0);
    EXPECT_EQ(stick->SwipeScaledDelta(), stick->ScaledDelta());
    EXPECT_EQ(finger->SwipeScaledDelta(), Vec3(400, 0, 0));
    EXPECT_EQ(finger->ScaledDelta().z, 0);

    Touch(PointerEvent::Kind::Up, {700, 300});
    EXPECT_FALSE(finger->IsFingerDown());
    // Lifting the finger keeps the last swipe but sets the stick back to zero.
    EXPECT_EQ(finger->SwipeScaledDelta(), Vec3(400, 0, 0));
    EXPECT_EQ(stick->ScaledDelta(), Vec3(0));
}

TEST_F(Fingers, TheTutorialHandShowsWhileAFingerIsDownAndStaysWithinItsRange) {
    const Ref<GameObject> slider = Spawn(R"(
canvas: {}
components: {HandSliderUI: {m_TrackerParent: Track, m_Hand: Track/Hand}}
children: [{name: Track, active: false, children: [{name: Hand, rect: 100}]}]
)");
    const Ref<GameObject> track = slider->Find("Track");
    const Ref<GameObject> hand = slider->Find("Track/Hand");
    Touch(PointerEvent::Kind::Down, {500, 500});
    EXPECT_TRUE(track->IsActive());
    // The finger ends at 500 + 1500 = 2000, far past the range, and the hand stops at 400. The
    // jump to -2000 tests the other end.
    for (int i = 1; i <= 5; ++i)
        Touch(PointerEvent::Kind::Move, {500.0f + 300 * i, 500});
    EXPECT_EQ(hand->LocalPosition().x, 400);
    Touch(PointerEvent::Kind::Move, {-2000, 500});
    EXPECT_EQ(hand->LocalPosition().x, -400);
    Touch(PointerEvent::Kind::Up, {-2000, 500});
    EXPECT_FALSE(track->IsActive());
}

} // namespace
