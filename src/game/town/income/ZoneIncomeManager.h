#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/ServiceType.h"
#include "game/town/stations/IAvailabilityComponent.h"

namespace Tovak {

class AvailabilityHandler;
class ZoneIncomeCollector;
enum class IBUpgrade;

// Starts the collectors of the town's zones. Each is listed under the manager upgrade of its service.
class ZoneIncomeManager : public Component, public IManager, public IAvailabilityManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void InitializeIncomeCollectors();

    // Empty for a service without one.
    Ref<ZoneIncomeCollector> GetZoneIncomeCollectorFor(ServiceType type) const;

    // Collectors need no unlocking, so this record is never written.
    std::string ComponentAvailabilityDBKey() const override { return "ZoneIncomeManager_Component_Availability_Key"; }
    std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const override { return {}; }

private:
    SerializedDictionary<IBUpgrade, Ref<ZoneIncomeCollector>> m_ZoneIncomeCollectorToZoneDictionary;
    Ref<AvailabilityHandler> m_AvailabilityHandler;
};

} // namespace Tovak
