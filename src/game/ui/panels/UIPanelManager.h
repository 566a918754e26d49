#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/UIPanelType.h"
#include "game/ui/panels/IUIPanel.h"

namespace Tovak {

class UpgradeEntrySingularUI;

using UIPanelDict = SerializedDictionary<UIPanelType, Ref<IUIPanel>>;

// Keeps the scene's one panel of each type, announces their opening and closing, and tells them of the coins. Zones go
// through UIPanelPainter. A request for a type that has no panel is ignored.
class UIPanelManager : public Component, public IManager, public ICurrencyUpdateListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnAllAwakeDone() override;

    void BuildAndShowPanel(UIPanelType panelType, const IPanelConfig& config);
    void UpdatePanel(UIPanelType panelType, const IPanelConfig& config);
    void HandleMilestoneEffect(UIPanelType panelType);
    void HidePanel(UIPanelType panelType);

    bool IsPanelOpen(UIPanelType panelType) const;
    Ref<IUIPanel> GetUpgradePanelUIFor(UIPanelType panelType) const { return m_UIPanelDict.GetOr(panelType); }

    // The first row of a single-zone panel, which tutorials point at; and a classic row, which must exist.
    Ref<UpgradeEntrySingularUI> GetSingularUpgradeEntry(UIPanelType panelType) const;
    Ref<UpgradeEntryUI> GetUpgradeEntryUIAt(std::size_t index, UIPanelType panelType) const;

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UIPanelDict m_UIPanelDict;
};

} // namespace Tovak
