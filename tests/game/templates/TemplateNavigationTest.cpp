/*
 * Drives the navigation side of the level templates through scenes written as inline YAML: a
 * level's ground is put down and taken away, an agent reports its arrival, and a movement handler
 * follows its input. The fixture adds two floors and a level config for each, and the tests ask
 * the shared NavSystem which floor is present at a given point. Most tests first lay down a floor
 * by hand or spawn one, then load a scene or advance time, then query. Handles tell one placement
 * of a floor from the next, which a point query cannot do.
 */
#include "engine/content/Content.h"
#include "engine/nav/NavAgent.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/templates/business/MovementAgents.h"
#include "game/templates/input/IInputHandler.h"
#include "game/templates/input/IMovementHandler.h"
#include "game/templates/levels/GameLevelManager.h"
#include "game/templates/levels/HCController.h"
#include "game/ui/dormant/InertPieces.h"
#include "support/SdkTest.h"

using namespace Tovak;

namespace {

// An input handler that reads what the test sets.
class SetDirection : public IInputHandler {
public:
    // Both delta readings return this one value, so a handler behaves the same whichever of them
    // it reads. A test changes it between calls to steer.
    Vec3 Direction;

    bool IsFingerDown() const override { return true; }
    Vec3 SwipeScaledDelta() const override { return Direction; }
    Vec3 ScaledDelta() const override { return Direction; }
};
// Registration lets the scene text name this class as a component, which is how the movement test
// puts it on the walker.
REGISTER_CLASS(SetDirection);

// Two grounds that lie far apart, and levels on each.
class TemplateNavigation : public Testing::SdkTest {
protected:
    // The floor centres lie 200 units apart, so a query at one centre does not find the other
    // floor. The level configs name a floor by its bare file name, west or east, without the nav
    // folder.
    TemplateNavigation() {
        AddFile("nav/west.yaml", "floors: [{box: {center: [-100, 0], size: [40, 40]}}]");
        AddFile("nav/east.yaml", "floors: [{box: {center: [100, 0], size: [40, 40]}}]");
        AddFile("test/config.yaml", "NeedSplinesInLevelGeneration: false\nObjectDB: []");
        AddFile("test/west-level.yaml", "type: HCLevelConfig\nNavMeshData: west\nLevelObjectConfigurations: []");
        AddFile("test/east-level.yaml", "type: HCLevelConfig\nNavMeshData: east\nLevelObjectConfigurations: []");
    }

