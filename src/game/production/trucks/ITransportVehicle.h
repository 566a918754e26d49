#pragma once

#include "game/production/items/Item.h"
#include "game/sdk/core/StateMachine.h"
#include "game/town/ServiceType.h"
#include "game/town/stations/IAvailabilityComponent.h"

namespace Tovak {

class IStationZone;
class TownManager;

// The base of what carries one kind of goods for one service. It is hidden until it is made available.
class ITransportVehicle : public IStateBehaviour<ITransportVehicle>, public IAvailabilityComponent {
public:
    // Empty in a town without a zone of its service.
    Ref<IStationZone> AssociatedStationZone;

    void Describe(Fields& fields) override;

    // Its zone calls the first two, and restores the availability between them. The third sets it to work.
    virtual void Build(Ref<TownManager> townManager);
    virtual void Initialize(Ref<TownManager> townManager) = 0;
    virtual void Execute() = 0;

    // Takes one item off its load, or none.
    virtual Ref<Item> TryGetItem() = 0;

    Item::Type TransportingItem() const { return m_TransportingItem; }
    ServiceType AssociatedServiceType() const { return m_AssociatedServiceType; }
    Ref<GameObject> DisplayGO() const { return m_DisplayGO; }

    std::string UniqueId() const override { return m_UniqueId; }
    IBAvailabilityState DefaulAvailabilitytState() const override { return m_DefaultAvailabilityState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentAvailabilityState; }
    void SetAvailabilityState(IBAvailabilityState state) override;

    // Also announces it, which saves it. The state that it has already changes nothing.
    void ChangeAvailabilityState(IBAvailabilityState state);

protected:
    StateMap CreateStates() override;

private:
    std::string m_UniqueId;
    IBAvailabilityState m_DefaultAvailabilityState = IBAvailabilityState::HIDDEN;
    Ref<GameObject> m_DisplayGO;
    ServiceType m_AssociatedServiceType = ServiceType::NONE;
    Item::Type m_TransportingItem = Item::Type::Coal;

    IBAvailabilityState m_CurrentAvailabilityState = IBAvailabilityState::NONE;
};

class TransportVehicleHidden : public IState {
public:
    void OnEnter() override { SO<ITransportVehicle>()->DisplayGO()->SetActive(false); }
};

class TransportVehicleAvailable : public IState {
public:
    void OnEnter() override { SO<ITransportVehicle>()->DisplayGO()->SetActive(true); }
    void OnLateUpdate() override { SO<ITransportVehicle>()->Execute(); }
};

} // namespace Tovak
