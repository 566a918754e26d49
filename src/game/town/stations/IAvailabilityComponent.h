#pragma once

#include "game/town/IBAvailabilityState.h"

namespace Tovak {

class IAvailabilityComponent;

// The component, the state it had and the state it has now.
using OnComponentAvailabilityStateChangeEvent =
    Signal<Ref<IAvailabilityComponent>, IBAvailabilityState, IBAvailabilityState>;

// Something that the player unlocks, and whose state an AvailabilityHandler saves.
class IAvailabilityComponent {
public:
    OnComponentAvailabilityStateChangeEvent OnAvailabilityStateChange;

    virtual ~IAvailabilityComponent() = default;

    virtual std::string UniqueId() const = 0;

    // The default holds until a change has been saved.
    virtual IBAvailabilityState DefaulAvailabilitytState() const = 0;
    virtual IBAvailabilityState CurrentAvailabilityState() const = 0;

    // For restoring: shows the state and announces nothing.
    virtual void SetAvailabilityState(IBAvailabilityState state) = 0;
};

// Tells the AvailabilityHandler on its object what to save, and under which key.
class IAvailabilityManager {
public:
    virtual ~IAvailabilityManager() = default;

    virtual std::string ComponentAvailabilityDBKey() const = 0;
    virtual std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const = 0;
};

} // namespace Tovak
