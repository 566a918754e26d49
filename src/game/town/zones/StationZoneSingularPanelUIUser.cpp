/*
 * Answers the upgrade panel for one station zone and passes the player's presses back to it.
 * Initialize must come first, as it sets both the zone and the handler and configuration that the
 * base class reads. Figures scaled by the service or the card come from the zone, while those that
 * depend on a given level come from the configuration.
 */
#include "game/town/zones/StationZoneSingularPanelUIUser.h"

#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(StationZoneSingularPanelUIUser);

// The zone needs its handler by now, because Bind reads the configuration from it.
void StationZoneSingularPanelUIUser::Initialize(Ref<IStationZone> stationZone) {
    m_StationZone = stationZone;
    Bind(stationZone->ZoneUpgradeHandler);
}

double StationZoneSingularPanelUIUser::GetValueFor(UpgradeProperty property) const {
    return m_StationZone->GetIncome(property);
}

// The level counts just for a zone of the 3-vector system. For any other the same figure comes
// back at every level: a service speed of 120 is formatted as 2.
std::string StationZoneSingularPanelUIUser::GetFormattedStat2Value(UpgradeProperty property, int level) const {
    const double value = m_ZoneSO->IsPartOf3VectorSystem ? m_ZoneSO->GetSecondaryValueAtLevel(level, property)
                                                         : m_StationZone->GetInfoValue() / 60;
    return LargeNumberCalculator::FormatNumber(value, m_ZoneSO->SecondStatFormatter);
}

// Both conditions must hold: a goods service outside the 3-vector system shows no upgrade info.
bool StationZoneSingularPanelUIUser::ShouldShowUpgradeInfo() const {
    using enum ServiceType;
    const ServiceType service = m_StationZone->ServiceType;
    return m_ZoneSO->IsPartOf3VectorSystem &&
           (service == Service_Goods_1 || service == Service_Goods_2 || service == Service_Goods_3);
}

std::string StationZoneSingularPanelUIUser::GetFormattedValueForUpgradeInfo(UpgradeProperty property, int level) const {
    return m_ZoneSO->GetFormattedSecondaryValueAtLevel(property, level);
}

void StationZoneSingularPanelUIUser::OnUpgrade(UpgradeProperty property) {
    m_StationZone->OnUpgradeClicked(property);
}

void StationZoneSingularPanelUIUser::OnUpgradeHeld(UpgradeProperty property) {
    m_StationZone->OnUpgradeHeld(property);
}

void StationZoneSingularPanelUIUser::OnUpgradeReleased(UpgradeProperty property) {
    // A row also lets go when it is disabled, as it is when the scene ends.
    if (m_StationZone)
        m_StationZone->OnUpgradeReleased(property);
}

// The zone hands the state to its handler, which is also where IsManualAutomationToggleOn reads
// it.
void StationZoneSingularPanelUIUser::OnAutomationToggleChanged(bool isOn) {
    m_StationZone->SetManualAutomationToggleState(isOn);
}

bool StationZoneSingularPanelUIUser::IsManualAutomationToggleOn() const {
    return m_StationZone->IsManualAutomationToggleOn();
}

void StationZoneSingularPanelUIUser::OnPanelClose() {
    m_StationZone->OnPanelClose();
}

ActionStateInfo StationZoneSingularPanelUIUser::GetActionStateInfo() const {
    throw std::logic_error("a station zone has no timed action");
}

} // namespace Tovak
