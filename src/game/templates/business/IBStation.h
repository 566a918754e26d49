#pragma once

#include "engine/content/Fields.h"
#include "engine/data/OrderedMap.h"
#include "game/production/items/StockGrid.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/town/IBAvailabilityState.h"
#include "game/town/business/IBServiceType.h"
#include "game/town/stations/IStation.h"

#include <optional>

namespace Tovak {

class DBManager;
class IBPickable;
class IncomeCollectionUI;
class IncomeCollector;
class IStationZone;
class QueueSystem;

// A position and a turn in the world, taken from an object's transform.
PosRot WorldPosRotOf(const GameObject& transform);

class IIBComponent;

// The component, its old state and its new one.
using OnIBComponentAvailabilityStateChangeEvent = Signal<Ref<IIBComponent>, IBAvailabilityState, IBAvailabilityState>;

// Something of a walk-in business that is hidden, offered for unlocking or open, and whose state is saved by an
// IBComponentAvailabilityStateHandler.
class IIBComponent {
public:
    OnIBComponentAvailabilityStateChangeEvent OnAvailabilityStateChange;

    virtual ~IIBComponent() = default;

    virtual std::string UniqueId() const = 0;
    virtual IBAvailabilityState CurrentAvailabilityState() const = 0;
    virtual IBAvailabilityState DefaultAvailabilityState() const = 0;

    // The first restores without a word; the second is a change in play, which is announced and so saved.
    virtual void SetAvailabilityState(IBAvailabilityState state) = 0;
    virtual void ChangeAvailabilityState(IBAvailabilityState state) = 0;
};

// Restores the states of a list of components from one record under its owner's key, and saves the whole record again
// at each change of any of them. A component that has no saved state takes its default.
class IBComponentAvailabilityStateHandler : public Component {
public:
    struct Payload {
        OrderedMap<std::string, IBAvailabilityState> ComponentIdsToStatesDict;

        void Describe(Fields& fields);
    };

    struct Config {
        std::string dbKey;
        Ref<DBManager> dbManager;
        std::vector<Ref<IIBComponent>> ibComponents;
    };

    void Init(std::string dbKey, Ref<DBManager> dBManager);
    void HandleAvailability(const std::vector<Ref<IIBComponent>>& iBComponents);
    void InitAndSetStates(const Config& config);

    const Payload& CurrentPayload() const { return m_CurrentPayload; }

private:
    void OnIBComponentAvailabilityStateChange(Ref<IIBComponent> component, IBAvailabilityState oldState,
                                              IBAvailabilityState newState);

    std::string m_DBKey;
    Ref<DBManager> m_DBManager;
    Payload m_CurrentPayload;
};

// A station of a walk-in business, served with documents of class TDocument. It is hidden, shows its build offer, or
// stands built; and it is free or occupied.
template <class TDocument>
class IBStation : public Component, public IIBComponent {
public:
    enum class Status { FREE, OCCUPIED };

    Ref<IStationZone> AssociatedStationZone;
    int CurrentLevelNumber = 0;

    // The station and its new status.
    Signal<Ref<IBStation>, Status> OnStatusChange;

    void Describe(Fields& fields) override {
        fields("UniqueStationId", m_UniqueStationId);
        fields("AssociatedService", AssociatedService);
        fields("ServiceCategory", ServiceCategory);
        fields("StationStartingState", StationStartingState);
        fields("DisplayObject", DisplayObject);
        fields("UnlockObject", UnlockObject);
        fields("SupportsQueue", SupportsQueue);
        fields("QueueSystem", QueueSystem);
        fields("EmployeePosRotTransform", EmployeePosRotTransform);
        fields("CustomerPosRotTransform", CustomerPosRotTransform);
    }

    NESTED_NAMED_ENUM(IBServiceCategory, NeedsEmployee, SelfService);

    IBServiceType AssociatedService = IBServiceType::NONE;
    IBServiceCategory ServiceCategory = IBServiceCategory::NeedsEmployee;
    IBAvailabilityState StationStartingState = IBAvailabilityState::HIDDEN;
    Ref<GameObject> DisplayObject;
    Ref<GameObject> UnlockObject;
    bool SupportsQueue = false;
    Ref<Tovak::QueueSystem> QueueSystem;
    Ref<GameObject> EmployeePosRotTransform;
    Ref<GameObject> CustomerPosRotTransform;

    std::string UniqueId() const override { return m_UniqueStationId; }
    IBAvailabilityState DefaultAvailabilityState() const override { return StationStartingState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentState; }
    Status CurrentStatus() const { return m_CurrentStatus; }

    PosRot EmployeePosRot() const { return WorldPosRotOf(*EmployeePosRotTransform); }
    PosRot CustomerPosRot() const { return WorldPosRotOf(*CustomerPosRotTransform); }

    void SetAvailabilityState(IBAvailabilityState state) override {
        if (state == m_CurrentState)
            return;
        const IBAvailabilityState oldState = std::exchange(m_CurrentState, state);
        HandleStateChanged(oldState, state);
    }

    void ChangeAvailabilityState(IBAvailabilityState state) override {
        if (state == m_CurrentState)
            return;
        const IBAvailabilityState oldState = std::exchange(m_CurrentState, state);
        OnAvailabilityStateChange(Ref<IIBComponent>(this), oldState, state);
        HandleStateChanged(oldState, m_CurrentState);
    }

    void SetDefaultState() { SetAvailabilityState(StationStartingState); }
    void MarkStationAvailableForUnlock() { ChangeAvailabilityState(IBAvailabilityState::AVAILABLE_FOR_UNLOCK); }
    void UnlockStation() { ChangeAvailabilityState(IBAvailabilityState::AVAILABLE); }
    void MarkStationOccupied() { ChangeStatus(Status::OCCUPIED); }
    void MarkStationFree() { ChangeStatus(Status::FREE); }

