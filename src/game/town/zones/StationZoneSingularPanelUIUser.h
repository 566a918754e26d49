#pragma once

#include "game/town/zones/ZonePanelUIUser.h"

namespace Tovak {

class IStationZone;

// Stands between the upgrade panel and a station zone.
class StationZoneSingularPanelUIUser : public ZonePanelUIUser {
public:
    void Initialize(Ref<IStationZone> stationZone);

    // Every property's value is scaled like the income. The second figure is the service's speed over 60, unless the
    // zone counts its goods.
    double GetValueFor(UpgradeProperty property) const override;
    double GetNextLevelValueFor(UpgradeProperty) const override { return 0; }
    std::string GetFormattedStat2Value(UpgradeProperty property, int level) const override;
    bool ShouldShowUpgradeInfo() const override;
    std::string GetFormattedValueForUpgradeInfo(UpgradeProperty property, int level) const override;

    void OnUpgrade(UpgradeProperty property) override;
    void OnUpgradeHeld(UpgradeProperty property) override;
    void OnUpgradeReleased(UpgradeProperty property) override;
    void OnAutomationToggleChanged(bool isOn) override;
    bool IsManualAutomationToggleOn() const override;
    void OnPanelClose() override;

    // There is no timed action, and asking for its state throws.
    bool HasActionInZone() const override { return false; }
    void OnActionStart() override {}
    void OnActionEnd() override {}
    ActionStateInfo GetActionStateInfo() const override;

private:
    Ref<IStationZone> m_StationZone;
};

} // namespace Tovak
