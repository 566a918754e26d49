/*
 * Checks small SDK services one at a time: bar fills, slow motion, ranks, state machines, module
 * configurations, the object table and a hash set that can be saved. Where a test needs a
 * configuration file, it writes the YAML with AddFile and then loads it by its name without the
 * ending, so the file has to be added first. The clerk and its two states serve two tests: one
 * drives them as a state machine, the other has a configured list brought in line with them.
 */
#include "engine/content/Content.h"
#include "game/sdk/config/GameConfig.h"
#include "game/sdk/config/IModuleConfig.h"
#include "game/sdk/core/StateConfigSO.h"
#include "game/sdk/progress/GameRankManager.h"
#include "game/sdk/support/SerializableHashSet.h"
#include "game/sdk/time/TimeManager.h"
#include "game/ui/TovakProgressBar.h"
#include "platform/Files.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;
using ::testing::ElementsAre;

using SmallServices = Testing::SdkTest;

TEST_F(SmallServices, ANewFillOfABarDropsTheEarlierOneAndItsCallback) {
    const auto bar = Spawn("{template: ui/kit/bar, components: {TovakProgressBar: {m_FillImage: Fill}}}")
                         ->GetComponent<TovakProgressBar>();
    // Each callback records its own number, so the list shows which fills were allowed to finish.
    std::vector<int> calls;
    bar->ProgressTo(1, 3, {bar, [&] { calls.push_back(1); }});
    Run(1.5);
    // Halfway through a fill of three seconds the bar stands at one half, so it moves evenly with
    // time.
    EXPECT_NEAR(bar->Progress(), 0.5, 0.02);
    bar->ProgressTo(0.2f, 0.5f, {bar, [&] { calls.push_back(2); }});
    Run(2);
    bar->ProgressTo(1, 1, {bar, [&] { calls.push_back(3); }});
    // Switching the object off drops the fill under way: the bar stays at the 0.2 that the second
    // fill reached, and the third callback is not called.
    bar->Object().SetActive(false);
    Run(2);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.2f);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(SmallServices, ASecondSlowMotionTakesOverFromTheFirst) {
    const Ref<TimeManager> time = TovakSDK::Instance()->GetManager<TimeManager>();
    Step();
    int calls = 0;
    // The first callback would add 10 and the second adds 1, so a count of 1 at the end proves
    // that only the second ran, and once.
    time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, {time, [&] { calls += 10; }});
    Step(15);
    time->SlowTimeFor(Bindings::TimeConfig::DefaultSlowMo, {time, [&] { ++calls; }});
    // This ends 35 frames after the first start but 20 after the second. The effect runs out
    // between 20 and 25 frames, so a first one still counting would have restored the speed by
    // now.
    Step(20);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
    // The fixed step shrinks with the scale, 0.02 * 0.4 = 0.008.
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.008f);
    Step(5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), 0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallServices, ARankRisesOneAtATimeAndIsSaved) {
    // Spawns a new manager at each call, so the one made after the restart can know its rank only
    // from the save.
    const auto start = [this] {
        const auto ranks = Spawn(R"(
            components:
              GameRankManager:
                m_GameRankConfig: {StepsGrowth: {InitialValue: 5, GrowthPerLevel: 2}, RankStepOverrideDict: {3: {Steps: 4}}}
        )")
                               ->GetComponent<GameRankManager>();
        ranks->Init();
        return ranks;
    };
    const Ref<GameRankManager> ranks = start();
    ranks->MarkMultipleStepsComplete(13);
    ranks->DoLevelUp();
    // Rank 1 takes 5 steps, so 13 leave 8 at rank 2, which takes 5 + 2 = 7. One call climbs one
    // rank, though 8 steps would already pay for the next.
    EXPECT_EQ(ranks->GetRankData(), (GameRankManager::RankData{2, 8, 7}));
    // This spends 7 of the 8 and reaches rank 3, where the override asks for 4 steps instead of 9.
    // The call after it finds a single step and changes nothing.
    ranks->DoLevelUp();
    ranks->DoLevelUp();
    RestartSdk();
    EXPECT_EQ(start()->GetRankData(), (GameRankManager::RankData{3, 1, 4}));
}

// Has two states, each chosen by the service type that its constructor sets. The order in
// CreateStates is also the order that a reinitialized state list takes.
class Clerk : public IStateBehaviour<Clerk> {
    StateMap CreateStates() override;
};
struct ClerkGreets : IState, StateFor<Clerk> {
    ClerkGreets() { ServiceType = IBServiceType::CustomerHandling; }
};
struct ClerkServes : IState, StateFor<Clerk> {
    ClerkServes() { ServiceType = IBServiceType::Service1; }
};
StateMap Clerk::CreateStates() {
    return MakeStates<ClerkGreets, ClerkServes>();
}
REGISTER_CLASS(ClerkGreets);
REGISTER_CLASS(ClerkServes);

TEST_F(SmallServices, StatesChangeByService) {
    const Ref<Clerk> clerk = GameObject::Create("clerk")->AddComponent<Clerk>();
    clerk->InitializeStateBehaviour();
    std::vector<IBServiceType> left;
    clerk->OnServiceStateChange.Connect(clerk, [&](Clerk&, IBServiceType old, IBServiceType) { left.push_back(old); });
    // The second request for Service1 finds its state already current and raises no event. Two
    // departures remain: from NONE, before any state was entered, and from Service1.
    for (const auto service : {IBServiceType::Service1, IBServiceType::Service1, IBServiceType::CustomerHandling})
        clerk->ChangeState(service);
    EXPECT_THAT(left, ElementsAre(IBServiceType::NONE, IBServiceType::Service1));
    EXPECT_TRUE(clerk->CurrentState().Is<ClerkGreets>());
}

