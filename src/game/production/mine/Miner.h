#pragma once

#include "engine/data/OrderedSet.h"
#include "game/production/resources/IResourceZoneComponent.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/StateMachine.h"

namespace Tovak {

class ProceduralStockSystem;
class ResourceDropPoint;
class ResourceJobSelector;
class ResourcePickupPoint;
class ResourceZone;

// A worker of the mine. The zone's joystick steers it over the walkable ground, and it carries a small pile on its
// back: whatever it touches decides what it does, each kind of touch with a routine of its own.
class Miner : public IStateBehaviour<Miner>, public IAvailabilityComponent {
public:
    NESTED_NAMED_ENUM(CollisionState, CollidingResource, CollidingJobSelector, ResourceDropPoint, ResourcePickupPoint);

    Ref<GameObject> DisplayGO;
    Ref<Tovak::ResourceZone> ResourceZone;
    Ref<NavAgent> Agent;
    Ref<Engine::Animator> Animator;
    OrderedSet<CollisionState> ActiveCollisionStates;

    void Describe(Fields& fields) override;

    void Initialize(Ref<Tovak::ResourceZone> zone);
    void ManuallyControlFarmer();
    void AutomateFarmer();
    void Work() { m_DoWork = true; }

    std::string UniqueId() const override { return m_UniqueId; }
    IBAvailabilityState DefaulAvailabilitytState() const override { return m_DefaultAvailabilityState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentAvailabilityState; }
    void SetAvailabilityState(IBAvailabilityState state) override { m_CurrentAvailabilityState = state; }
    void ChangeAvailabilityState(IBAvailabilityState state);

    Ref<Camera> MainCamera() const { return m_MainCamera; }
    Ref<Tovak::ResourceZone> ResourceZoneInstance() const { return m_ResourceZoneInstance; }
    Ref<ProceduralStockSystem> Stock() const { return m_Stock; }

    // The work of its states.
    void Steer();
    void StartControl();
    Routine Appear();

protected:
    StateMap CreateStates() override;
    void OnLateUpdate() override;

private:
    void CollisionCheck();
    void StartContact(CollisionState state);
    void EndContact(CollisionState state);
    Routine Collect();
    Routine OpenJobBoard();
    Routine Drop();
    Routine Pickup();

    float m_MoveSpeed = 12;
    float m_CollisionRadius = 3;
    std::string m_UniqueId = "Miner";
    IBAvailabilityState m_DefaultAvailabilityState = IBAvailabilityState::AVAILABLE;
    LayerMask m_ResourcePiecesLayer = LayerMask::All();
    Ref<ProceduralStockSystem> m_Stock;

    Ref<Camera> m_MainCamera;
    IBAvailabilityState m_CurrentAvailabilityState = IBAvailabilityState::NONE;
    RoutineHandle m_CollectResourceRoutine;
    RoutineHandle m_JobSelectorRoutine;
    RoutineHandle m_ResourceDropRoutine;
    RoutineHandle m_ResourcePickupRoutine;
    Ref<ResourceDropPoint> m_LastResourceDropPoint;
    Ref<ResourcePickupPoint> m_LastResourcePickupPoint;
    Ref<ResourceJobSelector> m_ResourceJobSelector;
    Ref<Tovak::ResourceZone> m_ResourceZoneInstance;
    bool m_DoWork = false;
    std::vector<Ref<Collider>> m_HitColliders;
};

class MinerHidden : public IState {
public:
    void OnEnter() override;
};
class MinerUnlocked : public IState {
public:
    void OnEnter() override;
};
class MinerIdle : public IState {
public:
    void OnEnter() override;
};
class MinerManuallyControlled : public IState {
public:
    void OnEnter() override;
    void OnUpdate() override;
};
class MinerAutomated : public IState {
public:
    void OnEnter() override;
};

// A pile that miners take from, and whose owner hears of it.
class ResourcePickupPoint : public Component {
public:
    void Describe(Fields& fields) override;
    bool CanPickup() const;
    Ref<IResourceItem> Pickup();
    Ref<ProceduralStockSystem> Stock() const { return m_Stock; }

protected:
    void Awake() override;

private:
    Ref<GameObject> m_IResourcePickupUserGO;
    Ref<ProceduralStockSystem> m_Stock;
    Ref<IResourcePickupUser> m_IResourcePickupUser;
};

// Where miners leave items of the kinds it takes. An item flies there for 0.3 s before its user takes it.
class ResourceDropPoint : public Component {
public:
    void Describe(Fields& fields) override;
    bool CanDropResource() const { return m_ResourceDropUser && m_ResourceDropUser->CanDropResource(); }
    OrderedSet<Bindings::Currency> EligibleResources() const;
    Ref<GameObject> GetDropPoint() const { return m_ResourceDropUser->DropPoint(); }
    void DropItem(Ref<IResourceItem> item);

protected:
    void Awake() override;

private:
    Ref<GameObject> m_ResourceDropUserGO;
    std::vector<Bindings::Currency> m_EligibleResources;
    Ref<IResourceDropUser> m_ResourceDropUser;
};

// A badge over a pile that is full.
class MinerMaxUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ProceduralStockSystem> m_Stock;
    Ref<Canvas> m_Canvas;
};

} // namespace Tovak
