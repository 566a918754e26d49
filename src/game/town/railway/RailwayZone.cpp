/*
 * Passes the zone's build, start and upgrade steps on to its railway lines. OnBuild fills the
 * general station list that OnInitialize and Stations() read, so it has to run first.
 */
#include "game/town/railway/RailwayZone.h"

#include "engine/content/Fields.h"
#include "game/town/railway/RailwayLineStation.h"

namespace Tovak {

REGISTER_CLASS(RailwayZone);

void RailwayZone::Describe(Fields& fields) {
    IStationZone::Describe(fields);
    fields("m_AllRailwayStations", m_AllRailwayStations);
}

void RailwayZone::OnBuild() {
    m_IStations.assign(m_AllRailwayStations.begin(), m_AllRailwayStations.end());
    for (const Ref<IStation>& line : m_IStations)
        line->Build(this);
}

void RailwayZone::OnInitialize() {
    for (const Ref<IStation>& line : m_IStations)
        line->Initialize(this);
}

void RailwayZone::OnZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) {
    IStationZone::OnZoneUpgrade(upgradeInfo);
    // An upgrade between two milestones reveals nothing.
    if (upgradeInfo.WasMilestoneUpgrade)
        RevealStations(upgradeInfo.MilestonesAchieved, IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
}

} // namespace Tovak
