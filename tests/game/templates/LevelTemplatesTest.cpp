/*
 * Builds levels out of small spline pieces and checks the two classes that choose which level to
 * play, GameLevelManager and HCController, along with the cheat menu that can override the choice.
 * Both take a saved level number, turn it into a level config and build an object called Level
 * under which the pieces hang. The level manager does so a second after a listed scene loads, the
 * controller during the load itself. Level n has n pieces, so counting the children of Level tells
 * which one was built.
 */
#include "engine/content/Content.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/config/GameConfig.h"
#include "game/sdk/events/EventLogger.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/time/TimeManager.h"
#include "game/templates/levels/CheatMenuUI.h"
#include "game/templates/levels/GameLevelManager.h"
#include "game/templates/levels/HCController.h"
#include "game/templates/levels/HCLevelConfig.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "support/SdkTest.h"

using namespace Tovak;
using testing::ElementsAre;

namespace {

// Pieces 10 long along +Z, each with a marker at its middle, and levels of one, two and three of them.
class LevelTemplates : public Testing::SdkTest {
protected:
    // The piece positions are 30 apart in X while the pieces are 10 long in Z. The path layout
    // ignores these positions, and the mismatch makes it plain when one of them is used after all.
    LevelTemplates() {
        AddFile("test/marker.yaml", "name: Marker");
        AddFile("test/path-config.yaml", "ObjectDB: [{ObjectKey: marker, Prefab: \"template:test/marker\"}]");
        AddFile("test/free-config.yaml", R"(
NeedSplinesInLevelGeneration: false
ObjectDB: [{ObjectKey: marker, Prefab: "template:test/marker"}]
)");
        AddFile("test/piece.yaml", R"(
name: Piece
components:
  Spline: {points: [[0, 0, 0], [0, 0, 5], [0, 0, 10]], type: Linear}
  HCLevelObject:
    m_GameConfig: test/path-config
    m_Spline: .
    m_OnPathObjects: [{ObjectKey: marker, PositionOnSpline: 0.5}]
    m_ObjectsToInstantiate: [{ObjectKey: marker, PositionOffset: [0, 2, 0]}]
)");
        for (int count = 1; count <= 3; ++count) {
            std::string pieces;
            for (int i = 0; i < count; ++i)
                pieces +=
                    "  - {LevelObject: \"template:test/piece\", Position: [" + std::to_string(i * 30) + ", 0, 0]}\n";
            AddFile("test/level" + std::to_string(count) + ".yaml",
                    "type: HCLevelConfig\nLevelObjectConfigurations:\n" + pieces);
        }
        AddFile("test/list.yaml", "Levels: [test/level1, test/level2, test/level3]");
    }

    static Ref<GameObject> Level() { return Scenes::Get().Find("Level"); }

    // Returns -1 when there is no level, so that a missing level cannot be taken for one without
    // pieces.
    static int Pieces() {
        const Ref<GameObject> level = Level();
        return level ? level->ChildCount() : -1;
    }

    // A level manager as the SDK object would start it, kept across scenes.
    Ref<GameLevelManager> StartLevelManager(const std::string& fields) {
        const Ref<GameLevelManager> manager =
            Spawn("components: {GameLevelManager: {m_GameConfig: test/path-config, " + fields + "}}")
                ->GetComponent<GameLevelManager>();
        // Without this the next LoadScene would remove the manager along with the rest of the
        // scene, and the tests need it to react to that load.
        manager->Object().KeepAcrossScenes();
        manager->Init();
        return manager;
    }
};

// Numbers up to the length of the list play their own place; later ones cycle through the part
// from LoopFrom to the end. With 10 levels from 4 that part is 7 long, so number 18 gives 4 + (18
// - 4) % 7 = 4. The results are places counted from 1, and 0 means that there is none.
TEST(LevelLoop, ALevelNumberPlaysItsPlaceInAListThatRepeatsFromSomeLevelOn) {
    const struct {
        int Count, LoopFrom;
        std::vector<int> Positions; // of the level numbers 1, 2, 3, ...
    } cases[] = {
        {3, 2, {1, 2, 3, 2, 3, 2, 3}},
        {10, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 5, 6, 7, 8, 9, 10, 4}},
        {3, 3, {1, 2, 3, 3, 3}},
        // A start beyond the list, or before it, is its nearer end.
        {3, 9, {1, 2, 3, 3, 3}},
        {3, 0, {1, 2, 3, 1, 2, 3, 1}},
        {1, 1, {1, 1, 1}},
        // An empty list has no place for any level.
        {0, 4, {0, 0}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.Count << " levels from " << expected.LoopFrom);
        std::vector<int> positions;
        // The length of the expected list decides how many level numbers are tried, so a case is
        // extended simply by adding results to it.
        for (int number = 1; number <= std::ssize(expected.Positions); ++number)
            positions.push_back(Constants::GetLoopingNumber(number, expected.Count, expected.LoopFrom));
        EXPECT_EQ(positions, expected.Positions);
    }
}

