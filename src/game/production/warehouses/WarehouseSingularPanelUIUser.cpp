/*
 * Passes the panel's questions and button presses to the warehouse or its upgrade handler and
 * keeps no figures of its own. Initialise has to run first, since the getters use the warehouse
 * and the bound handler unchecked.
 */
#include "game/production/warehouses/WarehouseSingularPanelUIUser.h"

#include "game/production/warehouses/IWarehouseZone.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/town/economy/ZoneUpgradeHandler.h"

namespace Tovak {

REGISTER_CLASS(WarehouseSingularPanelUIUser);

void WarehouseSingularPanelUIUser::Initialise(Ref<IWarehouseZone> warehouseZone) {
    m_WarehouseZone = warehouseZone;
    Bind(warehouseZone->ZoneUpgradeHandler);
}

double WarehouseSingularPanelUIUser::GetValueFor(UpgradeProperty property) const {
    return m_WarehouseZone->GetIncome(property);
}

double WarehouseSingularPanelUIUser::GetNextLevelValueFor(UpgradeProperty property) const {
    return m_ZoneUpgradeHandler->NextValueForProperty(property);
}

// Both arguments are ignored: capacity comes from the card, not from the upgrade level, so the
// figure is the same for every level shown.
std::string WarehouseSingularPanelUIUser::GetFormattedStat2Value(UpgradeProperty, int) const {
    return LargeNumberCalculator::FormatNumber(m_WarehouseZone->GetCapacityFromGacha(), m_ZoneSO->SecondStatFormatter);
}

std::string WarehouseSingularPanelUIUser::GetFormattedValueForUpgradeInfo(UpgradeProperty property, int level) const {
    return m_ZoneSO->GetFormattedValueFor(level, property);
}

void WarehouseSingularPanelUIUser::OnUpgrade(UpgradeProperty property) {
    m_WarehouseZone->OnUpgradeClicked(property);
}

void WarehouseSingularPanelUIUser::OnUpgradeHeld(UpgradeProperty property) {
    m_WarehouseZone->OnUpgradeHeld(property);
}

void WarehouseSingularPanelUIUser::OnUpgradeReleased(UpgradeProperty property) {
    // A release may come with no warehouse set, and then there is no repeat to stop.
    if (m_WarehouseZone)
        m_WarehouseZone->OnUpgradeReleased(property);
}

void WarehouseSingularPanelUIUser::OnPanelClose() {
    m_WarehouseZone->OnPanelClose();
}

} // namespace Tovak
