#pragma once

#include "game/Game.h"

namespace Tovak {

class UIPanelManager;
class UpgradeEntryUI;

// What a panel is built from. Each kind of panel has its own.
struct IPanelConfig {
    virtual ~IPanelConfig() = default;
};

struct UpgradePanelConfig : IPanelConfig {
    std::string Title;
};

// A panel that a selected zone can open. It is open while its canvas is enabled.
class IUIPanel : public Component {
public:
    // Once, when all scene managers are awake.
    virtual void Init(Ref<UIPanelManager> panelManager) = 0;

    // The first fills it for a new user, and the second refreshes what may have changed.
    virtual void Build(const IPanelConfig& config) = 0;
    virtual void UpdatePanel(const IPanelConfig& config) = 0;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Ref<Canvas> GetCanvas() const = 0;

    // Every panel hears of the coins, open or not.
    virtual void OnCurrencyUpdated(double /*updatedCurrency*/, double /*change*/) {}
    virtual void HandleMilestoneUpgradeEffect() {}
};

// A panel with classic rows.
class IUpgradePanelUI {
public:
    virtual ~IUpgradePanelUI() = default;

    virtual std::vector<Ref<UpgradeEntryUI>> UpgradeUIEntries() const = 0;
};

} // namespace Tovak
