/*
 * Marks the first zone as automated on waking if its manager was hired earlier, and later starts
 * the income collectors on request. Lookups go by upgrade, so a service is first converted to its
 * manager upgrade.
 */
#include "game/town/income/ZoneIncomeManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/income/ZoneIncomeCollector.h"
#include "game/town/stations/AvailabilityHandler.h"
#include "game/town/upgrades/IBUpgradeManager.h"

namespace Tovak {

REGISTER_CLASS(ZoneIncomeManager);

namespace {

// The value of a service's manager upgrade once the manager is hired.
constexpr float k_ManagerHired = 2;

} // namespace

void ZoneIncomeManager::Describe(Fields& fields) {
    fields("m_ZoneIncomeCollectorToZoneDictionary", m_ZoneIncomeCollectorToZoneDictionary);
    fields.Required("m_AvailabilityHandler", m_AvailabilityHandler);
}

void ZoneIncomeManager::OnAwake() {
    const float manager = GameManager::Instance()->GetManager<IBUpgradeManager>()->GetUpgradeValueForServiceCategory(
        ServiceType::Service_Passenger_1, UpgradeCategegory::MANAGER);
    // Any other value, such as that of a manager not hired yet, leaves the game state alone.
    if (manager == k_ManagerHired)
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstZoneAutomated);
}

void ZoneIncomeManager::InitializeIncomeCollectors() {
    // Availability is settled before the first collector starts, so no Init runs ahead of it.
    m_AvailabilityHandler->ManageAvailability();
    for (const Ref<ZoneIncomeCollector>& collector : m_ZoneIncomeCollectorToZoneDictionary.Values())
        collector->Init();
}

Ref<ZoneIncomeCollector> ZoneIncomeManager::GetZoneIncomeCollectorFor(ServiceType type) const {
    return m_ZoneIncomeCollectorToZoneDictionary.GetOr(IBConstants::ServiceTypeToIBUpgrade(type));
}

} // namespace Tovak