TEST_F(LevelTemplates, ThePathLayoutChainsEachPieceOntoTheEndOfTheOneBefore) {
    const Ref<GameConfig> config = Content::Get().Load<GameConfig>("test/path-config");
    // The config is initialised by hand here, before the build looks up the marker in its
    // ObjectDB.
    config->Init();
    const Ref<GameObject> root = Content::Get().Load<HCLevelConfig>("test/level3")->_BuildLevel(config);

    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_EQ(root->Child(0).Position(), Vec3(0, 0, 0)); // where its template puts it
    // The piece before it ends at Z 10, so this one starts there, and the X of 30 in its
    // configuration has no effect.
    EXPECT_EQ(root->Child(1).Position(), Vec3(0, 0, 10));
    EXPECT_EQ(root->Child(2).Position(), Vec3(0, 0, 20));
    // Each piece has its marker half way along its own spline, and none of the free ones.
    EXPECT_EQ(root->Child(0).ChildCount(), 1);
    EXPECT_EQ(root->Child(0).Find("Marker")->Position(), Vec3(0, 0, 5));

    const Ref<Engine::Spline> path = root->GetComponent<Engine::Spline>();
    ASSERT_TRUE(path);
    // Three pieces with three points each give 9. The points at a joint are kept from both pieces,
    // so the end of one and the start of the next coincide.
    EXPECT_EQ(path->PointCount(), 9);
    EXPECT_EQ(path->Point(8), Vec3(0, 0, 30));

    // A second build replaces the first.
    Content::Get().Load<HCLevelConfig>("test/level1")->_BuildLevel(config);
    // The reference turns false because building again destroyed the earlier Level object. Nothing
    // may hold on to a root across builds.
    EXPECT_FALSE(root);
    EXPECT_EQ(Pieces(), 1);
}

// With splines switched off in the config, position, rotation and scale come from each entry, and
// a piece needs no spline of its own.
TEST_F(LevelTemplates, TheFreeLayoutPutsEachPieceWhereItIsToldWithItsOwnDecorations) {
    AddFile("test/free-piece.yaml", R"(
components:
  HCLevelObject: {m_GameConfig: test/free-config, m_ObjectsToInstantiate: [{ObjectKey: marker, PositionOffset: [0, 2, 0]}]}
)");
    AddFile("test/free.yaml", R"(
type: HCLevelConfig
LevelObjectConfigurations:
  - {LevelObject: "template:test/free-piece", Position: [5, 0, 0], Rotation: [0, 90, 0], Scale: 2}
  - {LevelObject: "template:test/free-piece", Position: [0, 0, 7]}
)");
    const Ref<GameConfig> config = Content::Get().Load<GameConfig>("test/free-config");
    config->Init();
    const Ref<GameObject> root = Content::Get().Load<HCLevelConfig>("test/free")->_BuildLevel(config);
    ASSERT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(root->Child(0).Position(), Vec3(5, 0, 0));
    EXPECT_EQ(root->Child(0).LocalScale(), Vec3(2));
    // The marker's offset of 2 upwards is doubled by the scale to 4, and the turn around the
    // vertical axis leaves it alone, which gives (5, 4, 0). The tolerance allows for rounding in
    // the rotation.
    EXPECT_NEAR(glm::distance(root->Child(0).Find("Marker")->Position(), Vec3(5, 4, 0)), 0, 1e-4);
    EXPECT_EQ(root->Child(1).Position(), Vec3(0, 0, 7));
    // The root gets a joined path only in the spline layout, so code that works with both layouts
    // must expect none here.
    EXPECT_FALSE(root->GetComponent<Engine::Spline>());
}

// No manager is spawned: the step of 0.02 has to hold from the start. The time scale multiplies
// it, so 0.5 gives 0.01, and a reset brings back 0.02.
TEST_F(LevelTemplates, TheLevelManagersPhysicsStepIsThereBeforeAnyManagerAndTimeScalesIt) {
    EXPECT_FLOAT_EQ(GameLevelManager::FixedUpdateTimeStep, 0.02f);
    TimeManager::SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.01f);
    TimeManager::ResetTime();
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
}

