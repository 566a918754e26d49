/*
 * Wakes the HUD's menus in one pass over the configured panels, then shows or hides each panel as
 * a unit: its canvas, its optional menu and its components. A panel starts shown if its config
 * says so or its game state is already active, and otherwise waits for the update that reports
 * that state. Counters met while waking are indexed by panel and currency, which is where
 * FlyToTopPanel later finds its target.
 */
#include "game/ui/hud/UIMenuManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(UIMenuManager);

void PanelConfig::Describe(Fields& fields) {
    fields.Required("PanelCanvas", PanelCanvas);
    fields("IsEnabledAtStart", IsEnabledAtStart);
    fields("EnableOnGameState", EnableOnGameState);
    fields("UIComponents", UIComponents);
}

void UIMenuManager::Describe(Fields& fields) {
    fields("m_UIPanelConfigDict", m_UIPanelConfigDict);
}

void UIMenuManager::OnAwake() {
    for (const auto& [panel, config] : m_UIPanelConfigDict) {
        if (const Ref<IUIMenu> menu = GetMenu(panel)) {
            menu->OnAwake();
            m_AllUIMenus.push_back(menu);
        }
        for (const Ref<IUIComponent>& component : config.UIComponents)
            WakeComponent(panel, component);
        // This follows the waking, so the panel's menu and components have had their OnAwake
        // before they get Show or Hide. Asking for the state here covers a milestone reached
        // earlier, without relying on a later update.
        SetShown(panel, config.IsEnabledAtStart || TovakSDK::GameData->IsGameStateActive(config.EnableOnGameState));
        TovakSDK::GameData->AddGameStateUpdateListener(config.EnableOnGameState, this);
    }
    TovakSDK::RegisterGameManagerComponent(this);
}

void UIMenuManager::WakeComponent(UIPanel panel, Ref<IUIComponent> component) {
    component->OnAwake();
    if (const auto counter = component.As<CurrencyInfoUI>())
        m_UIPanelToCurrencyInfoUIDict[panel].Add(counter->Currency(), counter);
    // A component may have no button, and is then woken without a click handler.
    if (const Ref<Button> button = component->Btn())
        button->OnClick.Connect(component, [component] { component->OnBtnClicked(); });
}

void UIMenuManager::OnAllAwakeDone() {
    // The list is filled in OnAwake and holds only panels that have a menu; components get no
    // second call.
    for (const Ref<IUIMenu>& menu : m_AllUIMenus)
        menu->OnAllAwakeDone();
}

void UIMenuManager::OnDestroy() {
    // GameData may be gone before this object at teardown, and then there is no list to leave.
    if (TovakSDK::GameData)
        for (const auto& [panel, config] : m_UIPanelConfigDict)
            TovakSDK::GameData->RemoveGameStateUpdateListener(config.EnableOnGameState, this);
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void UIMenuManager::OnGameStateUpdate(GameStates state) {
    // Several panels can wait for the same state, so the loop goes on after a match. A state
    // update only shows panels; hiding takes a call to HidePanel.
    for (const auto& [panel, config] : m_UIPanelConfigDict)
        if (config.EnableOnGameState == state)
            ShowPanel(panel);
}

void UIMenuManager::SetShown(UIPanel panel, bool isShown) {
    const PanelConfig& config = m_UIPanelConfigDict.At(panel);
    config.PanelCanvas->SetEnabled(isShown);
    if (const Ref<IUIMenu> menu = GetMenu(panel))
        isShown ? menu->Show() : menu->Hide();
    for (const Ref<IUIComponent>& component : config.UIComponents)
        isShown ? component->Show() : component->Hide();
}

Ref<IUIMenu> UIMenuManager::GetMenu(UIPanel panel) const {
    return m_UIPanelConfigDict.At(panel).PanelCanvas->GetComponent<IUIMenu>();
}

Ref<CurrencyInfoUI> UIMenuManager::GetCurrencyInfoUI(UIPanel panel, Bindings::Currency currency) const {
    return m_UIPanelToCurrencyInfoUIDict.At(panel).At(currency);
}

void UIMenuManager::FlyToTopPanel(Bindings::Currency currency, Ref<GameObject> from, const CollectionData& amount,
                                  Action onComplete) const {
    // The counter is looked up first, so a missing one throws before the payment is started.
    const Ref<GameObject> counter = GetCurrencyInfoUI(UIPanel::TopPanel, currency)->UICollectTransform();
    TovakSDK::Currency->CollectCurrencyWithUIEffect(currency, {from}, {counter}, amount, false, std::move(onComplete));
}

} // namespace Tovak
