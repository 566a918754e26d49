/*
 * Turns a mission authored as an asset into the MissionConfig that the game runs. Describe binds
 * the asset's fields straight to m_Config, first the shared ones and then those of the subclass.
 * ToConfig copies the result and stamps on the id and the kind, which are not authored as fields.
 */
#include "game/progression/missions/IMissionSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(ZoneLevelMissionSO);
REGISTER_CLASS(CustomerServedMissionSO);
REGISTER_CLASS(SecondaryUpgradeMissionSO);
REGISTER_CLASS(StackedRVMissionSO);
REGISTER_CLASS(CurrencyCollectionMissionSO);

void IMissionSO::Describe(Fields& fields) {
    fields("Icon", m_Config.Icon);
    fields("ShowProgressBar", m_Config.ShowProgressBar);
    fields("Description", m_Config.Description);
}

std::optional<MissionConfig> IMissionSO::ToConfig() const {
    // The kind is fixed by the subclass's constructor, so a CurrencyCollectionMissionSO, which
    // passes none, ends here.
    if (!m_Type)
        return std::nullopt;
    MissionConfig config = m_Config;
    config.ID = UniqueId();
    config.MissionType = *m_Type;
    return config;
}

void ZoneLevelMissionSO::Describe(Fields& fields) {
    IMissionSO::Describe(fields);
    fields("StartingLevel", m_Config.StartingLevel);
    fields("TargetLevel", m_Config.TargetLevel);
    fields("ServiceType", m_Config.ServiceType);
}

void CustomerServedMissionSO::Describe(Fields& fields) {
    IMissionSO::Describe(fields);
    fields("ServeAnyCustomer", m_Config.ServeAnyCustomer);
    fields("SpecificServiceType", m_Config.SpecificServiceType);
    fields("TargetCustomersServed", m_Config.TargetCustomersServed);
}

void SecondaryUpgradeMissionSO::Describe(Fields& fields) {
    IMissionSO::Describe(fields);
    fields("Upgrade", m_Config.Upgrade);
    fields("UpgradeValue", m_Config.UpgradeValue);
}

void StackedRVMissionSO::Describe(Fields& fields) {
    IMissionSO::Describe(fields);
    fields("PowerUpType", m_Config.PowerUpType);
    fields("TargetRVWatchCount", m_Config.TargetRVWatchCount);
}

void CurrencyCollectionMissionSO::Describe(Fields& fields) {
    IMissionSO::Describe(fields);
    // Bound to the asset's own member, since MissionConfig has no place for a currency.
    fields("CurrencyToTrack", CurrencyToTrack);
}

} // namespace Tovak
