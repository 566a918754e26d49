#pragma once

#include "game/town/stations/IAvailabilityComponent.h"

namespace Tovak {

class IResourceItem;
class IResourceZone;

// A part of a resource zone that opens by itself, and whose state the zone saves.
class IResourceZoneComponent : public Component, public IAvailabilityComponent {
public:
    void Describe(Fields& fields) override;

    // Its state has been restored by now.
    virtual void Initialize(Ref<IResourceZone> zone) = 0;

    std::string UniqueId() const override { return m_UniqueId; }
    void SetUniqueId(std::string id) { m_UniqueId = std::move(id); }
    IBAvailabilityState DefaulAvailabilitytState() const override { return m_DefaultAvailabilityState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentAvailabilityState; }
    void SetAvailabilityState(IBAvailabilityState state) override { m_CurrentAvailabilityState = state; }

    // Unlocks it, when that is the state, and announces the change. The state that it has already changes nothing.
    void ChangeAvailabilityState(IBAvailabilityState state);

protected:
    virtual void OnUnlock() = 0;

private:
    std::string m_UniqueId;
    IBAvailabilityState m_DefaultAvailabilityState = IBAvailabilityState::HIDDEN;
    IBAvailabilityState m_CurrentAvailabilityState = IBAvailabilityState::NONE;
};

NAMED_ENUM(ResourceAreaState, Busy, Ready);

// One that does work, from the start if it is available and else a second after its unlock.
class IResourceArea : public IResourceZoneComponent {
public:
    ResourceAreaState AreaState = ResourceAreaState::Busy;

    void SetAreaState(ResourceAreaState state) { AreaState = state; }

protected:
    void OnUnlock() override;

    // Shows an available area and starts its work, or hides a hidden one.
    void ApplyAvailability();
    virtual void StartAreaWork() = 0;
};

// Where miners leave what they carry.
class IResourceDropUser {
public:
    virtual ~IResourceDropUser() = default;

    virtual Ref<GameObject> DropPoint() const = 0;
    virtual bool CanDropResource() const = 0;
    virtual void AcceptResource(Ref<IResourceItem> item) = 0;

    // Items on their way in from drop points, which a user that fills up counts as there already.
    int IncomingCount = 0;
};

// The owner of a pile from which miners take.
class IResourcePickupUser {
public:
    virtual ~IResourcePickupUser() = default;

    virtual void OnResourcePickedUp(Ref<IResourceItem> item) = 0;
};

} // namespace Tovak
