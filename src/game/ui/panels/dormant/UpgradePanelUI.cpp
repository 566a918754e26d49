/*
 * Runs three panels that offer upgrade rows, a timed action, or both, and report their closing.
 * Init takes what a panel needs from the scene, Build keeps a copy of the configuration and draws
 * from it, and UpdatePanel redraws the values that change afterwards. The rows that two of the
 * panels share are filled in order and then found by property, and a change in coins is passed on
 * to them. The action block draws either a countdown or a button, and the button's state decides
 * whether presses reach the caller.
 */
#include "game/ui/panels/dormant/UpgradePanelUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/panels/UpgradeEntrySingularUI.h"
#include "game/ui/panels/dormant/UpgradeEntryUI.h"

namespace Tovak {

REGISTER_CLASS(UpgradePanelUI);
REGISTER_CLASS(UpgradePanelWithActionUI);
REGISTER_CLASS(UpgradePanlWithActionUISingular);

namespace {

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

// Null when there is no GameManager; PublishClosed accepts that and publishes nothing.
Ref<TransactionPublisher> ScenePublisher() {
    return GameManager::Instance() ? GameManager::Instance()->GetManager<TransactionPublisher>() : nullptr;
}

void PublishClosed(const Ref<TransactionPublisher>& publisher, UIPanelType panelType) {
    if (publisher)
        publisher->OnUIPanelClosed(panelType, false);
}

void Call(const Action& action) {
    if (action)
        action();
}

} // namespace

// Rows

void ClassicUpgradePanel::DescribeRows(Fields& fields) {
    fields("m_UpgradeEntryUIs", m_UpgradeEntryUIs);
}

void ClassicUpgradePanel::KeepScene(Ref<UIPanelManager> panelManager) {
    m_Manager = panelManager;
    // Looked up once, so GameManager has to exist by Init for the panel's closing to be published.
    m_TransactionPublisher = ScenePublisher();
}

void ClassicUpgradePanel::BuildRows(const std::vector<UpgradePropertyUIConfig>& configs) {
    // Checked before the map is cleared, so a throw here leaves the earlier rows and their map as
    // they were.
    if (configs.size() > m_UpgradeEntryUIs.size())
        throw std::out_of_range(
            Format("[UpgradePanelUI] {0} rows for {1} properties", m_UpgradeEntryUIs.size(), configs.size()));
    m_Rows.clear();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const Ref<UpgradeEntryUI>& row = m_UpgradeEntryUIs[i];
        UpgradeEntryUI::Config rowConfig;
        // Config adds no members to its base, so assigning the base part copies the whole
        // configuration.
        static_cast<UpgradePropertyUIConfig&>(rowConfig) = configs[i];
        row->Build(rowConfig);
        // Has to follow Build, which stores the cost and the maximum flag that this call tests.
        row->HandleUpgradeBtnVisibility(Coins());
        // Each property should appear once in the list: for a repeated one the map keeps just the
        // later row, and UpdateRows and OnCurrencyUpdated reach only that.
        m_Rows[configs[i].UpgradeProperty] = row;
    }
}

void ClassicUpgradePanel::UpdateRows(const std::vector<UpgradePropertyUIConfig>& configs) {
    // Matched by property, so the order of the new list does not matter. A row whose property is
    // absent keeps its values, and a property without a row is ignored.
    for (const auto& [property, row] : m_Rows) {
        const auto found = std::ranges::find(configs, property, &UpgradePropertyUIConfig::UpgradeProperty);
        if (found != configs.end())
            row->UpdatePanel(*found);
    }
}

void ClassicUpgradePanel::OnCurrencyUpdated(double updatedCurrency, double) {
    // Changes are skipped while the panel is hidden or has no configuration; BuildRows checks the
    // current coins itself on the next Build.
    if (!GetCanvas()->IsEnabled() || !HasConfig())
        return;
    for (const auto& [property, row] : m_Rows)
        row->HandleUpgradeBtnVisibility(updatedCurrency);
}

// The panel of rows

void UpgradePanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields("m_PanelIcon", m_PanelIcon);
    fields.Required("m_PanelParent", m_PanelParent);
    DescribeRows(fields);
    fields.Required("m_TitleTM", m_TitleTM);
    fields.Method("HandleCloseBtnClicked", [this] { HandleCloseBtnClicked(); });
}

void UpgradePanelUI::Init(Ref<UIPanelManager> panelManager) {
    KeepScene(panelManager);
}