TEST_F(LevelTemplates, TheManagerStartsWithThePlainRefreshRateAndCountsWinsAndLosses) {
    auto& device = dynamic_cast<Platform::ScriptedDevice&>(World().Host().GetDevice());
    // Set before the manager starts, because the target frame rate is expected as soon as Init has
    // run.
    device.DisplayRate = 30;
    const Ref<GameLevelManager> manager = StartLevelManager("m_LevelListSO: test/list");
    EXPECT_EQ(device.TargetFrameRate(), 30);
    EXPECT_TRUE(device.IsKeptAwake);
    EXPECT_EQ(manager->CurrentLevelNumber(), 1);
    EXPECT_EQ(manager->AttemptNumber(), 1);

    manager->SetCurrencyCollectedInLevel(7);
    EXPECT_EQ(manager->CurrencyCollectedInLevel(), 100);

    int calls = 0;
    // A loss counts as another attempt at the same level and does not run the callback; a win
    // moves to the next number and runs it.
    manager->CompleteLevel(false, 5, {manager, [&] { ++calls; }});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(manager->AttemptNumber(), 2);
    manager->CompleteLevel(true, 5, {manager, [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->CurrentLevelNumber(), 2);
    const auto saved = TovakSDK::DB->GetPayload<GameLevelManager::Payload>(GameLevelManager::DB_KEY);
    EXPECT_EQ(saved.CurrentLevelNumber, 2);
    // The win leaves the attempt count in the record at the 2 that the loss had made it.
    EXPECT_EQ(saved.AtteptNumber, 2);
    // The current number is 2 by now, so the next level is the third in the list.
    EXPECT_EQ(manager->NextLevelConfig(), Content::Get().Load<HCLevelConfig>("test/level3"));
}

TEST_F(LevelTemplates, AListedSceneBuildsItsLevelASecondLaterAndAnnouncesIt) {
    // Stored before the manager starts, so that it begins at level 5.
    TovakSDK::DB->SetPayload(GameLevelManager::DB_KEY, GameLevelManager::Payload{5, 1});
    const Ref<GameLevelManager> manager =
        StartLevelManager("m_LevelListSO: test/list, m_LevelsToLoopFrom: 2, m_ScenesToHandleLoad: [test/scene2]");
    std::vector<std::string> announced;
    // Listens through a member function instead of a lambda. The cast demands exactly a
    // Ref<HCLevelConfig> and throws for any other payload, so the type that the event carries is
    // checked as well.
    struct Listener : Tracked {
        std::vector<std::string>* Heard;
        void OnLevelLoaded(const std::any& data) { Heard->push_back(std::any_cast<Ref<HCLevelConfig>>(data)->Name()); }
    } listener;
    listener.Heard = &announced;
    TovakSDK::EventManager->StartListening(Bindings::Events::OnLevelLoaded, &listener, &Listener::OnLevelLoaded);

    // An unlisted scene builds nothing, but reads the record again.
    TovakSDK::DB->SetPayload(GameLevelManager::DB_KEY, GameLevelManager::Payload{6, 1});
    // Scenes are named test/scene1, test/scene2 and so on in the order of loading. Only the second
    // is listed, so this first one must not build anything.
    LoadScene("objects: []");
    Run(2);
    EXPECT_FALSE(Level());
    EXPECT_EQ(manager->CurrentLevelNumber(), 6);

    LoadScene("objects: []");
    // Together with the next run this brackets the delay of one second: nothing at 0.9, the level
    // at 1.1.
    Run(0.9);
    EXPECT_FALSE(Level());
    // The number stays 6 while the index is the place in the list, here 2. The built level
    // therefore has two pieces.
    Run(0.2);
    // Level 6 of three that repeat from the second: 1, 2, 3, 2, 3, 2.
    EXPECT_EQ(manager->CurrentLevelIndex(), 2);
    EXPECT_EQ(Pieces(), 2);
    EXPECT_THAT(announced, ElementsAre("level2"));
    EXPECT_EQ(TovakSDK::Instance()->Controller.As<GameLevelManager>(), manager);
}

TEST_F(LevelTemplates, AnEmptyLevelListIsReportedAndBuildsNothing) {
    AddFile("test/empty.yaml", "Levels: []");
    StartLevelManager("m_LevelListSO: test/empty, m_ScenesToHandleLoad: [test/scene1]");
    // Announced before the load, so that the error is already expected when the manager reports
    // it. The run of 1.5 seconds then passes the moment at which a level would have been built.
    Testing::ExpectedError error("level list is empty");
    LoadScene("objects: []");
    Run(1.5);
    EXPECT_FALSE(Level());
}

TEST_F(LevelTemplates, TheControllerBuildsTheSavedLevelAfterAnnouncingAndKeepsItsSpline) {
    // The saved number 2 selects test/level2, whose two pieces of three points each explain the 6
    // points of LevelSpline.
    TovakSDK::DB->SetPayload(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, HCController::Payload{2});
    LoadScene("objects: [{components: {HCController: {m_GameConfig: test/path-config, m_LevelConfigs: [test/level1, "
              "test/level2, test/level3], m_ScenesToHandleLoad: [test/scene1, test/scene2]}}}]");
    const Ref<HCController> controller = TovakSDK::Instance()->GetGameController<HCController>();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->CurrentLevelNumber(), 2);
    // No time passes between the load and this check, unlike with the level manager, which waits a
    // second.
    EXPECT_EQ(Pieces(), 2);
    ASSERT_TRUE(controller->LevelSpline);
    EXPECT_EQ(controller->LevelSpline->PointCount(), 6);

    // A loss changes nothing; a win saves the next number, and the same controller builds it in the next scene.
    int calls = 0;
    controller->CompleteLevel(false, 40, {controller, [&] { ++calls; }});
    EXPECT_EQ(calls, 0);
    controller->CompleteLevel(true, 40, {controller, [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(controller->CurrencyCollectedInLevel(), 40);
    // This scene brings an HCController of its own, without any levels. The first one stays in
    // charge and uses its own list, which is why three pieces appear.
    LoadScene("objects: [{components: {HCController: {m_GameConfig: test/path-config}}}]");
    EXPECT_EQ(TovakSDK::Instance()->GetGameController<HCController>(), controller);
    EXPECT_EQ(controller->CurrentLevelNumber(), 3);
    EXPECT_EQ(Pieces(), 3);
    // The controller keeps its levels in its own list and offers no level list asset, so the call
    // throws.
    EXPECT_THROW(controller->GetLevelListSO(), std::logic_error);
}

// Both overrides choose what is built, with the config ahead of the number. When a config is set,
// the number 3 is not even taken over and the level number stays 1.
TEST_F(LevelTemplates, AnOverrideLevelWinsOverAnOverrideNumberWhichStaysInMemory) {
    LoadScene("objects: [{components: {HCController: {m_GameConfig: test/path-config, m_LevelConfigs: [test/level1, "
              "test/level2, test/level3], m_ScenesToHandleLoad: [test/scene1], m_OverrideLevelIndex: 3, "
              "m_OverrideLevelConfig: test/level1}}}]");
    const Ref<HCController> controller = TovakSDK::Instance()->GetGameController<HCController>();
    EXPECT_EQ(controller->CurrentLevelNumber(), 1);
    EXPECT_EQ(Pieces(), 1);
    // The controller survives scene loads, so it has to be destroyed here; otherwise it would stay
    // in charge and the settings of the next scene would not count.
    controller->Object().DestroyNow();

    LoadScene("objects: [{components: {HCController: {m_GameConfig: test/path-config, m_LevelConfigs: [test/level1, "
              "test/level2, test/level3], m_ScenesToHandleLoad: [test/scene2], m_OverrideLevelIndex: 3}}}]");
    const Ref<HCController> second = TovakSDK::Instance()->GetGameController<HCController>();
    EXPECT_EQ(second->CurrentLevelNumber(), 3);
    EXPECT_EQ(Pieces(), 3);
    // The override number lives in memory only. The first write comes with a win, which saves 3 +
    // 1 = 4.
    EXPECT_FALSE(TovakSDK::DB->HasKey(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY));
    // The callback may be left empty, even for a win, which would otherwise call it.
    second->CompleteLevel(true, 0, {});
    EXPECT_EQ(TovakSDK::DB->GetPayload<HCController::Payload>(HCController::DEFAULT_HC_CONTROLLER_PAYLOAD_KEY)
                  .CurrentLevelNumber,
              4);
}

// The noted name decides only what is built. The level number stays at 1, so playing a level this
// way does not change the player's progress.
TEST_F(LevelTemplates, TheControllerPlaysTheLevelThatTheCheatMenuNoted) {
    const std::string scene =
        "objects: [{components: {HCController: {m_GameConfig: test/path-config, m_LevelConfigs: "
        "[test/level1, test/level2, test/level3], m_ScenesToHandleLoad: [test/scene1, test/scene2]}}}]";
    Helper::Preferences().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "level3");
    LoadScene(scene);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(TovakSDK::Instance()->GetGameController<HCController>()->CurrentLevelNumber(), 1);

    // A name that none of its levels has leaves the saved one.
    Helper::Preferences().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "gone");
    LoadScene(scene);
    EXPECT_EQ(Pieces(), 1);
}

TEST_F(LevelTemplates, TheCheatMenuSelectsTheStoredLevelAndStoresAChosenOne) {
    // The levels that come with the game, and one that is no level.
    AddFile("Tovak/Levels/notes.yaml", "Text: not a level");
    const auto open = [&] {
        return Spawn(R"(
components: {CheatMenuUI: {m_EventLogger: Message, m_LevelDropdown: Levels}}
children:
  - {name: Message, text: "-"}
  - {name: Levels, template: ui/kit/dropdown, with: {options: [None]}}
)")
            ->GetComponent<CheatMenuUI>();
    };
    Ref<CheatMenuUI> menu = open();
    // Both helpers capture the menu variable by reference, so they follow it when the test closes
    // the menu and opens another one.
    const auto dropdown = [&] { return menu->Object().GetComponentInChildren<Dropdown>(); };
    const auto message = [&] { return menu->Object().Find("Message")->GetComponent<Label>()->PlainText(); };

    // The dropdown is filled only after the menu has had a frame, so each newly opened menu is
    // stepped once before its options are read.
    Step();
    EXPECT_THAT(dropdown()->Options(), ElementsAre("None", "runner-1", "runner-2", "runner-3"));
    EXPECT_EQ(dropdown()->GetValue(), 0);
    // Entry 0 is None and stands for no choice; the menu asks for a level instead of storing one.
    menu->OverrideLevel();
    EXPECT_EQ(message(), "Select a level to override");

    // Because None takes entry 0, entry 2 is the second level, runner-2.
    dropdown()->SetValue(2);
    menu->OverrideLevel();
    EXPECT_EQ(message(), "Set an override for level - runner-2");
    EXPECT_EQ(Helper::Preferences().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING), "runner-2");

    menu->Object().DestroyNow();
    menu = open();
    Step();
    // The new menu finds the entry by the stored name and not by a stored position.
    EXPECT_EQ(dropdown()->GetValue(), 2);

    // A stored name that no level has selects none.
    Helper::Preferences().SetString(Constants::KEY_OVERRIDE_LEVEL_STRING, "gone");
    menu->Object().DestroyNow();
    menu = open();
    Step();
    EXPECT_EQ(dropdown()->GetValue(), 0);

    // Gives ClearPreferences something to remove, next to the override name that is still stored
    // from above.
    Helper::Preferences().SetInt(Constants::KEY_CAN_PLAY_SOUND, 1);
    Helper::Preferences().SetInt(Constants::KEY_PALETTE_INDEX, 1);
    menu->ClearPreferences();
    EXPECT_FALSE(Helper::Preferences().HasKey(Constants::KEY_CAN_PLAY_SOUND));
    EXPECT_FALSE(Helper::Preferences().HasKey(Constants::KEY_PALETTE_INDEX));
    EXPECT_FALSE(Helper::Preferences().HasKey(Constants::KEY_OVERRIDE_LEVEL_STRING));
}

// The railway game's event logger copies the level manager's number when a level is announced.
class LevelManagerInSdk : public Testing::TestWorld {};

TEST_F(LevelManagerInSdk, StartsAfterTheSdkWithThePlainRefreshRateAndTellsTheLoggerItsLevel) {
    dynamic_cast<Platform::ScriptedDevice&>(World().Host().GetDevice()).DisplayRate = 30;
    AddFile("test/config.yaml", "NeedSplinesInLevelGeneration: false");
    AddFile("test/level.yaml", "type: HCLevelConfig");
    AddFile("test/list.yaml", "Levels: [test/level]");
    Spawn(R"(
template: templates/sdk
children:
  - name: Levels
    components: {GameLevelManager: {m_GameConfig: test/config, m_LevelListSO: test/list, m_ScenesToHandleLoad: [test/scene1]}}
)");
    EXPECT_EQ(World().Host().GetDevice().TargetFrameRate(), 30);
    // Written after the manager has started, so the 4 can reach it only through the reading of the
    // record at the next scene load.
    TovakSDK::DB->SetPayload(GameLevelManager::DB_KEY, GameLevelManager::Payload{4, 1});
    LoadScene("objects: [{components: {EventLogger: }}]");
    const Ref<EventLogger> logger = Scenes::Get().FindFirst<EventLogger>();
    // The level is not announced until a second after the load, so the logger still has its
    // initial 1.
    EXPECT_EQ(logger->CurrentLevelNumber(), 1);
    Run(1.5);
    EXPECT_TRUE(Scenes::Get().Find("Level"));
    // The list holds one level, so number 4 plays place 1. The logger must show the number 4, not
    // the place.
    EXPECT_EQ(logger->CurrentLevelNumber(), 4);
}

} // namespace