TEST_F(SmallServices, AStateListKeepsWhatWasConfiguredAndDropsStrangers) {
    AddFile("states.yaml", "StatesList: [{StateName: Gone, State: {type: ClerkGreets}}, {StateName: ClerkServes, "
                           "State: {type: ClerkServes}}]");
    const Ref<StateConfigSO> config = Content::Get().Load<StateConfigSO>("states");
    // Taken before the list is rebuilt, to show afterwards that a matching entry keeps its very
    // object and is not replaced by a new one of the same name.
    const Ref<IState> configured = config->StatesList.at(1).State.get();
    config->ReinitializeForType<Clerk>();
    // Gone matches no state of Clerk by name and is dropped, although its object is a ClerkGreets.
    // The missing ClerkGreets is added under its own name, ahead of ClerkServes.
    ASSERT_EQ(config->StatesList.size(), 2u);
    EXPECT_EQ(config->StatesList[0].StateName, "ClerkGreets");
    EXPECT_EQ(configured, config->StatesList[1].State.get());
}

TEST_F(SmallServices, ModuleConfigurationsWriteBindingsAndRefuseASecondSdk) {
    AddFile("module.yaml", "Currency: [Coin, Shell]");
    CodeGenerator{DataFolder.Path()}.GenerateBindings("Money",
                                                      Content::Get().Load<CurrencyModuleConfig>("module")->Bindings());
    // No file reads as empty, which the match refuses.
    EXPECT_THAT(Platform::ReadFile(DataFolder.Path() / "Money.h").value_or(""),
                ::testing::HasSubstr("NAMED_ENUM(Currency, Coin, Shell);"));

    // The fixture already runs an SDK, so a second one is refused with this error. The expectation
    // must stand before the call that raises it.
    const Testing::ExpectedError error("We already have the SDK manager on the scene! -> TovakSDK");
    TovakSDKModuleConfig::CreateSceneObject();
}

// Every key of these files must be a field of the class that the file names, or loading throws.
TEST_F(SmallServices, TheTemplateModulesConfigurationsLoadByTheirClassNames) {
    AddFile("things.yaml", "{jumper: {name: Jumper}}");
    const std::string lists = R"(m_AvailableObjects: [{Name: Jumper, Prefab: "template:things/jumper"}],
                                 m_AvailablePrefabs: [{Name: Pad, Prefab: "template:things/jumper"}])";
    AddFile("runner.yaml", "{type: RunnerModuleConfig, " + lists + "}");
    AddFile("stack.yaml", "{type: ForwardStackConfig, " + lists + "}");
    AddFile("screens.yaml", R"({type: UIModuleConfig, GameCanvasScreenTypes: [StartScreen, GameScreen],
                                m_PrefabLookInFolders: [Screens],
                                m_AvailableUIPrefabs: [{Type: StartScreen, Prefab: "template:things/jumper"}]})");
    for (const auto& [file, type] :
         {std::pair{"runner", "RunnerModuleConfig"}, std::pair{"stack", "ForwardStackConfig"}}) {
        SCOPED_TRACE(file);
        // Loading through the base type leaves the choice of class to the type key in the file.
        IModuleConfig& config = *Content::Get().Load<IModuleConfig>(file);
        EXPECT_EQ(Engine::Classes::NameOf(typeid(config)), type);
        EXPECT_NO_THROW(config.Setup());
        EXPECT_TRUE(config.Bindings().empty());
    }
    IModuleConfig& screens = *Content::Get().Load<IModuleConfig>("screens");
    ASSERT_EQ(Engine::Classes::NameOf(typeid(screens)), "UIModuleConfig");
    ASSERT_EQ(screens.Bindings().size(), 1u);
    EXPECT_EQ(screens.Bindings()[0].Name, "GameCanvasScreenTypes");
    EXPECT_THAT(screens.Bindings()[0].Values, ElementsAre("StartScreen", "GameScreen"));
    EXPECT_THROW(screens.Setup(), std::logic_error);
}

TEST_F(SmallServices, TheLaterOfTwoLevelObjectsCounts) {
    AddFile("things.yaml", "{first: {name: First}, second: {name: Second}}");
    AddFile(
        "game.yaml",
        R"(ObjectDB: [{ObjectKey: a, Prefab: "template:things/first"}, {ObjectKey: a, Prefab: "template:things/second"}])");
    const Ref<GameConfig> config = Content::Get().Load<GameConfig>("game");
    config->Init();
    // An entry added after Init under a key already taken, here without a prefab, does not
    // displace the one that is there.
    config->AddToObjectDB({"a", {}});
    EXPECT_EQ(config->GetPrefabFor("a")->Name(), "Second");
    EXPECT_ANY_THROW(config->GetPrefabFor("b"));
}

TEST(SerializableHashSet, KeepsItsListInStep) {
    // The repeated 4 counts once, so taking out the first leaves 5 and 6. Removing 9, which is
    // absent, changes nothing.
    SerializableHashSet<int> set({4, 5, 4, 6});
    EXPECT_EQ(set.RemoveFirst(), 4);
    set.Remove(9);
    auto copy = FromSaved<SerializableHashSet<int>>(ToSaved(set));
    EXPECT_THAT(copy.GetHashSet().ToVector(), ElementsAre(5, 6));
    copy.Clear();
    // An empty set answers with zero instead of failing.
    EXPECT_EQ(copy.RemoveFirst(), 0);
}

} // namespace