    virtual void Init() {}
    virtual void AssignService(std::shared_ptr<TDocument> serviceDocument) = 0;
    virtual void BeginService(std::shared_ptr<TDocument> serviceDocument) = 0;
    virtual void EndService(std::shared_ptr<TDocument> serviceDocument) = 0;

protected:
    // What shows: nothing while hidden, the build offer while it can be unlocked, and the station once open.
    virtual void HandleStateChanged(IBAvailabilityState /*oldState*/, IBAvailabilityState newState) {
        switch (newState) {
        case IBAvailabilityState::HIDDEN:
            SetShown(DisplayObject, false);
            SetShown(UnlockObject, false);
            break;
        case IBAvailabilityState::AVAILABLE_FOR_UNLOCK:
            SetShown(DisplayObject, false);
            SetShown(UnlockObject, true);
            break;
        case IBAvailabilityState::AVAILABLE: SetShown(DisplayObject, true); break;
        case IBAvailabilityState::NONE: break;
        }
    }

private:
    static void SetShown(const Ref<GameObject>& object, bool isShown) {
        if (object)
            object->SetActive(isShown);
    }

    void ChangeStatus(Status newStatus) {
        if (newStatus == m_CurrentStatus)
            return;
        m_CurrentStatus = newStatus;
        OnStatusChange(Ref<IBStation>(this), newStatus);
    }

    std::string m_UniqueStationId;
    IBAvailabilityState m_CurrentState = IBAvailabilityState::NONE;
    Status m_CurrentStatus = Status::FREE;
};

// A station where an item that a worker holds can be put down.
class IBPickupStation : public IStation {};

// The build offer of a station: a tap plays its opening, and a moment later it shakes the phone and goes. It opens
// once, and only while it is enabled.
class IBStationUnlocker : public Component, public ITouchReceiver {
public:
    static constexpr float k_UnlockSeconds = 1.5f;

    void Describe(Fields& fields) override;

    void OnSelect();
    void OnSelect(Action /*onSelectionDone*/) override {}
    void ForceDeselect() override {}
    void OnDeselect() {}

    bool IsUnlockDone() const { return m_IsUnlockDone; }

protected:
    void OnEnable() override { m_CheckForUnlock = true; }
    void OnDisable() override { m_CheckForUnlock = false; }

private:
    void UnlockStation();

    Ref<IStation> m_StationToUnlock;
    Ref<Animator> m_Animator;
    bool m_CheckForUnlock = false;
    bool m_IsUnlockDone = false;
};

// Something with a state of its own, which it shows as it changes.
class AStateBehaviour : public Component {
public:
    NESTED_NAMED_ENUM(State, NONE, HIDDEN, AVAILABLE_FOR_UNLOCK, AVAILABLE);

    // The behaviour, its old state and its new one.
    Signal<Ref<AStateBehaviour>, State, State> OnStateChange;

    void Describe(Fields& fields) override;

    std::string UniqueId;
    State StartingState = State::HIDDEN;

    State CurrentState() const { return m_CurrentState; }

    // The first announces the change, after showing it; the second only shows it.
    void ChangeState(State state);
    void SetState(State state);

protected:
    virtual void HandleStateChanged(State oldState, State newState) = 0;

private:
    State m_CurrentState = State::NONE;
};

// The touches of a walk-in business seen from above: a tap picks up or puts down an item box, or chooses where the box
// goes, and a drag over open ground pans the world forward and back within bounds.
class IBTouchController : public Component, public IManager {
public:
    static constexpr float k_RaycastDistance = 400;
    static constexpr float k_PanSpeed = 10;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    void SetWorldCenter(Vec3 startingPos, Vec2 worldBounds);
    void OnWorldMapOpen() { m_CanPanCamera = false; }
    void OnWorldMapClose() { m_CanPanCamera = true; }
    void OnProductCartEmpty(Ref<IBPickable> data);

    bool CanMoveWorldCenter = true;

    Ref<IBPickable> ActivePickable() const { return m_ActivePickable; }
    Ref<IBPickupStation> ActivePickupStation() const { return m_ActivePickupStation; }
    bool IsFingerDown() const { return m_IsFingerDown; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void OnFingerDown(const Finger& finger);
    void OnFingerUpdate(const Finger& finger);
    void OnFingerUp(const Finger& finger);
    void UpdateActivePickable(Ref<IBPickable> pickable);
    void ClearActivePickable();

    Ref<GameObject> m_WorldCenter;
    Vec2 m_WorldBounds{-5, 5};
    LayerMask m_PickableLayer;
    LayerMask m_PickupStationLayer;
    LayerMask m_UnlockableLayer;
    LayerMask m_StationZoneLayer;

    bool m_IsFingerDown = false;
    bool m_CanPanCamera = true;
    std::optional<int> m_Finger;
    float m_FingerMovement = 0;
    Ref<IBPickable> m_ActivePickable;
    Ref<IBPickupStation> m_ActivePickupStation;
};

// Gathers what the business earns into one bubble over itself, which the player taps to collect; the next earnings
// after a collection open a new bubble.
class IBManager : public Component {
public:
    void Describe(Fields& fields) override;

    void AddToCollection(double value, bool isBoostAvailable);

    double CurrentValue() const { return m_CurrentValue; }
    Ref<IncomeCollectionUI> CurrentCollectionUI() const { return m_CurrentCollectionUI; }

protected:
    void Start() override;

private:
    void OnCollected(double value);

    Ref<GameObject> m_CollectionCanvas;
    Ref<IncomeCollector> m_IncomeCollector;
    Ref<IncomeCollectionUI> m_CurrentCollectionUI;
    double m_CurrentValue = 0;
};

} // namespace Tovak
