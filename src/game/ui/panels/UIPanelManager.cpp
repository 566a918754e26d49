/*
 * Looks panels up by type and passes on requests to build, refresh, show and hide them. Panels get
 * their Init once the managers are awake, and are built anew for each opening. While enabled, the
 * manager also listens for currency updates and hands them to the panels in its dictionary.
 * Openings and closings are reported to the TransactionPublisher after the panel itself has
 * changed.
 */
#include "game/ui/panels/UIPanelManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/sdk/support/Constants.h"
#include "game/ui/panels/UpgradePanelUISingular.h"
#include "game/ui/panels/dormant/UpgradePanelUI.h"

namespace Tovak {

REGISTER_CLASS(UIPanelManager);

void UIPanelManager::Describe(Fields& fields) {
    fields("m_UIPanelDict", m_UIPanelDict);
}

void UIPanelManager::OnAwake() {
    TovakSDK::RegisterGameManagerComponent(this);
}

void UIPanelManager::OnAllAwakeDone() {
    for (const auto& [type, panel] : m_UIPanelDict)
        panel->Init(this);
}

void UIPanelManager::OnEnable() {
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
}

void UIPanelManager::OnDisable() {
    // At shutdown the currency manager may be gone before this component is disabled.
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void UIPanelManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void UIPanelManager::BuildAndShowPanel(UIPanelType panelType, const IPanelConfig& config) {
    if (const Ref<IUIPanel> panel = GetUpgradePanelUIFor(panelType)) {
        // Build comes before Show, so that the panel does not come up with the previous user's
        // content.
        panel->Build(config);
        panel->Show();
        GameManager::Instance()->GetManager<TransactionPublisher>()->OnUIPanelOpened(panelType, false);
    }
}

void UIPanelManager::UpdatePanel(UIPanelType panelType, const IPanelConfig& config) {
    if (const Ref<IUIPanel> panel = GetUpgradePanelUIFor(panelType))
        panel->UpdatePanel(config);
}

void UIPanelManager::HandleMilestoneEffect(UIPanelType panelType) {
    if (const Ref<IUIPanel> panel = GetUpgradePanelUIFor(panelType))
        panel->HandleMilestoneUpgradeEffect();
}

void UIPanelManager::HidePanel(UIPanelType panelType) {
    if (const Ref<IUIPanel> panel = GetUpgradePanelUIFor(panelType)) {
        // Nothing here asks whether the panel was open, so hiding a closed one is announced too. A
        // caller that cares can ask IsPanelOpen first.
        panel->Hide();
        GameManager::Instance()->GetManager<TransactionPublisher>()->OnUIPanelClosed(panelType, false);
    }
}

bool UIPanelManager::IsPanelOpen(UIPanelType panelType) const {
    const Ref<IUIPanel> panel = GetUpgradePanelUIFor(panelType);
    return panel && panel->GetCanvas()->IsEnabled();
}

Ref<UpgradeEntrySingularUI> UIPanelManager::GetSingularUpgradeEntry(UIPanelType panelType) const {
    // The panel with an action is cast to a class of its own, hence the separate case. A panel of
    // some other class gives an empty result, which callers have to check for.
    if (panelType == UIPanelType::UpgradePanelWithActionSingular) {
        const auto withAction = GetUpgradePanelUIFor(panelType).As<UpgradePanlWithActionUISingular>();
        return withAction ? withAction->GetSingularUpgradeEntryUI() : nullptr;
    }
    const auto panel = GetUpgradePanelUIFor(panelType).As<UpgradePanelUISingular>();
    return panel ? panel->GetSingularUpgradeEntryUI() : nullptr;
}

Ref<UpgradeEntryUI> UIPanelManager::GetUpgradeEntryUIAt(std::size_t index, UIPanelType panelType) const {
    // The type must name a panel with classic rows; at() throws for an index past the last row.
    return GetUpgradePanelUIFor(panelType).As<IUpgradePanelUI>()->UpgradeUIEntries().at(index);
}

std::vector<Bindings::Currency> UIPanelManager::CurrencyToListenToForUpdates() const {
    // This list decides what OnCurrencyUpdated hears of. That method drops the currency's name, so
    // another entry here would reach the panels as if its amounts were coins.
    return Constants::Currencies_Coin;
}

void UIPanelManager::OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double change) {
    for (const auto& [type, panel] : m_UIPanelDict)
        panel->OnCurrencyUpdated(updatedCurrency, change);
}

} // namespace Tovak
