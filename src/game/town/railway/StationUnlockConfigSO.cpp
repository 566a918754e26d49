/*
 * Ties the unlock tables to their content fields. An entry must name its line, since the unlocking
 * looks the line up by that id, but may list no substations.
 */
#include "game/town/railway/StationUnlockConfigSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(StationUnlockConfigSO);
REGISTER_CLASS(FinalBurstConfig);

void StationUnlockConfigSO::Config::Describe(Fields& fields) {
    fields.Required("RailwayStationID", RailwayStationID);
    fields("SubstationIndexesToUnlockWith", SubstationIndexesToUnlockWith);
}

void StationUnlockConfigSO::Describe(Fields& fields) {
    fields("StationUnlockDict", StationUnlockDict);
}

void FinalBurstConfig::Describe(Fields& fields) {
    fields("Configs", Configs);
}

} // namespace Tovak
