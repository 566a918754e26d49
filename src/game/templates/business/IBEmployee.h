#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/templates/business/EmployeeData.h"
#include "game/templates/business/IBStation.h"
#include "game/town/business/BusinessStation.h"

namespace Tovak {

class DBManager;
class HCLevelConfig;
class IBEmployeeUnlocker;
class IBUpgradeManager;
class IMovementAgent;
class TovakProgressBar;

// The role of one of a business's staff, and its key in the staff's group: a group has at most one of each.
NAMED_ENUM(IBEmployeeType, Player, Receptionist, Employee1, Employee2);

// One of the staff of a walk-in business. It is hidden, waits to be hired or works; at work it walks where it is sent,
// serves for a while and walks back to where it waits, and says when each walk and each job is done.
class IBEmployee : public IStateBehaviour<IBEmployee>, public IIBComponent {
public:
    static constexpr double k_CheckSeconds = 0.5;

    struct Document {
        PosRot MoveToPosRot;
        bool HasReachedDestination = false;
        float ProcessingTime = 0;
    };

    void Describe(Fields& fields) override;

    std::string UniqueEmployeeId;
    Ref<Tovak::IBEmployeeUnlocker> IBEmployeeUnlocker;
    IBAvailabilityState StartingState = IBAvailabilityState::HIDDEN;
    Ref<IMovementAgent> MovementAgent;
    Ref<Engine::Animator> Animator;
    Ref<TovakProgressBar> ActionProgressBar;

    // Set when its group is loaded.
    Vec3 IdlePosition;
    IBEmployeeType EmployeeType = IBEmployeeType::Player;

    Document StateDoc;
    Ref<Tovak::IBUpgradeManager> IBUpgradeManager;
    float MoveAnimationSpeed = 0;
    int CurrentLevelNumber = 0;
    Action ActionCallBack;

    // The level is not read.
    void Init(Ref<Tovak::IBUpgradeManager> iBUpgradeManager, Ref<HCLevelConfig> currentLevelConfig);

    std::string UniqueId() const override { return UniqueEmployeeId; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentState; }
    IBAvailabilityState DefaultAvailabilityState() const override { return StartingState; }
    void SetAvailabilityState(IBAvailabilityState state) override;
    // Announces even a state that it has already.
    void ChangeAvailabilityState(IBAvailabilityState state) override;

    virtual void MoveToStation(Action onMoveComplete) = 0;
    virtual void AssignService(std::shared_ptr<BusinessServiceDocument> serviceDocument);
    virtual void ServiceCustomer(Ref<IBCustomer> customer, Ref<IStation> atStation) = 0;
    virtual void BeginService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {}
    virtual void EndService(std::shared_ptr<BusinessServiceDocument> serviceDocument);

    const std::shared_ptr<BusinessServiceDocument>& ServiceDocument() const { return m_ServiceDocument; }

    // A walk, and a job at the place, each of which calls back when it is over.
    void MoveTo(const PosRot& posRot, Action onMoveComplete);
    void ProcessRequest(float processingTime, Action onProcessingComplete);

    void StartDestinationCheck();
    void EndDestinationCheck() { m_DestinationCheck.Stop(); }

protected:
    StateMap CreateStates() override;
    void Awake() override;

private:
    void DestinationCheck();
    void SwitchFor(IBAvailabilityState state);

    IBAvailabilityState m_CurrentState = IBAvailabilityState::NONE;
    std::shared_ptr<BusinessServiceDocument> m_ServiceDocument;
    RoutineHandle m_DestinationCheck;
};

// The employee's states. Each keeps its owner as an employee.
class IBEmployeeState : public IState {
protected:
    IBEmployee& Employee() const { return *SO<IBEmployee>(); }
};
class IBEmployeeHidden : public IBEmployeeState {
public:
    void OnEnter() override;
};
class IBEmployeeAvailableForUnlock : public IBEmployeeState {
public:
    void OnEnter() override;
};
class IBEmployeeAvailable : public IBEmployeeState {
public:
    void OnEnter() override;
};
class IBEmployeeIdle : public IBEmployeeState {
public:
    void OnEnter() override;
};
class IBEmployeeIdleNoMove : public IBEmployeeState {};
class IBEmployeeMoveTo : public IBEmployeeState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};
class IBEmployeeReachedDestination : public IBEmployeeState {
public:
    void OnEnter() override;
};
class IBEmployeeProcessing : public IBEmployeeState {
public:
    void OnEnter() override;
};
class IBEmployeeProcessingComplete : public IBEmployeeState {
public:
    void OnEnter() override;
};

