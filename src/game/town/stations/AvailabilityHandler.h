#pragma once

#include "engine/data/OrderedMap.h"
#include "game/town/stations/IAvailabilityComponent.h"

namespace Tovak {

// Saves the states of the components of the IAvailabilityManager on its object, as one record.
class AvailabilityHandler : public Component {
public:
    struct Payload {
        OrderedMap<std::string, IBAvailabilityState> ComponentIdsToStatesDict;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    // Restores every component, which writes nothing, and saves each later change. A manager that lists its components
    // after waking clears m_ManageAvailabilityOnAwake and calls this itself.
    void ManageAvailability();

protected:
    void Awake() override;

private:
    void Restore();
    void OnStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState oldState,
                       IBAvailabilityState newState);

    bool m_ManageAvailabilityOnAwake = true;

    Ref<IAvailabilityManager> m_AvailabilityManager;
    std::optional<Payload> m_CurrentPayload;
};

} // namespace Tovak
