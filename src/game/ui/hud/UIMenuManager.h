#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/wallet/CollectionData.h"
#include "game/ui/hud/CurrencyInfoUI.h"

namespace Tovak {

// The menus of the HUD.
NAMED_ENUM(UIPanel, TopPanel = 1, ProfitBoostPanel, AutoStockingPanel, SagaPanel, MenuBar, ZoneBoostPanel,
           TopPanel_Gacha);

// One menu. It shows from the start, or from the moment its milestone is reached.
struct PanelConfig {
    Ref<Canvas> PanelCanvas;
    bool IsEnabledAtStart = true;
    GameStates EnableOnGameState = GameStates::NONE;
    std::vector<Ref<IUIComponent>> UIComponents;

    void Describe(Fields& fields);
};

using UIPanelToCompenentsDict = SerializedDictionary<UIPanel, PanelConfig>;
using CurrencyInfoUIDict = SerializedDictionary<Bindings::Currency, Ref<CurrencyInfoUI>>;

// Wakes, shows and hides the HUD's menus, and knows the counters that currency flies to.
//
//     TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, Bindings::Currency::Coin)->UICollectTransform();
class UIMenuManager : public Component, public IManager, public IGameStateUpdateListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnAllAwakeDone() override;
    void OnGameStateUpdate(GameStates state) override;

    // All of these throw for a menu or a counter that the scene lacks.
    void ShowPanel(UIPanel panel) { SetShown(panel, true); }
    void HidePanel(UIPanel panel) { SetShown(panel, false); }
    Ref<CurrencyInfoUI> GetCurrencyInfoUI(UIPanel panel, Bindings::Currency currency) const;

    // Pays a reward: its icons fly from an object on the screen to their counter in the top bar.
    void FlyToTopPanel(Bindings::Currency currency, Ref<GameObject> from, const CollectionData& amount,
                       Action onComplete = {}) const;

    // Empty for a menu without rules of its own.
    Ref<IUIMenu> GetMenu(UIPanel panel) const;

protected:
    void OnDestroy() override;

private:
    void WakeComponent(UIPanel panel, Ref<IUIComponent> component);
    void SetShown(UIPanel panel, bool isShown);

    UIPanelToCompenentsDict m_UIPanelConfigDict;

    OrderedMap<UIPanel, CurrencyInfoUIDict> m_UIPanelToCurrencyInfoUIDict;
    std::vector<Ref<IUIMenu>> m_AllUIMenus;
};

} // namespace Tovak