void UpgradePanelUI::Build(const IPanelConfig& config) {
    // Emptied before the check, which may throw, so that a configuration of the wrong kind leaves
    // HasConfig false and no old callback to run.
    m_Config.reset();
    m_Config = ConfigOfKind<UpgradePanelUIConfig>(config, "UpgradePanelUI");
    if (m_PanelIcon)
        m_PanelIcon->SetSprite(m_Config->Icon);
    m_TitleTM->SetText(m_Config->Title);
    BuildRows(m_Config->UpgradePropertyUIConfigs);
    // With 3 properties and 5 rows, rows 0 to 2 are built and rows 3 and 4 are switched off;
    // UpgradeEntryUI::Build activates them again when a longer list needs them.
    for (std::size_t i = m_Config->UpgradePropertyUIConfigs.size(); i < m_UpgradeEntryUIs.size(); ++i)
        m_UpgradeEntryUIs[i]->Object().SetActive(false);
}

void UpgradePanelUI::UpdatePanel(const IPanelConfig& config) {
    // Title, icon and callbacks stay as Build set them.
    UpdateRows(ConfigOfKind<UpgradePanelUIConfig>(config, "UpgradePanelUI").UpgradePropertyUIConfigs);
}

void UpgradePanelUI::Show() {
    m_Canvas->SetEnabled(true);
    m_PanelParent->SetActive(true);
}

void UpgradePanelUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_PanelParent->SetActive(false);
}

void UpgradePanelUI::HandleCloseBtnClicked() {
    // Hide does not run OnClosePanel in this panel, so the callback is run here;
    // UpgradePanelWithActionUI runs it in Hide.
    Hide();
    if (m_Config)
        Call(m_Config->OnClosePanel);
    PublishClosed(m_TransactionPublisher, UIPanelType::UpgradePanel);
}

// The action block

void PanelActionBlock::Describe(Fields& fields) {
    fields.Required("m_NextActionAvailableInGO", m_NextActionAvailableInGO);
    fields.Required("m_NextActionAvailableInTM", m_NextActionAvailableInTM);
    fields.Required("m_ActionButton", m_ActionButton);
    fields.Required("m_ActionButtonTM", m_ActionButtonTM);
    fields.Required("m_UIPointerEventHandler", m_UIPointerEventHandler);
}

void PanelActionBlock::Draw(float remainingSeconds) const {
    // At 0 or below the button shows; at 75 the countdown shows instead.
    const bool isAvailable = remainingSeconds <= 0;
    m_ActionButton->Object().SetActive(isAvailable);
    m_ActionButtonTM->SetActive(true);
    m_NextActionAvailableInGO->SetActive(!isAvailable);
    if (!isAvailable)
        m_NextActionAvailableInTM->SetText(TovakSDK::Localization->GetText("Next Collection Available In") +
                                           "\n<size=120%>" + Helper::FormatTime(remainingSeconds) + "</size>");
    // IsActionAvailable reads this state back, so Draw has to run before presses are judged.
    m_ActionButton->SetInteractable(isAvailable);
}

bool PanelActionBlock::IsActionAvailable() const {
    return m_ActionButton->IsInteractable();
}

// The panel of rows and an action

void UpgradePanelWithActionUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PanelParent", m_PanelParent);
    DescribeRows(fields);
    m_Action.Describe(fields);
    fields.Required("m_TitleTM", m_TitleTM);
    fields.Method("HandleCloseBtnClicked", [this] { HandleCloseBtnClicked(); });
}

void UpgradePanelWithActionUI::Init(Ref<UIPanelManager> panelManager) {
    KeepScene(panelManager);
    m_Action.m_UIPointerEventHandler->OnDown.Connect(this, &UpgradePanelWithActionUI::OnActionButtonPressed);
    m_Action.m_UIPointerEventHandler->OnUp.Connect(this, &UpgradePanelWithActionUI::OnActionButtonReleased);
}

void UpgradePanelWithActionUI::Build(const IPanelConfig& config) {
    m_Config.reset();
    m_Config = ConfigOfKind<UpgradePanelWithActionUIConfig>(config, "UpgradePanelWithActionUI");
    m_TitleTM->SetText(m_Config->Title);
    m_Action.Draw(m_Config->GrowthRemainingTimeInSeconds);
    BuildRows(m_Config->UpgradePropertyUIConfigs);
}

