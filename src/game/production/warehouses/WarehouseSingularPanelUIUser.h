#pragma once

#include "game/town/zones/ZonePanelUIUser.h"

namespace Tovak {

class IWarehouseZone;

// Stands between the upgrade panel and a warehouse.
class WarehouseSingularPanelUIUser : public ZonePanelUIUser {
public:
    void Initialise(Ref<IWarehouseZone> warehouseZone);

    // The second figure is the warehouse's capacity, at any level.
    double GetValueFor(UpgradeProperty property) const override;
    double GetNextLevelValueFor(UpgradeProperty property) const override;
    std::string GetFormattedStat2Value(UpgradeProperty property, int level) const override;
    bool ShouldShowUpgradeInfo() const override { return true; }
    std::string GetFormattedValueForUpgradeInfo(UpgradeProperty property, int level) const override;

    void OnUpgrade(UpgradeProperty property) override;
    void OnUpgradeHeld(UpgradeProperty property) override;
    void OnUpgradeReleased(UpgradeProperty property) override;
    void OnPanelClose() override;

    // There is no timed action, and nothing to automate.
    bool HasActionInZone() const override { return false; }
    void OnActionStart() override {}
    void OnActionEnd() override {}
    ActionStateInfo GetActionStateInfo() const override { return {}; }
    bool IsAutomationApplicable() const override { return false; }

private:
    Ref<IWarehouseZone> m_WarehouseZone;
};

} // namespace Tovak
