/*
 * Fills the classic panels from configurations and reads back their labels, buttons and callbacks.
 * Most of the work goes through the panel manager, which finds a panel by its type; where the
 * manager would get in the way, a test calls the panel component directly or spawns one of its
 * own. Every change is made by editing a configuration and passing it in again, as a new build or
 * as an update. The callbacks count into fields of the fixture, while a watcher component records
 * the panels whose closing is published.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/dev/ClassicPanelRig.h"
#include "game/production/resources/dormant/ResourceFieldZone.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UIPanelPainter.h"
#include "game/ui/panels/UpgradeEntrySingularUI.h"
#include "game/ui/panels/dormant/OneActionButtonPanelUI.h"
#include "game/ui/panels/dormant/UpgradeEntryUI.h"
#include "game/ui/panels/dormant/UpgradePanelUI.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;
using ::testing::ElementsAre;

// The first object of that name below the root, at any depth.
Ref<GameObject> Below(const GameObject& root, std::string_view name) {
    // The search goes down through one child before it looks at the next, so a match deep under
    // the first child wins over a direct child that comes later. The root itself is not compared.
    // Inactive objects are found too, which the tests for hidden buttons need.
    for (const Ref<GameObject>& child : root.Children()) {
        if (child->Name() == name)
            return child;
        if (Ref<GameObject> found = Below(*child, name))
            return found;
    }
    // Callers use the result without a check, so a renamed object in a template ends in a null
    // reference there.
    return nullptr;
}

// Hears which panels close.
class ClosingWatcher : public Component {
public:
    // Transactions of other kinds give a null pointer and are skipped. Opening and closing share
    // one event, and a false status marks the closing.
    void OnTransaction(const std::any& data) {
        if (const auto* panel = TransactionEvent::DataOf<Transaction::Data::UIPanelOpened>(data);
            panel && !panel->status)
            Closed.push_back(panel->uIPanelType);
    }
    std::vector<UIPanelType> Closed;
};

// The developer scene of the field zones, whose panel manager has the classic panels.
class ClassicPanels : public TestWorld {
protected:
    ClassicPanels() {
        Scenes::Get().LoadNow("dev/field-zones");
        Step(3);
        // Created after the scene's first three frames, so nothing that happens while the scene
        // starts is recorded.
        Watcher = GameObject::Create("watcher")->AddComponent<ClosingWatcher>();
        TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, Watcher.Get(),
                                               &ClosingWatcher::OnTransaction);
    }

    template <class Panel>
    static Ref<Panel> PanelOf(UIPanelType type) {
        // The manager returns the common base, so the caller has to name the class that belongs to
        // the type.
        return TovakSDK::UIPanel->GetUpgradePanelUIFor(type).As<Panel>();
    }
    static bool IsOpen(UIPanelType type) { return TovakSDK::UIPanel->IsPanelOpen(type); }
    static std::string TextAt(const Component& panel, std::string_view name) {
        return Below(panel.Object(), name)->GetComponent<Label>()->PlainText();
    }

    // Each row is for Income unless the test changes it, so two rows in one configuration need
    // different properties if updates are to tell them apart. The callback ignores which property
    // is upgraded and only counts.
    UpgradePropertyUIConfig Row(int level, int maxLevel, double income, double next, double cost = 10) {
        return {.UpgradeProperty = UpgradeProperty::Income,
                .Title = "Ticket Price",
                .Level = level,
                .MaxLevel = maxLevel,
                .Income = income,
                .Cost = cost,
                .NextLevelIncome = next,
                .OnUpgrade = {Watcher, [this](UpgradeProperty) { ++Upgrades; }}};
    }

    Ref<ClosingWatcher> Watcher;
    int Upgrades = 0;
    int Closes = 0;
    int Starts = 0;
    int Ends = 0;
};

TEST_F(ClassicPanels, ThePainterLeavesThemClosed) {
    const Ref<IStationZone> zone = Scenes::Get().FindFirst<TrainResourceZone>();
    for (const UIPanelType type : {UIPanelType::UpgradePanel, UIPanelType::UpgradePanelWithAction,
                                   UIPanelType::UpgradePanelWithActionSingular}) {
        SCOPED_TRACE(EnumName(type));
        ASSERT_TRUE(TovakSDK::UIPanel->GetUpgradePanelUIFor(type));
        // Painting fills a panel and updating refreshes it; neither may show one that the player
        // has not opened.
        UIPanelPainter::PaintPanel(type, *zone);
        UIPanelPainter::UpdatePanel(type, *zone);
        // Gives an opening that is put off to the next frame the chance to show.
        Step();
        EXPECT_FALSE(IsOpen(type));
    }
}

TEST_F(ClassicPanels, HidingThePanelWithAnActionCallsItsCloseOnceAndPublishesItsType) {
    UpgradePanelWithActionUIConfig config;
    config.Title = "Wheat Field";
    config.OnClosePanel = {Watcher, [this] { ++Closes; }};
    config.UpgradePropertyUIConfigs = {Row(1, 10, 5, 6)};

    // Through the manager, and by the close button.
    TovakSDK::UIPanel->BuildAndShowPanel(UIPanelType::UpgradePanelWithAction, config);
    ASSERT_TRUE(IsOpen(UIPanelType::UpgradePanelWithAction));
    TovakSDK::UIPanel->HidePanel(UIPanelType::UpgradePanelWithAction);
    EXPECT_FALSE(IsOpen(UIPanelType::UpgradePanelWithAction));
    EXPECT_EQ(Closes, 1);

    // The same configuration is built again after the hide, so this also shows that a closed panel
    // can be reused.
    TovakSDK::UIPanel->BuildAndShowPanel(UIPanelType::UpgradePanelWithAction, config);
    PanelOf<UpgradePanelWithActionUI>(UIPanelType::UpgradePanelWithAction)->HandleCloseBtnClicked();
    EXPECT_FALSE(IsOpen(UIPanelType::UpgradePanelWithAction));
    EXPECT_EQ(Closes, 2);
    // Both ways of closing publish, once each, in the order they were used.
    EXPECT_THAT(Watcher->Closed, ElementsAre(UIPanelType::UpgradePanelWithAction, UIPanelType::UpgradePanelWithAction));
    // Pins the number behind the name, so that reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(UIPanelType::UpgradePanelWithAction), 1);
}

TEST_F(ClassicPanels, ARowShowsTheUpliftOfItsNextLevelAndItsLastLevelAsMax) {
    // A hundred coins cover the cost of 10 in both rows, so only its last level can keep the
    // second button from being pressed.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 100);
    UpgradePanelUIConfig config;
    config.Title = "Village Line";
    config.UpgradePropertyUIConfigs = {Row(4, 10, 100, 150), Row(10, 10, 300, 300)};
    // An update finds a row by its property. With Speed here, the later update for Income leaves
    // this row alone.
    config.UpgradePropertyUIConfigs[1].UpgradeProperty = UpgradeProperty::Speed;
    TovakSDK::UIPanel->BuildAndShowPanel(UIPanelType::UpgradePanel, config);
    const Ref<UpgradePanelUI> panel = PanelOf<UpgradePanelUI>(UIPanelType::UpgradePanel);
    const std::vector<Ref<UpgradeEntryUI>> rows = panel->UpgradeUIEntries();
    // The panel has three rows of its own whatever the configuration holds; the third stays unused
    // in this test.
    ASSERT_EQ(rows.size(), 3u);

    // The uplift is the difference to the next level: 150 - 100 = 50.
    EXPECT_EQ(TextAt(*rows[0], "Uplift"), "+50.00");
    EXPECT_EQ(TextAt(*rows[0], "Level"), "Level 4");
    EXPECT_TRUE(rows[0]->UpgradeBtnTransform()->GetComponent<Button>()->IsInteractable());
    EXPECT_EQ(TextAt(*rows[1], "Level"), "MAX");
    EXPECT_FALSE(rows[1]->Object().Find("UpgradeButton/Offer")->IsActive());
    EXPECT_FALSE(rows[1]->UpgradeBtnTransform()->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(rows[2]->Object().IsActive()) << "a row without a property is put away";

    // A click upgrades through the caller; the coins decide whether the button can be pressed.
    rows[0]->HandleUpgradeBtnClick();
    EXPECT_EQ(Upgrades, 1);
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 5);
    // Five coins no longer cover the cost of 10, and the button follows the wallet without a new
    // build or update.
    EXPECT_FALSE(rows[0]->UpgradeBtnTransform()->GetComponent<Button>()->IsInteractable());

    // An update takes the new values of each row's own property; a fall shows no plus.
    config.UpgradePropertyUIConfigs = {Row(5, 10, 150, 120)};
    // This configuration holds one row, for Income: 120 - 150 gives -30.00, while the Speed row
    // keeps its MAX.
    TovakSDK::UIPanel->UpdatePanel(UIPanelType::UpgradePanel, config);
    EXPECT_EQ(TextAt(*rows[0], "Level"), "Level 5");
    EXPECT_EQ(TextAt(*rows[0], "Uplift"), "-30.00");
    EXPECT_EQ(TextAt(*rows[1], "Level"), "MAX");

    // The row that was maxed shows its offer and uplift again for a property below its last level.
    config.UpgradePropertyUIConfigs = {Row(1, 10, 5, 6), Row(2, 10, 5, 6)};
    // A build, unlike an update, hands out the rows by position, so the second one changes from
    // Speed to Income and must bring back what its last level had hidden.
    TovakSDK::UIPanel->BuildAndShowPanel(UIPanelType::UpgradePanel, config);
    EXPECT_TRUE(rows[1]->Object().Find("UpgradeButton/Offer")->IsActive());
    EXPECT_TRUE(rows[1]->Object().Find("Details/Figures/Uplift")->IsActive());
}

TEST_F(ClassicPanels, TheActionPanelsCountDownAndOfferTheirButtonAtZero) {
    // Generic in the configuration, as the two action panels take different types with the same
    // fields for the action and the time.
    const auto countsDown = [&](UIPanelType type, auto& config) {
        SCOPED_TRACE(EnumName(type));
        config.OnActionStart = {Watcher, [this] { ++Starts; }};
        config.OnActionEnd = {Watcher, [this] { ++Ends; }};
        // 75 seconds are one minute and 15 seconds, which the panel writes as 01m:15s.
        config.GrowthRemainingTimeInSeconds = 75;
        TovakSDK::UIPanel->BuildAndShowPanel(type, config);
        const Ref<IUIPanel> panel = TovakSDK::UIPanel->GetUpgradePanelUIFor(type);
        const Ref<Button> button = Below(panel->Object(), "ActionButton")->GetComponent<Button>();
        EXPECT_EQ(TextAt(*panel, "NextIn"), "Next Collection Available In\n01m:15s");
        EXPECT_FALSE(button->Object().IsActive());
        EXPECT_FALSE(button->IsInteractable());
        // The lambda runs once for each panel, so the counts of the first run must not carry over
        // into the second.
        Starts = Ends = 0;
        // The press goes straight to the handler, past the hidden button, so the panel itself has
        // to refuse it.
        Below(panel->Object(), "ActionButton")->GetComponent<PointerEvents>()->OnDown();
        EXPECT_EQ(Starts, 0) << "no action while it counts down";

        config.GrowthRemainingTimeInSeconds = 0;
        // An update alone has to bring the button out; the panel is not built or shown again.
        TovakSDK::UIPanel->UpdatePanel(type, config);
        EXPECT_TRUE(button->Object().IsActive());
        EXPECT_TRUE(button->IsInteractable());
        EXPECT_FALSE(Below(panel->Object(), "NextAvailable")->IsActive());
        Below(panel->Object(), "ActionButton")->GetComponent<PointerEvents>()->OnDown();
        Below(panel->Object(), "ActionButton")->GetComponent<PointerEvents>()->OnUp();
        EXPECT_EQ(Starts, 1);
        EXPECT_EQ(Ends, 1);
    };
    UpgradePanelWithActionUIConfig rows;
    countsDown(UIPanelType::UpgradePanelWithAction, rows);
    UpgradePanelWithActionUISingularConfig single;
    countsDown(UIPanelType::UpgradePanelWithActionSingular, single);

    // The single zone's panel has a row for pointers, which it never fills, and no classic rows.
    const auto singular = PanelOf<UpgradePanlWithActionUISingular>(UIPanelType::UpgradePanelWithActionSingular);
    EXPECT_TRUE(singular->UpgradeUIEntries().empty());
    // Checked first, because the comparison below would also hold if both sides were null.
    ASSERT_TRUE(TovakSDK::UIPanel->GetSingularUpgradeEntry(UIPanelType::UpgradePanelWithActionSingular));
    EXPECT_EQ(TovakSDK::UIPanel->GetSingularUpgradeEntry(UIPanelType::UpgradePanelWithActionSingular),
              singular->GetSingularUpgradeEntryUI());
}

TEST_F(ClassicPanels, APanelGivenAnotherKindOfConfigurationFailsToBuild) {
    const UpgradePanelUIConfig rows;
    // Build accepts any panel configuration and checks its kind only when it runs, so a mismatch
    // compiles and then throws.
    EXPECT_THROW(PanelOf<UpgradePanelWithActionUI>(UIPanelType::UpgradePanelWithAction)->Build(rows),
                 std::invalid_argument);
    const UpgradePanelWithActionUISingularConfig single;
    EXPECT_THROW(PanelOf<UpgradePanelUI>(UIPanelType::UpgradePanel)->Build(single), std::invalid_argument);
    // Nor can it build more rows than it has; an update before any build does nothing.
    UpgradePanelUIConfig four;
    // One more than the panel's three rows.
    four.UpgradePropertyUIConfigs.resize(4);
    EXPECT_THROW(PanelOf<UpgradePanelUI>(UIPanelType::UpgradePanel)->Build(four), std::out_of_range);
    // The one build tried on this panel above threw, so the update still finds it unbuilt.
    EXPECT_NO_THROW(PanelOf<UpgradePanelWithActionUI>(UIPanelType::UpgradePanelWithAction)
                        ->UpdatePanel(UpgradePanelWithActionUIConfig{}));
}

TEST_F(ClassicPanels, TheOneButtonPanelCoversItsButtonUntilTheStationCanActAndShowsAHold) {
    const Ref<OneActionButtonPanelUI> panel =
        Spawn("{template: dev/panels/one-action-panel}")->GetComponent<OneActionButtonPanelUI>();
    // This panel is spawned here and not taken from the manager, so the test itself goes through
    // Init, Build and Show, in that order.
    panel->Init(nullptr);
    OneActionButtonPanelUIConfig config;
    config.ActionText = "COLLECT";
    config.ActionUnavailableText = "Warehouse is full";
    config.OnActionStart = {Watcher, [this] { ++Starts; }};
    config.OnActionEnd = {Watcher, [this] { ++Ends; }};
    config.OnClosePanel = {Watcher, [this] { ++Closes; }};
    panel->Build(config);
    panel->Show();
    const auto cover = [&] { return Below(panel->Object(), "Cover")->IsActive(); };

    config.IsActionEnabled = false;
    // 65 seconds are one minute and five seconds, shown as 01m:05s. While the action is disabled,
    // time that remains goes before the text for an unavailable action.
    config.ActionRemainingTime = 65;
    panel->UpdatePanel(config);
    EXPECT_TRUE(cover());
    EXPECT_EQ(TextAt(*panel, "CoverText"), "01m:05s");
    config.ActionRemainingTime = 0;
    // With no time left and the action still disabled, the cover stays and gives the reason
    // instead.
    panel->UpdatePanel(config);
    EXPECT_EQ(TextAt(*panel, "CoverText"), "Warehouse is full");
    config.IsActionEnabled = true;
    panel->UpdatePanel(config);
    EXPECT_FALSE(cover());
    EXPECT_EQ(TextAt(*panel, "ActionText"), "COLLECT");

    // Press and release are two separate calls, and the panel counts as pressed between them.
    panel->OnActionButtonPressed();
    EXPECT_EQ(Starts, 1);
    EXPECT_TRUE(panel->IsButtonPressed());
    panel->OnActionButtonReleased();
    EXPECT_EQ(Ends, 1);
    EXPECT_FALSE(panel->IsButtonPressed());

    // Closed, it calls back and takes no press; a release still ends a hold.
    panel->HandleCloseBtnClicked();
    EXPECT_EQ(Closes, 1);
    EXPECT_FALSE(panel->GetCanvas()->IsEnabled());
    panel->OnActionButtonPressed();
    // Still the one start from before the close.
    EXPECT_EQ(Starts, 1);
    EXPECT_TRUE(Watcher->Closed.empty()) << "nothing is published";
}

TEST_F(ClassicPanels, AFieldIsCollectedThroughItsPanelAndGrowsAgain) {
    const Ref<TrainResourceZone> zone = Scenes::Get().FindFirst<TrainResourceZone>();
    // The rig that answers taps sits on the zone's child and not on the zone itself.
    const Ref<ClassicPanelRig> rig = zone->Object().Find("Hit")->GetComponent<ClassicPanelRig>();
    ASSERT_TRUE(zone->LoadedPayload()) << "the rig loads the field's timer";
    // Nothing is left to wait for, so the field can be collected as soon as its panel opens.
    EXPECT_FLOAT_EQ(zone->RemainingTime(), 0);
    rig->OnSelect({});
    Step();
    ASSERT_TRUE(IsOpen(UIPanelType::UpgradePanelWithAction));
    const auto panel = PanelOf<UpgradePanelWithActionUI>(UIPanelType::UpgradePanelWithAction);
    panel->OnActionButtonPressed();
    panel->OnActionButtonReleased();
    EXPECT_EQ(rig->Harvests(), 1);
    // The harvest starts the full growth time again; half a second is allowed for what has run
    // since.
    EXPECT_NEAR(zone->RemainingTime(), zone->ActionTimeInSeconds(), 0.5);
    Run(2);
    // After two seconds the field is still growing, so the open panel has to have taken its button
    // away by itself.
    EXPECT_FALSE(Below(panel->Object(), "ActionButton")->IsActive());
    rig->ForceDeselect();
    EXPECT_FALSE(IsOpen(UIPanelType::UpgradePanelWithAction));
}

} // namespace
} // namespace Testing