    // Asks for the nearest ground rather than an exact hit, so an empty result means that no floor
    // lies close enough to the point.
    static bool IsGround(Vec3 point) { return NavSystem::Get().NearestPoint(point).has_value(); }
};

TEST_F(TemplateNavigation, TheControllerPutsTheSavedLevelsGroundInPlaceOfEveryOtherAndTakesItAway) {
    NavSystem::Get().Add(*Content::Get().Load<NavMeshData>("east"));
    // The payload must be stored before the scene loads, as the controller picks its ground during
    // that load. The 2 selects the second of the two level configs, which is the west one.
    TovakSDK::DB->SetPayload(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, HCController::Payload{2});
    // The override level is built, but the ground is chosen from the saved level before the override applies.
    LoadScene("objects: [{components: {HCControllerWithNavmesh: {m_GameConfig: test/config, m_LevelConfigs: "
              "[test/east-level, test/west-level], m_ScenesToHandleLoad: [test/scene1, test/scene2], "
              "m_OverrideLevelConfig: test/east-level}}}]");
    const Ref<HCControllerWithNavmesh> controller = TovakSDK::Instance()->GetGameController<HCControllerWithNavmesh>();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(IsGround({-100, 0, 0}));
    EXPECT_FALSE(IsGround({100, 0, 0}));
    // The next scene lays the same west floor again, so a point query would give the same answer
    // before and after. Only the handle shows that the first placement is gone and a new one
    // exists.
    const NavMeshHandle first = controller->NavMeshDataInstance();
    EXPECT_TRUE(NavSystem::Get().Contains(first));

    // The next scene's build puts the same ground down anew.
    LoadScene("objects: []");
    EXPECT_FALSE(NavSystem::Get().Contains(first));
    EXPECT_TRUE(NavSystem::Get().Contains(controller->NavMeshDataInstance()));
    EXPECT_TRUE(IsGround({-100, 0, 0}));

    controller->Object().DestroyNow();
    EXPECT_TRUE(NavSystem::Get().IsEmpty());
}

TEST_F(TemplateNavigation, TheLevelManagerPutsEachLevelsGroundInPlaceOfEveryOther) {
    AddFile("test/list.yaml", "Levels: [test/west-level, test/east-level]");
    NavSystem::Get().Add(*Content::Get().Load<NavMeshData>("east"));
    const Ref<GameLevelManager> manager =
        Spawn("components: {GameLevelManager: {m_GameConfig: test/config, m_LevelListSO: test/list, "
              "m_ScenesToHandleLoad: [test/scene1, test/scene2]}}")
            ->GetComponent<GameLevelManager>();
    // Without this the LoadScene calls below would destroy the manager along with its scene, and
    // it has to live through two levels.
    manager->Object().KeepAcrossScenes();
    manager->Init();

    LoadScene("objects: []");
    Run(1.1);
    EXPECT_TRUE(IsGround({-100, 0, 0}));
    EXPECT_FALSE(IsGround({100, 0, 0}));
    const NavMeshHandle first = manager->NavMeshDataInstance();
    EXPECT_TRUE(NavSystem::Get().Contains(first));

    // The next level takes the first one's ground away with every other.
    manager->CompleteLevel(true, 0, {manager, [] {}});
    LoadScene("objects: []");
    Run(1.1);
    EXPECT_FALSE(NavSystem::Get().Contains(first));
    EXPECT_TRUE(IsGround({100, 0, 0}));
    EXPECT_FALSE(IsGround({-100, 0, 0}));
}

TEST_F(TemplateNavigation, WithoutNavigationInTheObjectDatabaseTheGroundIsLeftAlone) {
    // Replaces the config the fixture added under the same path. The other tests leave the navmesh
    // key out and still get their ground, so only an explicit false turns it off.
    AddFile("test/config.yaml",
            "NeedSplinesInLevelGeneration: false\nNeedNavmeshInLevelGeneration: false\nObjectDB: []");
    NavSystem::Get().Add(*Content::Get().Load<NavMeshData>("east"));
    LoadScene("objects: [{components: {HCControllerWithNavmesh: {m_GameConfig: test/config, m_LevelConfigs: "
              "[test/west-level], m_ScenesToHandleLoad: [test/scene1]}}}]");
    EXPECT_TRUE(IsGround({100, 0, 0}));
    EXPECT_FALSE(IsGround({-100, 0, 0}));
}

TEST_F(TemplateNavigation, TheNavigationAgentArrivesOnceAndSaysSoOnlyWhileEnabled) {
    Spawn("{name: Ground, components: {NavMeshSurface: {data: west}}}");
    const Ref<GameObject> walker = Spawn("{name: Walker, at: [-110, 0, 0], components: {NavAgent: {speed: 4}, "
                                         "NavMeshAgent: {m_NavMeshAgent: ., m_MinimumReachedDistance: 1}}}");
    const Ref<NavAgent> agent = walker->GetComponent<NavAgent>();
    const Ref<NavMeshAgent> mover = walker->GetComponent<NavMeshAgent>();
    Step();
    // The walk is 15 units long at speed 4. Half a second covers at most 2 of them, far from the
    // reached distance of 1, while the 8 seconds further down are more than the whole walk takes.
    mover->SetDestination({Vec3(-95, 0, 0)});
    mover->HandleDestinationCheck();
    Run(0.5);
    mover->HandleDestinationCheck();
    mover->EnableAgent();
    EXPECT_FALSE(mover->HasReachedDestination());
    EXPECT_FALSE(NavigationUtility::HasAgentReachedDestination(*agent));

    // Disabling silences the report, not the walk: the agent itself arrives while the mover still
    // says no. Enabling it again is enough to bring the arrival out, with no further destination
    // check in between.
    mover->DisableAgent();
    Run(8);
    mover->HandleDestinationCheck();
    EXPECT_FALSE(mover->HasReachedDestination());
    EXPECT_TRUE(NavigationUtility::HasAgentReachedDestination(*agent));
    mover->EnableAgent();
    EXPECT_TRUE(mover->HasReachedDestination());

    // A new destination clears the arrival until the agent gets there.
    mover->SetDestination({Vec3(-110, 0, 0)});
    Step();
    mover->HandleDestinationCheck();
    EXPECT_FALSE(mover->HasReachedDestination());
}

TEST_F(TemplateNavigation, TheMovementHandlerWalksAndTurnsTheAgentTheWayTheInputPoints) {
    Spawn("{name: Ground, components: {NavMeshSurface: {data: west}}}");
    const Ref<GameObject> walker =
        Spawn("{name: Walker, at: [-100, 0, 0], components: {NavAgent: {}, SetDirection: {}, "
              "NavmeshBasedMovementHandler: {m_InputHandler: ., m_Agent: ., m_RotationSpeed: 90, m_MoveSpeed: 10}}}");
    const Ref<NavmeshBasedMovementHandler> handler = walker->GetComponent<NavmeshBasedMovementHandler>();
    const Ref<SetDirection> input = walker->GetComponent<SetDirection>();
    Step();
    // Read after the first Step, so that anything that frame does to the walker's placement is not
    // counted as movement.
    const Vec3 start = walker->Position();
    const Quat facing = walker->Rotation();

    // No deflection neither moves nor turns it.
    handler->Move();
    handler->Rotate();
    EXPECT_EQ(walker->Position(), start);
    EXPECT_EQ(walker->Rotation(), facing);
    EXPECT_EQ(handler->CurrentSpeed(), 0);

    // To the right: it moves by the deflection, the frame and its speed, and turns by no more than its rate allows.
    input->Direction = {2, 0, 0};
    EXPECT_EQ(handler->CurrentSpeed(), 2);
    handler->Move();
    handler->Rotate();
    // Move and Rotate are called by hand once within the same frame, so each applies one frame's
    // worth. With a frame of 1/60 second that is 2 * 10 / 60, about 0.33 units, and a turn of 90 /
    // 60 = 1.5 degrees.
    const float frame = Time::Delta();
    EXPECT_NEAR(walker->Position().x - start.x, 2 * frame * 10, 1e-3f);
    EXPECT_NEAR(AngleBetween(facing, walker->Rotation()), 90 * frame, 1e-2f);

    // Just the agent's target is checked here, not the walk. The tolerance leaves room for the
    // point being fitted to the ground.
    handler->MoveToDestination({-90, 0, 0});
    EXPECT_NEAR(walker->GetComponent<NavAgent>()->Destination().x, -90, 0.1f);
}

} // namespace
