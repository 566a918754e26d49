/*
 * Hands a zone's build and initialize steps to its train stations in list order, and offers them
 * for unlock at milestones.
 */
#include "game/trains/core/TrainStationZone.h"

#include "engine/content/Fields.h"
#include "game/trains/core/TrainStation.h"

namespace Tovak {

REGISTER_CLASS(TrainStationZone);

void TrainStationZone::Describe(Fields& fields) {
    IStationZone::Describe(fields);
    fields("m_TrainStations", m_TrainStations);
    fields("m_PrefixId", m_PrefixId);
}

void TrainStationZone::OnLoaded() {
    if (m_TrainStations.empty())
        m_TrainStations = Object().GetComponentsInChildren<TrainStation>(Inactive::Include);
}

std::vector<Ref<IStation>> TrainStationZone::Stations() const {
    // Builds a new vector of base handles, so a caller who changes it leaves the zone's own list
    // alone.
    return {m_TrainStations.begin(), m_TrainStations.end()};
}

void TrainStationZone::SetupStations() {
    // Ids count from zero: the prefix "T" gives T0, T1 and so on. Reordering the list therefore
    // changes which station gets which id.
    for (std::size_t index = 0; index < m_TrainStations.size(); ++index)
        m_TrainStations[index]->SetUniqueId(m_PrefixId + std::to_string(index));
}

void TrainStationZone::OnBuild() {
    for (const Ref<TrainStation>& station : m_TrainStations)
        station->Build(this);
}

void TrainStationZone::OnInitialize() {
    for (const Ref<TrainStation>& station : m_TrainStations)
        station->Initialize(this);
}

void TrainStationZone::HandleZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) {
    if (upgradeInfo.WasMilestoneUpgrade)
        RevealStations(upgradeInfo.MilestonesAchieved, IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
}

} // namespace Tovak
