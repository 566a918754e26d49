/*
 * Binds a mission's settings to their authored field names and answers two questions about them.
 * Only the id and the kind are required, so a field that belongs to another kind can be left at
 * its default.
 */
#include "game/progression/missions/MissionConfig.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"

namespace Tovak {

void MissionConfig::Describe(Fields& fields) {
    fields.Required("ID", ID);
    fields("Description", Description);
    fields("Icon", Icon);
    fields("ShowProgressBar", ShowProgressBar);
    fields.Required("MissionType", MissionType);
    fields("ServiceType", ServiceType);
    fields("StartingLevel", StartingLevel);
    fields("TargetLevel", TargetLevel);
    fields("ServeAnyCustomer", ServeAnyCustomer);
    fields("SpecificServiceType", SpecificServiceType);
    fields("TargetCustomersServed", TargetCustomersServed);
    fields("Upgrade", Upgrade);
    fields("UpgradeValue", UpgradeValue);
    fields("PowerUpType", PowerUpType);
    fields("TargetRVWatchCount", TargetRVWatchCount);
    fields("TrackAnyZoneIncome", TrackAnyZoneIncome);
    fields("TargetValue", TargetValue);
    fields("GachaCard", GachaCard);
}

bool MissionConfig::ShowServiceTypeField() const {
    return MissionType == MissionType::ZoneLevel || MissionType == MissionType::IncomeCollected;
}

// Builds a throwaway entry from the two fields and asks it for its key, so missions and offers are
// keyed by the same code. A change to UniqueKey therefore reaches both sides at once.
std::string MissionConfig::OfferKey() const {
    return IBSecondaryUpgradeEntry{.IBUpgrade = Upgrade, .UpgradeValue = UpgradeValue}.UniqueKey();
}

} // namespace Tovak
