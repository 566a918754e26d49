/*
 * Checks, from content data alone, that the scenes a player can reach name no class of the
 * templates, the developer tools or the dormant code. The forbidden names come from two sources: a
 * fixed list, and the class registrations found by reading the source tree. A collector walks a
 * scene's data, follows texts that look like content names and gathers class names on the way. The
 * first test compares those names with both sources. The second runs the same collector over
 * developer scenes, where such names have to turn up, which shows that the collector can see them.
 */
#include "engine/content/Content.h"
#include "engine/core/Scenes.h"
#include "support/TestWorld.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

using namespace Engine;

namespace {

// What the studio's templates, the older goods pieces and the developer scenes are made of, which no player may ever
// meet.
const std::set<std::string, std::less<>> k_TemplateClasses{"GameLevelManager",
                                                           "CheatMenuUI",
                                                           "SplashFade",
                                                           "OnBoarding",
                                                           "IncomStatsManager",
                                                           "HCController",
                                                           "HCLevelObject",
                                                           "StackNode",
                                                           "StackManager",
                                                           "ForwardStackController",
                                                           "RunnerPlayerController",
                                                           "RunnerObjectJumper",
                                                           "JoystickBasedInputHandler",
                                                           "LeanBasedInputHandler",
                                                           "HandSliderUI",
                                                           "CanvasManager",
                                                           "CanvasEntity",
                                                           "LevelNumberUI",
                                                           "SimpleUI",
                                                           "SuccessMessageUI",
                                                           "MultiplierMeter",
                                                           "InventoryController",
                                                           "InventoryBuilder",
                                                           "InventoryItemUI",
                                                           "InventoryTabUI",
                                                           "InventoryPanelUI",
                                                           "CoinCollectEffect",
                                                           "AutoCoinCollectUI",
                                                           "CollectEffect",
                                                           "RBBasedStylishInstantiator",
                                                           "ScaleDownAndDestroy",
                                                           "MoveToCanvasAndDestroy",
                                                           "BaseCardUI",
                                                           "CardsUI",
                                                           "GatchaCardsUI",
                                                           "GatchChestUnlockUI",
                                                           "GatchaManagerPanel",
                                                           "CardsUnlockerSO",
                                                           "CardPackSO",
                                                           "RunnerFinishLine",
                                                           "RunnerStartGate",
                                                           "DevWallet",
                                                           "QueueSystem",
                                                           "StockingSystem",
                                                           "WheatResourceCollector",
                                                           "FishingResourceCollector",
                                                           "ResourceCollector",
                                                           "GoodsFieldStation",
                                                           "ProductCart",
                                                           "HumanTransport",
                                                           "ScooterTransport",
                                                           "TruckManager",
                                                           "TruckQueueManager",
                                                           "QueueWalker",
                                                           "FieldsRig",
                                                           "CheatSystem",
                                                           "CheatMenuSystem",
                                                           "LeaderBoardManager",
                                                           "LeaderBoardItemUI",
                                                           "ZoningBarManager",
                                                           "ZoningElement",
                                                           "UISplineRenderer",
                                                           "CollectibleManager",
                                                           "UIUnlockPanel",
                                                           "SettingsIngressUI",
                                                           "OnEnableAttachEvents",
                                                           "GachaRoller",
                                                           "Appreciation3DUI",
                                                           "PowerUpManager",
                                                           "PowerUpDisplayUI",
                                                           "OverallProfitBoostPowerUpSO",
                                                           "AutoTissueStockingPowerUpSO",
                                                           "InstantServicePowerUpSO",
                                                           "PowerUpSelectionManager",
                                                           "PowerUpUIManager",
                                                           "PowerUpSelectionUIItem",
                                                           "PowerUpClaimAllBtn",
                                                           "PowerUpButtonUI",
                                                           "WorkbenchRig",
                                                           "DrawingBoard",
                                                           "DrawingBaseSplineToTubeGenerator",
                                                           "LimitedEditionZone",
                                                           "LimitedEditionZoneUI",
                                                           "LimitedEditionZoneIngressUI",
                                                           "BridgeBuilderManager",
                                                           "BridgeJunction",
                                                           "TestTrain",
                                                           "BridgesRig",
                                                           "ZoneBoostUI",
                                                           "IncomeBoostEffectUI",
                                                           "ExportsPanelUI",
                                                           "ExportsHeaderInfoUI",
                                                           "ExportOrderInfoUI",
                                                           "ExportOrderIngressUI",
                                                           "ExportOrderInProgressUI",
                                                           "ExportOrderCooldownUI",
                                                           "ExportBillboardUI",
                                                           "ExportsRig",
                                                           "FreeCashManager",
                                                           "FreeCashIngressUI",
                                                           "FreeRVHandler",
                                                           "FreeRVHelper",
                                                           "FreeRVOnboarding",
                                                           "BonusRewardPanelUI",
                                                           "SagaMap",
                                                           "SagaMapUI",
                                                           "LocationInfo",
                                                           "SagaMapLocationInfoSO",
                                                           "ParallaxBackground",
                                                           "InvestmentOpportunityManager",
                                                           "InvestmentOpportunityPanelUI",
                                                           "InvestmentOpportunityIngressUI",
                                                           "HCControllerWithNavmesh",
                                                           "NavmeshBasedMovementHandler",
                                                           "IBComponentAvailabilityStateHandler",
                                                           "IBStationUnlocker",
                                                           "IBTouchController",
                                                           "IBManager",
                                                           "NavMeshAgent",
                                                           "SplineAgent",
                                                           "EmployeeGroup",
                                                           "IBEmployeeManager",
                                                           "IBEmployeeUnlocker",
                                                           "IBCustomerUI",
                                                           "TownCustomerUI",
                                                           "IBCustomerDataSO",
                                                           "IBCustomerManager",
                                                           "TownHumanCustomer",
                                                           "TownHumanCustomerHandler",
                                                           "TownBusinessArea",
                                                           "TownBusinessStation",
                                                           "TownBusinessZone",
                                                           "ExampleIBStation",
                                                           "TownEmployee",
                                                           "TownBusinessExecutor",
                                                           "IdleUpgradeSystem",
                                                           "IdleUpgradeMilestoneUI",
                                                           "IdleUpgradePanel",
                                                           "IBStationTrigger",
                                                           "IBFloatingUpgradePanelUI",
                                                           "IBFloatingUpgradePanelManager",
                                                           "WalkInCustomer",
                                                           "WalkInDoor",
                                                           "WalkInEmployee",
                                                           "BusinessRig",
                                                           "ProductBag",
                                                           "ProductPickupStation1",
                                                           "ProductPickupStation2",
                                                           "TownRailStation",
                                                           "TownResourceZone",
                                                           "TrainResourceZone",
                                                           "TrainResourceSystem",
                                                           "TownWheatFieldStation",
                                                           "UpgradeEntryUI",
                                                           "UpgradePanelUI",
                                                           "UpgradePanelWithActionUI",
                                                           "UpgradePanlWithActionUISingular",
                                                           "OneActionButtonPanelUI",
                                                           "ClassicPanelRig"};

// Every class registered by the code under the given folders, read from the code itself, so that a class added
// there later is kept out of the player's scenes too.
std::set<std::string, std::less<>> ClassesRegisteredUnder(const std::vector<std::filesystem::path>& folders) {
    // The pattern takes one plain word between the brackets: REGISTER_CLASS(StackNode) gives
    // StackNode, while a name with a namespace or a space in the brackets does not match. It looks
    // at text only, so a registration inside a comment counts as well. Being static, the pattern
    // is compiled once for all calls.
    static const std::regex registration(R"(REGISTER_CLASS\((\w+)\))");
    // With std::less<> the tests can look up a character string without building a std::string
    // first. The set also absorbs a class met twice, as when a dormant folder lies inside
    // templates or dev and is therefore walked both on its own and with its parent.
    std::set<std::string, std::less<>> classes;
    // A folder that does not exist makes the directory iterator throw, so a renamed folder stops
    // the test with an error and does not pass for one without classes.
    for (const std::filesystem::path& folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // Only .cpp files are read, so a registration written in a header adds no name.
            // Subfolders come up as entries too and are passed over here, but the iterator still
            // goes down into them.
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream file(entry.path());
            // The extra brackets around the first iterator are needed: without them the compiler
            // would read this line as the declaration of a function called code. These iterators
            // take each character as it stands, white space included. A file that cannot be opened
            // gives an empty text and so no classes.
            const std::string code((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            // The matches point into code, so that text has to stay alive and unchanged through
            // the loop. Group 1 is the name between the brackets, whereas group 0 would be the
            // whole registration. A default-made iterator marks the end, and one file may hold
            // several registrations.
            for (auto match = std::sregex_iterator(code.begin(), code.end(), registration);
                 match != std::sregex_iterator(); ++match)
                classes.insert((*match)[1].str());
        }
    return classes;
}

// The folders whose classes no player may meet: the templates, the developer scenes and every dormant folder of the
// game, wherever one is added.
std::vector<std::filesystem::path> FoldersKeptFromPlayers() {
    // This is the source tree, not the build output or the content, because registrations are read
    // from the .cpp files. The tree therefore has to be present on the machine that runs the test.
    const std::filesystem::path game = std::filesystem::path(ORVALIA_SOURCE_DIR) / "src/game";
    std::vector<std::filesystem::path> folders{game / "templates", game / "dev"};
    // The search covers src/game at any depth and takes a folder only when its own name is exactly
    // dormant: world/dormant would count, world/dormant-old would not. A dormant folder inside
    // another is listed beside its parent, which only repeats names that the set of classes
    // absorbs.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game))
        if (entry.is_directory() && entry.path().filename() == "dormant")
            folders.push_back(entry.path());
    return folders;
}

// Every class of component that a scene or the templates it uses name, as the content stands.
class ClassCollector {
public:
    // Bare names, with no record of where they were met, so a failed check tells which class a
    // scene names but not which template brought it in. Texts found under a type key land here
    // too, whether they name a class or not.
    std::set<std::string> Classes;

    // Walks a value according to its kind: a text may lead to further content, a list is walked
    // item by item, and a map is searched for class names and then walked field by field. Any
    // other kind ends this branch of the walk. Calls add to Classes and clear nothing.
    void Visit(const Value& value) {
        if (value.IsText()) {
            VisitText(value.AsText());
            return;
        }
        if (value.IsList()) {
            for (const Value& item : value.Items())
                Visit(item);
            return;
        }
        if (!value.IsMap())
            return;
        // The keys under components are class names, cut at the first #: BoxTrigger#2 gives
        // BoxTrigger. Without a #, find returns npos and substr keeps the whole key. The fields
        // are not needed here, as the loop below walks them.
        if (const Value* components = value.Find("components"); components && components->IsMap())
            for (const auto& [name, fields] : components->Entries())
                Classes.insert(name.substr(0, name.find('#')));
        // A data asset names its class under type, as in {type: HCLevelConfig}. The same key can
        // hold a plain setting, such as Linear for a spline. That word is gathered as well, which
        // makes no difference unless a forbidden class has the same name.
        if (const Value* type = value.Find("type"); type && type->IsText())
            Classes.insert(std::string(type->AsText()));
        // All fields are walked, whatever their key, since a component's field can name a template
        // and a child can have components of its own. For an object with children, the walk goes
        // from this map to the list, from the list to the child's map, and there gathers the
        // child's components.
        for (const auto& [name, field] : value.Entries())
            Visit(field);
    }

    // A text may name a template or an asset, such as a level, that names others in turn.
    void VisitText(const std::string& text) {
        // Both spellings lead to one name: template:test/node and test/node each give test/node.
        // The view points into text and copies nothing, so it is good only while text lives;
        // m_Seen stores a copy of its own.
        const std::string_view name =
            text.starts_with("template:") ? std::string_view(text).substr(std::string_view("template:").size()) : text;
        // A slash and no space mark a possible content name. So test/node is followed, while a
        // sentence like "on / off" or a single word is not. A path to a child, such as ./Model,
        // passes as well, and ends at the lookup if the content has no entry of that name.
        if (name.find('/') != std::string_view::npos && name.find(' ') == std::string_view::npos)
            VisitTemplate(name);
    }

private:
    // Walks a name at most once per collector. The name enters m_Seen before its content is
    // visited, which ends the walk when two templates name each other: the first leads to the
    // second, the second leads back, and the emplace then reports that the first is already there.
    // Templates shared by many objects are walked once for the same reason.
    void VisitTemplate(std::string_view name) {
        // A template named by a parameter is one of those named elsewhere in the same content.
        if (name.find('$') != std::string_view::npos || !m_Seen.emplace(name).second)
            return;
        // A name without content is no error here, because a text with a slash need not name
        // content at all.
        if (const Value* found = Content::Get().Find(name))
            Visit(*found);
    }

    // Names looked up so far, found or not. The scene where the walk starts is not entered,
    // because Visit receives its value and not its name. A scene that names itself is thus walked
    // a second time, and then the walk stops.
    std::set<std::string, std::less<>> m_Seen;
};

// Both helpers work on data, so the tests here neither load nor spawn the scenes they judge. They
// see the classes that the content names; a component that code adds while the game runs lies
// outside this check.
class PlayerScenes : public Testing::TestWorld {
protected:
    // Uses a new collector for each scene to keep the results apart. With a shared one, m_Seen
    // would skip templates already met in an earlier scene, and Classes would charge one scene
    // with the classes of another.
    static std::set<std::string> ClassesOf(std::string_view scene) {
        ClassCollector collector;
        collector.Visit(Content::Get().Require(scene));
        return collector.Classes;
    }

    // The scenes that a player can reach: those with an index, and every scene of an era.
    static std::set<std::string> Scenes() {
        // A set, so that a scene that is both listed and found under the eras is checked once.
        std::set<std::string> scenes;
        for (const std::string& listed : Engine::Scenes::Get().ListedScenes())
            scenes.insert(listed);
        // Not everything under eras has to be a scene, so an entry counts only when it is a map
        // with an objects key at its top level. Such an entry needs no listing: a scene added to
        // an era is checked as soon as the content lists it.
        for (const std::string& name : Content::Get().List("eras"))
            if (const Value* data = Content::Get().Find(name); data && data->IsMap() && data->Find("objects"))
                scenes.insert(name);
        return scenes;
    }
};

// The test looks for absence, and an empty set would pass that easily. For this reason the
// forbidden names, the scenes and the classes of each scene are all shown to hold known entries as
// well.
TEST_F(PlayerScenes, NoPlayerSceneHoldsATemplateOrADeveloperTool) {
    // Built once and used for all scenes, since it opens and searches each .cpp file in those
    // folders.
    const auto registered = ClassesRegisteredUnder(FoldersKeptFromPlayers());
    // The walk of the code finds what is there: the level manager of the templates, the rig of the booking hall and
    // the dormant classes of the world, the widgets, the ads, the XP, the town, the simulation and the game kit.
    for (const char* name :
         {"GameLevelManager", "BusinessRig", "CutSceneManager", "ZoningHandler", "InterstitialsHandler",
          "XPBasedUnlockUI", "StationUnlockHandler", "SplineHelper", "NetworkManager"})
        ASSERT_TRUE(registered.contains(name)) << name;
    const std::set<std::string> scenes = Scenes();
    // This scene stands for the listed ones and the town for those of an era. Both are asserted,
    // because with either source empty the loop below would check too little and still pass.
    ASSERT_TRUE(scenes.contains("splash"));
    ASSERT_TRUE(scenes.contains("eras/1/town"));
    for (const std::string& scene : scenes) {
        // Adds the scene's name to each failure in this round; the messages below give at most a
        // class name.
        SCOPED_TRACE(scene);
        const std::set<std::string> classes = ClassesOf(scene);
        // The walk reaches the root of every scene through its templates.
        EXPECT_TRUE(classes.contains(scene == "splash" ? "TovakSDK" : "GameManager"));
        // A new scene of an era has to bring both of these managers, besides GameManager, or it
        // fails here. Names are compared whole and with their case, so OnboardingManager can be
        // required while OnBoarding is forbidden.
        if (scene != "splash")
            for (const char* name : {"OnboardingManager", "UIMenuManager"})
                EXPECT_TRUE(classes.contains(name)) << name;
        // Either source is enough to forbid a name. The fixed list holds even for a class whose
        // registration the pattern does not find, and the source tree adds names that the list
        // lacks, such as CutSceneManager and NetworkManager. EXPECT carries on after a failure, so
        // one run reports each forbidden class of each scene.
        for (const std::string& name : classes)
            EXPECT_FALSE(k_TemplateClasses.contains(name) || registered.contains(name)) << name;
    }
}

// The counterpart of the test above: the same ClassesOf has to find forbidden classes in scenes
// that do hold them. If the collector stopped following some kind of reference, the first test
// could go on passing, while this one would miss names. It asks only that the listed classes are
// present and says nothing of others in the scene.
TEST_F(PlayerScenes, TheCheckSeesTheTemplatesWhereTheyAre) {
    // The scene is walked once and its set serves the whole group of names, each of which is
    // reported on its own if missing.
    const std::set<std::string> runner = ClassesOf("dev/runner");
    for (const char* name : {"HCController", "RunnerPlayerController", "ForwardStackController", "CanvasManager",
                             "StackNode", "RunnerObjectJumper"})
        EXPECT_TRUE(runner.contains(name)) << name;
    EXPECT_TRUE(ClassesOf("dev/item-shop").contains("InventoryBuilder"));
    EXPECT_TRUE(ClassesOf("dev/card-prototype").contains("GatchaManagerPanel"));
    const std::set<std::string> fields = ClassesOf("dev/fields");
    for (const char* name : {"GoodsFieldStation", "WheatResourceCollector", "QueueSystem", "StockingSystem",
                             "HumanTransport", "ProductCart", "TruckQueueManager"})
        EXPECT_TRUE(fields.contains(name)) << name;
    EXPECT_TRUE(fields.contains("OneActionButtonPanelUI"));
    // UpgradePanlWithActionUISingular is spelled here as in k_TemplateClasses. Names are matched
    // letter by letter, so a change of spelling has to be made in the content, the list and this
    // test together.
    const std::set<std::string> fieldZones = ClassesOf("dev/field-zones");
    for (const char* name :
         {"TownResourceZone", "TrainResourceZone", "TrainResourceSystem", "TownWheatFieldStation", "UpgradePanelUI",
          "UpgradePanelWithActionUI", "UpgradePanlWithActionUISingular", "UpgradeEntryUI", "ClassicPanelRig"})
        EXPECT_TRUE(fieldZones.contains(name)) << name;
    // These names follow the content of the scene: taking a class out of it fails here even though
    // no player scene has changed, and the group then has to change with it.
    const std::set<std::string> workbench = ClassesOf("dev/workbench");
    for (const char* name :
         {"CheatSystem", "CheatMenuSystem", "LeaderBoardManager", "ZoningBarManager", "PowerUpManager",
          "PowerUpUIManager", "PowerUpSelectionUIItem", "PowerUpDisplayUI", "PowerUpButtonUI", "DrawingBoard"})
        EXPECT_TRUE(workbench.contains(name)) << name;
    const std::set<std::string> limited = ClassesOf("dev/limited-edition");
    for (const char* name : {"LimitedEditionZone", "LimitedEditionZoneUI", "LimitedEditionZoneIngressUI"})
        EXPECT_TRUE(limited.contains(name)) << name;
    const std::set<std::string> business = ClassesOf("dev/business");
    for (const char* name : {"TownBusinessExecutor", "TownBusinessZone", "IBEmployeeManager", "IBCustomerManager",
                             "WalkInCustomer", "WalkInEmployee", "IdleUpgradePanel", "IBStationTrigger", "IBManager"})
        EXPECT_TRUE(business.contains(name)) << name;
    // SagaMap and SagaMapUI are looked up separately because only whole names match, so finding
    // one does not stand for the other.
    const std::set<std::string> older = ClassesOf("dev/older-panels");
    for (const char* name :
         {"ZoneBoostUI", "IncomeBoostEffectUI", "FreeCashManager", "FreeCashIngressUI", "FreeRVHandler", "FreeRVHelper",
          "BonusRewardPanelUI", "ExportsPanelUI", "ExportOrderInfoUI", "ExportBillboardUI", "SagaMap", "SagaMapUI",
          "LocationInfo", "ParallaxBackground", "InvestmentOpportunityManager", "InvestmentOpportunityPanelUI"})
        EXPECT_TRUE(older.contains(name)) << name;
    // BridgeConnection is not in k_TemplateClasses, unlike the other names sought in this test.
    // For this class the check of the player's scenes rests on the registrations read from the
    // source tree.
    const std::set<std::string> bridges = ClassesOf("dev/bridges");
    for (const char* name : {"BridgeBuilderManager", "BridgeJunction", "BridgeConnection", "TestTrain"})
        EXPECT_TRUE(bridges.contains(name)) << name;
}

} // namespace