void UpgradePanelWithActionUI::UpdatePanel(const IPanelConfig& config) {
    const auto& update = ConfigOfKind<UpgradePanelWithActionUIConfig>(config, "UpgradePanelWithActionUI");
    // Before a Build there is nothing to update; a configuration of the wrong kind throws even so.
    if (!m_Config)
        return;
    m_Config->GrowthRemainingTimeInSeconds = update.GrowthRemainingTimeInSeconds;
    m_Action.Draw(m_Config->GrowthRemainingTimeInSeconds);
    UpdateRows(update.UpgradePropertyUIConfigs);
}

void UpgradePanelWithActionUI::Show() {
    m_Canvas->SetEnabled(true);
    m_PanelParent->SetActive(true);
}

void UpgradePanelWithActionUI::Hide() {
    m_Canvas->SetEnabled(false);
    // Every Hide with a configuration runs the callback, not just the close button, so
    // HandleCloseBtnClicked must not run it again.
    if (m_Config)
        Call(m_Config->OnClosePanel);
    m_PanelParent->SetActive(false);
}

void UpgradePanelWithActionUI::HandleCloseBtnClicked() {
    Hide();
    PublishClosed(m_TransactionPublisher, UIPanelType::UpgradePanelWithAction);
}

void UpgradePanelWithActionUI::OnActionButtonPressed() {
    // The countdown does not disconnect the pointer handler, so the button's state is checked
    // before the caller is told.
    if (m_Config && m_Action.IsActionAvailable())
        Call(m_Config->OnActionStart);
}

void UpgradePanelWithActionUI::OnActionButtonReleased() {
    if (m_Config && m_Action.IsActionAvailable())
        Call(m_Config->OnActionEnd);
}

// The single zone's action

void UpgradePanlWithActionUISingular::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields("m_UpgradeEntryUIs", m_UpgradeEntryUIs);
    m_Action.Describe(fields);
    fields.Required("m_TitleTM", m_TitleTM);
    fields.Method("HandleCloseBtnClicked", [this] { HandleCloseBtnClicked(); });
}

void UpgradePanlWithActionUISingular::Init(Ref<UIPanelManager>) {
    m_TransactionPublisher = ScenePublisher();
    m_Action.m_UIPointerEventHandler->OnDown.Connect(this, &UpgradePanlWithActionUISingular::OnActionButtonPressed);
    m_Action.m_UIPointerEventHandler->OnUp.Connect(this, &UpgradePanlWithActionUISingular::OnActionButtonReleased);
}

Ref<UpgradeEntrySingularUI> UpgradePanlWithActionUISingular::GetSingularUpgradeEntryUI() const {
    // Build does not fill this entry. The first one in the list is handed out, or null when the
    // list is empty.
    return m_UpgradeEntryUIs.empty() ? nullptr : m_UpgradeEntryUIs.front();
}

void UpgradePanlWithActionUISingular::Build(const IPanelConfig& config) {
    m_Config.reset();
    m_Config = ConfigOfKind<UpgradePanelWithActionUISingularConfig>(config, "UpgradePanlWithActionUISingular");
    m_TitleTM->SetText(m_Config->Title);
    m_Action.Draw(m_Config->GrowthRemainingTimeInSeconds);
}

void UpgradePanlWithActionUISingular::UpdatePanel(const IPanelConfig& config) {
    const auto& update =
        ConfigOfKind<UpgradePanelWithActionUISingularConfig>(config, "UpgradePanlWithActionUISingular");
    if (!m_Config)
        return;
    // Only the remaining time is taken; the title and the callbacks stay from Build.
    m_Config->GrowthRemainingTimeInSeconds = update.GrowthRemainingTimeInSeconds;
    m_Action.Draw(m_Config->GrowthRemainingTimeInSeconds);
}

void UpgradePanlWithActionUISingular::Show() {
    m_Canvas->SetEnabled(true);
}

void UpgradePanlWithActionUISingular::Hide() {
    m_Canvas->SetEnabled(false);
    if (m_Config)
        Call(m_Config->OnClosePanel);
}

void UpgradePanlWithActionUISingular::HandleCloseBtnClicked() {
    Hide();
    // Hide has already run OnClosePanel by the time the event is published.
    PublishClosed(m_TransactionPublisher, UIPanelType::UpgradePanelWithActionSingular);
}

void UpgradePanlWithActionUISingular::OnActionButtonPressed() {
    if (m_Config && m_Action.IsActionAvailable())
        Call(m_Config->OnActionStart);
}

void UpgradePanlWithActionUISingular::OnActionButtonReleased() {
    if (m_Config && m_Action.IsActionAvailable())
        Call(m_Config->OnActionEnd);
}

} // namespace Tovak