// One role of a group: the employee to make, and where it stands, relative to the group's anchor.
struct IBEmployeeConfig {
    Ref<IBEmployee> Employee;
    PosRot EmployeePosition;

    void Describe(Fields& fields);
};
using EmployeeConfigDict = OrderedMap<IBEmployeeType, IBEmployeeConfig>;

// The staff of one business, by role. Loading makes each of them at its place around an anchor.
class EmployeeGroup : public Asset {
public:
    std::string GroupUniquePrefix;
    Tovak::EmployeeConfigDict EmployeeConfigDict;

    // The employees made by the last load, by role.
    Tovak::EmployeeConfigDict LoadedConfigDict;

    void Describe(Fields& fields) override;

    void LoadGroupUnder(Ref<GameObject> transform, const PosRot& relativePos);
    void UnloadGroup();

    // The listener hears every loaded employee's changes of state: the employee, its old state and its new one.
    void SubscribeToStateChangeEvent(Owner owner, const std::function<void(IBEmployee&, StateType, StateType)>& call);
    void UnSubscribeToStateChangeEvent(Owner owner);

    std::vector<Ref<IIBComponent>> GetComponentsAsList() const;

    // The roles but the receptionist whose employees start at work.
    OrderedSet<IBEmployeeType> GetAllFreeEmployees() const;
};

// The staff of the business in the scene: it makes a group's employees, restores and saves whether each is hired, and
// hands out those that are free.
class IBEmployeeManager : public Component, public IManager {
public:
    static constexpr std::string_view DB_KEY = "IBEmployeeManager_DB_Key";

    void OnAwake() override;

    void LoadEmployeeData(Ref<EmployeeGroup> group, const PosRot& relativePosition);
    void UnLoadCurrentEmployeeData();
    std::string DBKey() const;

    OrderedSet<Ref<IBEmployee>> GetEmployeesOfType(IBEmployeeType type) const;
    Ref<IBEmployee> GetAvailableEmployeeOfType(IBEmployeeType type) const;
    Ref<IBEmployee> GetEmployeeOfType(IBEmployeeType type) const;
    Ref<IBEmployee> GetReceptionist() const;

    // Takes the first free role off the list, or gives none.
    Ref<IBEmployee> GetFreeEmployee();
    bool IsPlayerFree() const { return m_FreeEmployees.Contains(IBEmployeeType::Player); }

    const OrderedSet<IBEmployeeType>& AllEmployees() const { return m_AllEmployees; }
    const OrderedSet<IBEmployeeType>& FreeEmployees() const { return m_FreeEmployees; }

private:
    void OnEmployeeStateChange(IBEmployee& employee, StateType oldState, StateType newState);

    OrderedSet<IBEmployeeType> m_AllEmployees;
    OrderedSet<IBEmployeeType> m_FreeEmployees;
    Ref<EmployeeGroup> m_CurrentEmployeeGroup;
    Ref<IBComponentAvailabilityStateHandler> m_IBComponentAvailabilityStateHandler;
    OrderedMap<IBEmployeeType, OrderedSet<Ref<IBEmployee>>> m_EmployeeDict;
    Ref<DBManager> m_DBManager;
};

// The hire button of an employee: a tap plays its opening, and a moment later the employee is hired, the phone shakes
// and the button goes. It works once, and only while it is enabled.
class IBEmployeeUnlocker : public Component, public ITouchReceiver {
public:
    static constexpr double k_UnlockSeconds = 1.5;

    void Describe(Fields& fields) override;

    void OnSelect();
    // Not written: each logs so and does nothing.
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;
    void OnDeselect() {}

    Ref<IBEmployee> Employee() const { return m_Employee; }

protected:
    void OnEnable() override { m_CheckForUnlock = true; }
    void OnDisable() override { m_CheckForUnlock = false; }

private:
    void UnlockStation();
    void UnlockForReal();

    Ref<IBEmployee> m_Employee;
    Ref<Engine::Animator> m_Animator;
    bool m_CheckForUnlock = false;
    bool m_IsUnlockDone = false;
};

// Reports an operation of a template that is not written, and does nothing else.
void LogNotImplemented(std::string_view className, std::string_view operation);

} // namespace Tovak
