/*
 * Holds an era's mission list, indexes it by id for the game, and offers authoring steps that
 * rebuild and check it. The vector MissionConfigs is the source; the dictionary is a copy made by
 * Initialise, so later edits to the vector do not reach it until Initialise runs again. When
 * authoring, rebuild the list first and copy titles afterwards, because a rebuild takes the
 * descriptions from the assets again.
 */
#include "game/progression/missions/MissionDataSO.h"

#include "engine/content/Fields.h"
#include "engine/data/OrderedSet.h"
#include "game/progression/missions/IMissionSO.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"

#include <fmt/ranges.h>

namespace Tovak {

REGISTER_CLASS(MissionDataSO);

namespace {

OrderedMap<std::string, std::string> TitlesByKey(const IBSecondaryUpgradeListSO& offers) {
    OrderedMap<std::string, std::string> titles;
    for (const IBSecondaryUpgradeEntry& offer : offers.SecondaryUpgradeEntries)
        titles.Set(offer.UniqueKey(), offer.TitleTM);
    return titles;
}

} // namespace

void MissionDataSO::Describe(Fields& fields) {
    fields("MissionConfigs", MissionConfigs);
    fields("OrderedMissionSOs", OrderedMissionSOs);
}

void MissionDataSO::Initialise() {
    // Emptied first, or a second call would take its own earlier entries for duplicates.
    m_MissionConfigDict.Clear();
    for (const MissionConfig& config : MissionConfigs) {
        if (m_MissionConfigDict.Contains(config.ID))
            throw std::logic_error(fmt::format("{} has two missions with the id {}", AssetPath(), config.ID));
        m_MissionConfigDict.Set(config.ID, config);
    }
}

void MissionDataSO::AddAllMissionsToMissionConfigs() {
    // The old list is dropped whole, including entries that have no asset. Empty slots and assets
    // without a kind are passed over; the rest keep their order.
    MissionConfigs.clear();
    for (const Ref<IMissionSO>& mission : OrderedMissionSOs)
        if (const std::optional<MissionConfig> config = mission ? mission->ToConfig() : std::nullopt)
            MissionConfigs.push_back(*config);
}

void MissionDataSO::ValidateMissionSOs() const {
    OrderedSet<std::string> ids;
    // Stops at the first repeat: ids A, B, A, B report only A. Nothing is logged when all differ.
    for (const MissionConfig& config : MissionConfigs)
        if (!ids.Add(config.ID))
            return Log::Error("Duplicate mission name found: {}", config.ID);
}

void MissionDataSO::ValidateAllSecondaryUpgradesExist(Ref<IBSecondaryUpgradeListSO> secondaryUpgradeListSO) const {
    if (!secondaryUpgradeListSO)
        return Log::Error("IBSecondaryUpgradeListSO is null. Please assign it to validate.");

    const auto titles = TitlesByKey(*secondaryUpgradeListSO);
    // Stays true when the list has no SecondaryUpgrade mission, so such a list logs success.
    bool areAllKnown = true;
    for (const MissionConfig& config : MissionConfigs) {
        if (config.MissionType != MissionType::SecondaryUpgrade)
            continue;
        if (titles.Contains(config.OfferKey())) {
            Log::Info("✓ Mission '{}' has valid secondary upgrade key '{}'", config.ID, config.OfferKey());
            continue;
        }
        areAllKnown = false;
        // Lists the known keys, so that a mistyped upgrade or value can be compared with what
        // exists.
        Log::Error("Mission '{}' has invalid secondary upgrade key '{}'. No matching entry found in "
                   "IBSecondaryUpgradeListSO. Available keys: {}",
                   config.ID, config.OfferKey(), fmt::join(titles.Keys(), ", "));
    }
    if (areAllKnown)
        Log::Info("✓ All SecondaryUpgrade missions have valid keys that match entries in IBSecondaryUpgradeListSO");
    else
        Log::Error("❌ Some SecondaryUpgrade missions have invalid keys. Check the logs above for details.");
}

void MissionDataSO::CopySecondaryUpgradeTitlesToDescriptions(Ref<IBSecondaryUpgradeListSO> secondaryUpgradeListSO) {
    if (!secondaryUpgradeListSO)
        return Log::Error("IBSecondaryUpgradeListSO is null. Please assign it to copy titles.");

    const auto titles = TitlesByKey(*secondaryUpgradeListSO);
    for (MissionConfig& config : MissionConfigs) {
        if (config.MissionType != MissionType::SecondaryUpgrade)
            continue;
        if (titles.Contains(config.OfferKey())) {
            // Overwrites the authored description with the offer's title. A mission whose key is
            // not found keeps the text it had.
            config.Description = titles.At(config.OfferKey());
            Log::Info("✓ Updated mission '{}' description to: '{}'", config.ID, config.Description);
        } else {
            Log::Warning("⚠ Mission '{}' - Could not find secondary upgrade with key '{}'", config.ID,
                         config.OfferKey());
        }
    }
}

} // namespace Tovak
