/*
 * Drives the staff of a business: a state machine for each employee, the group that makes them,
 * the manager that hands them out and the button that hires them. A hired employee is given work
 * through MoveTo and ProcessRequest, which store a target or a time with a callback and then enter
 * a state that reads them. The manager loads a group, has the saved availability applied, and
 * listens to state changes to keep its list of free roles. The button's hire goes through
 * ChangeAvailabilityState, whose announcement is what gets it saved.
 */
#include "game/templates/business/IBEmployee.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/templates/business/MovementAgents.h"
#include "game/templates/levels/HCLevelConfig.h"
#include "game/ui/TovakProgressBar.h"

namespace Tovak {

// IBEmployee is not registered, as it is abstract: MoveToStation and ServiceCustomer are left to
// derived classes.
REGISTER_CLASS(EmployeeGroup);
REGISTER_CLASS(IBEmployeeManager);
REGISTER_CLASS(IBEmployeeUnlocker);

void LogNotImplemented(std::string_view className, std::string_view operation) {
    Log::Error("[{}] {} is not implemented", className, operation);
}

void IBEmployee::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields("UniqueEmployeeId", UniqueEmployeeId);
    fields("IBEmployeeUnlocker", IBEmployeeUnlocker);
    fields("StartingState", StartingState);
    // Required because the states use the agent without a null check. The unlocker and the
    // progress bar are optional, and the states test for them.
    fields.Required("MovementAgent", MovementAgent);
    fields("Animator", Animator);
    fields("ActionProgressBar", ActionProgressBar);
}

void IBEmployee::Awake() {
    InitializeStateBehaviour();
}

// Holds each state that ChangeState is asked for in this file. A new state class has to be added
// here as well.
StateMap IBEmployee::CreateStates() {
    return MakeStates<IBEmployeeHidden, IBEmployeeAvailableForUnlock, IBEmployeeAvailable, IBEmployeeIdle,
                      IBEmployeeIdleNoMove, IBEmployeeMoveTo, IBEmployeeReachedDestination, IBEmployeeProcessing,
                      IBEmployeeProcessingComplete>();
}

void IBEmployee::Init(Ref<Tovak::IBUpgradeManager> iBUpgradeManager, Ref<HCLevelConfig> /*currentLevelConfig*/) {
    IBUpgradeManager = iBUpgradeManager;
    MoveAnimationSpeed = 0.5f;
}

// Maps availability to a state of the machine. NONE has no state of its own, so the machine stays
// where it is, though both callers still record NONE as the current availability.
void IBEmployee::SwitchFor(IBAvailabilityState state) {
    switch (state) {
    case IBAvailabilityState::HIDDEN: ChangeState<IBEmployeeHidden>(); break;
    case IBAvailabilityState::AVAILABLE_FOR_UNLOCK: ChangeState<IBEmployeeAvailableForUnlock>(); break;
    case IBAvailabilityState::AVAILABLE: ChangeState<IBEmployeeAvailable>(); break;
    case IBAvailabilityState::NONE: break;
    }
}

// The silent way in, used to apply a saved or default availability. Nothing is announced, so
// applying a saved state does not write it back.
void IBEmployee::SetAvailabilityState(IBAvailabilityState state) {
    SwitchFor(state);
    m_CurrentState = state;
}

void IBEmployee::ChangeAvailabilityState(IBAvailabilityState state) {
    SwitchFor(state);
    // The new value is stored before the announcement, so a listener that asks for
    // CurrentAvailabilityState gets the new one. A hire announces AVAILABLE_FOR_UNLOCK as the old
    // state and AVAILABLE as the new.
    const IBAvailabilityState previous = std::exchange(m_CurrentState, state);
    OnAvailabilityStateChange(Ref<IIBComponent>(this), previous, state);
}

void IBEmployee::AssignService(std::shared_ptr<BusinessServiceDocument> serviceDocument) {
    m_ServiceDocument = std::move(serviceDocument);
}

void IBEmployee::EndService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {
    ChangeState<IBEmployeeIdle>();
}

// The callback and target are stored before the state changes, because IBEmployeeMoveTo reads the
// target as it is entered. Walks and jobs share the one ActionCallBack, so a new request replaces
// a callback that has not run yet.
void IBEmployee::MoveTo(const PosRot& posRot, Action onMoveComplete) {
    ActionCallBack = std::move(onMoveComplete);
    StateDoc.MoveToPosRot = posRot;
    ChangeState<IBEmployeeMoveTo>();
}

void IBEmployee::ProcessRequest(float processingTime, Action onProcessingComplete) {
    ActionCallBack = std::move(onProcessingComplete);
    StateDoc.ProcessingTime = processingTime;
    ChangeState<IBEmployeeProcessing>();
}

// Clears the flag left by the previous walk, without which IBEmployeeMoveTo would report arrival
// on its first update. The old timer is stopped first so that no two run at once.
void IBEmployee::StartDestinationCheck() {
    StateDoc.HasReachedDestination = false;
    m_DestinationCheck.Stop();
    m_DestinationCheck = Every(k_CheckSeconds, k_CheckSeconds, [this] { DestinationCheck(); });
}

// Runs on the half-second timer, while the state reads the flag on each update, so an arrival can
// be noticed about half a second late. After arrival the timer does nothing until the state's exit
// stops it.
void IBEmployee::DestinationCheck() {
    if (StateDoc.HasReachedDestination)
        return;
    MovementAgent->HandleDestinationCheck();
    if (MovementAgent->HasReachedDestination())
        StateDoc.HasReachedDestination = true;
}

void IBEmployeeHidden::OnEnter() {
    Employee().MovementAgent->Object().SetActive(false);
}

void IBEmployeeAvailableForUnlock::OnEnter() {
    IBEmployee& employee = Employee();
    employee.MovementAgent->DisableAgent();
    // Activating the button's object is what lets its OnEnable accept taps.
    if (employee.IBEmployeeUnlocker)
        employee.IBEmployeeUnlocker->Object().SetActive(true);
    employee.Object().SetActive(true);
    employee.MovementAgent->Object().SetActive(true);
}

void IBEmployeeAvailable::OnEnter() {
    IBEmployee& employee = Employee();
    employee.MovementAgent->EnableAgent();
    // Matters most for an employee restored as hired, where no tap has put the button away.
    if (employee.IBEmployeeUnlocker)
        employee.IBEmployeeUnlocker->Object().SetActive(false);
    employee.Object().SetActive(true);
    employee.MovementAgent->Object().SetActive(true);
}

// Sends the employee back to its waiting place without a destination check, so no callback follows
// when it gets there.
void IBEmployeeIdle::OnEnter() {
    Employee().MovementAgent->SetDestination({Employee().IdlePosition});
}

void IBEmployeeMoveTo::OnEnter() {
    IBEmployee& employee = Employee();
    // Only the position of the target is used here, not its rotation.
    employee.MovementAgent->SetDestination({employee.StateDoc.MoveToPosRot.LocalPos});
    employee.StartDestinationCheck();
}

void IBEmployeeMoveTo::OnUpdate() {
    if (Employee().StateDoc.HasReachedDestination)
        Employee().ChangeState<IBEmployeeReachedDestination>();
}

// Stops the timer however the walk ends, whether by arrival or by another request cutting it
// short.
void IBEmployeeMoveTo::OnExit() {
    Employee().EndDestinationCheck();
}

void IBEmployeeReachedDestination::OnEnter() {
    // The callback is copied because it may itself call MoveTo or ProcessRequest, which overwrite
    // ActionCallBack while it is still running. The employee stays in this state until something
    // moves it on.
    if (const Action callback = Employee().ActionCallBack)
        callback();
}

void IBEmployeeProcessing::OnEnter() {
    IBEmployee& employee = Employee();
    const Ref<IBEmployee> owner(&employee);
    // Completion comes later, when the employee may be gone or sent elsewhere. It therefore checks
    // the reference and the state, and does nothing if the job was left.
    const auto complete = [owner] {
        if (owner && owner->CurrentState().Is<IBEmployeeProcessing>())
            owner->ChangeState<IBEmployeeProcessingComplete>();
    };
    // Without a bar a plain timer of the same length ends the job, so a ProcessingTime of 3 takes
    // 3 seconds either way.
    if (!employee.ActionProgressBar) {
        employee.After(employee.StateDoc.ProcessingTime, complete);
        return;
    }
    employee.ActionProgressBar->Object().SetActive(true);
    // The bar is used again for each job and the last one ran it up to 1, so it goes back to 0
    // first.
    employee.ActionProgressBar->SetProgressTo(0);
    employee.ActionProgressBar->ProgressTo(1, employee.StateDoc.ProcessingTime, {owner.Get(), complete});
}

void IBEmployeeProcessingComplete::OnEnter() {
    IBEmployee& employee = Employee();
    // The bar is hidden before the callback runs. The callback may start the next job, which shows
    // the bar again, and hiding it afterwards would hide it for that job.
    if (employee.ActionProgressBar)
        employee.ActionProgressBar->Object().SetActive(false);
    if (const Action callback = employee.ActionCallBack)
        callback();
}

void IBEmployeeConfig::Describe(Fields& fields) {
    fields.Required("Employee", Employee);
    fields("EmployeePosition", EmployeePosition);
}

void EmployeeData::Describe(Fields& fields) {
    fields("UnlockPosRot", UnlockPosRot);
    fields("IdlePosRot", IdlePosRot);
}

// LoadedConfigDict is left out, since it is filled at run time by LoadGroupUnder.
void EmployeeGroup::Describe(Fields& fields) {
    fields("GroupUniquePrefix", GroupUniquePrefix);
    fields("EmployeeConfigDict", EmployeeConfigDict);
}

// Makes one employee for each role under the given object. The dictionary is emptied without
// destroying what it held, so a group that is already loaded needs UnloadGroup first.
void EmployeeGroup::LoadGroupUnder(Ref<GameObject> transform, const PosRot& relativePos) {
    LoadedConfigDict = {};
    for (const auto& [role, config] : EmployeeConfigDict) {
        const Ref<IBEmployee> employee = Instantiate(config.Employee, transform);
        // The place is turned by the anchor's rotation and then moved by its position. With an
        // unrotated anchor at (10, 0, 5), a place of (2, 0, 1) becomes (12, 0, 6).
        const Vec3 position = relativePos.LocalPos + relativePos.LocalRot * config.EmployeePosition.LocalPos;
        employee->Object().SetPositionAndRotation(position, relativePos.LocalRot * config.EmployeePosition.LocalRot);
        // The waiting place is where the employee is made, and IBEmployeeIdle walks back to it.
        employee->IdlePosition = position;
        employee->EmployeeType = role;
        // Stores the new instance, not the employee in the configuration that it was made from.
        LoadedConfigDict.Set(role, {employee, config.EmployeePosition});
    }
}

// Employees that are already gone are skipped.
void EmployeeGroup::UnloadGroup() {
    for (const auto& [role, config] : LoadedConfigDict)
        if (config.Employee)
            config.Employee->Object().DestroyNow();
    LoadedConfigDict = {};
}

// Reaches just the employees loaded at this moment, so it has to follow LoadGroupUnder. The owner
// is what UnSubscribeToStateChangeEvent later disconnects by.
void EmployeeGroup::SubscribeToStateChangeEvent(Owner owner,
                                                const std::function<void(IBEmployee&, StateType, StateType)>& call) {
    for (const auto& [role, config] : LoadedConfigDict)
        config.Employee->OnStateChange.Connect(owner, call);
}

void EmployeeGroup::UnSubscribeToStateChangeEvent(Owner owner) {
    for (const auto& [role, config] : LoadedConfigDict)
        if (config.Employee)
            config.Employee->OnStateChange.Disconnect(owner);
}

std::vector<Ref<IIBComponent>> EmployeeGroup::GetComponentsAsList() const {
    std::vector<Ref<IIBComponent>> components;
    for (const auto& [role, config] : LoadedConfigDict)
        components.emplace_back(config.Employee);
    return components;
}

OrderedSet<IBEmployeeType> EmployeeGroup::GetAllFreeEmployees() const {
    OrderedSet<IBEmployeeType> free;
    for (const auto& [role, config] : LoadedConfigDict)
        if (role != IBEmployeeType::Receptionist && config.Employee->StartingState == IBAvailabilityState::AVAILABLE)
            free.Add(role);
    return free;
}

void IBEmployeeManager::OnAwake() {
    m_DBManager = TovakSDK::DB.Get();
    m_IBComponentAvailabilityStateHandler = GetComponent<IBComponentAvailabilityStateHandler>();
}

// Gives each group its own saved entry: a prefix of "Cafe_" makes "Cafe_IBEmployeeManager_DB_Key".
// A current group must be set.
std::string IBEmployeeManager::DBKey() const {
    return m_CurrentEmployeeGroup->GroupUniquePrefix + std::string(DB_KEY);
}

// The order matters: the group is set before DBKey reads its prefix, and its employees are made
// before their availability is applied or their changes are listened to.
void IBEmployeeManager::LoadEmployeeData(Ref<EmployeeGroup> group, const PosRot& relativePosition) {
    if (m_CurrentEmployeeGroup)
        UnLoadCurrentEmployeeData();
    m_CurrentEmployeeGroup = group;
    group->LoadGroupUnder(Ref<GameObject>(&Object()), relativePosition);
    m_IBComponentAvailabilityStateHandler->Init(DBKey(), m_DBManager);
    m_AllEmployees.Clear();
    for (const auto& [role, config] : group->EmployeeConfigDict)
        m_AllEmployees.Add(role);
    m_IBComponentAvailabilityStateHandler->HandleAvailability(group->GetComponentsAsList());
    group->SubscribeToStateChangeEvent(this, [this](IBEmployee& employee, StateType oldState, StateType newState) {
        OnEmployeeStateChange(employee, oldState, newState);
    });
    m_FreeEmployees = group->GetAllFreeEmployees();
}

void IBEmployeeManager::UnLoadCurrentEmployeeData() {
    if (!m_CurrentEmployeeGroup)
        return;
    // Unsubscribing comes first because it walks the loaded employees, and UnloadGroup empties
    // that dictionary.
    m_CurrentEmployeeGroup->UnSubscribeToStateChangeEvent(this);
    m_CurrentEmployeeGroup->UnloadGroup();
    m_CurrentEmployeeGroup = nullptr;
    m_AllEmployees.Clear();
    m_FreeEmployees.Clear();
}

OrderedSet<Ref<IBEmployee>> IBEmployeeManager::GetEmployeesOfType(IBEmployeeType type) const {
    return m_EmployeeDict.GetOr(type);
}

// An employee stays in m_EmployeeDict after its state changes, so each is tested again for being
// present and available.
Ref<IBEmployee> IBEmployeeManager::GetAvailableEmployeeOfType(IBEmployeeType type) const {
    if (const auto* employees = m_EmployeeDict.Find(type))
        for (const Ref<IBEmployee>& employee : *employees)
            if (employee && employee->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE)
                return employee;
    return nullptr;
}

// Looks in the loaded group whatever the employee's availability, so the result may not be hired
// yet. Null when no group is loaded or it lacks the role.
Ref<IBEmployee> IBEmployeeManager::GetEmployeeOfType(IBEmployeeType type) const {
    if (!m_CurrentEmployeeGroup)
        return nullptr;
    const IBEmployeeConfig* config = m_CurrentEmployeeGroup->LoadedConfigDict.Find(type);
    return config ? config->Employee : nullptr;
}

Ref<IBEmployee> IBEmployeeManager::GetReceptionist() const {
    const Ref<IBEmployee> receptionist = GetEmployeeOfType(IBEmployeeType::Receptionist);
    return receptionist && receptionist->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE ? receptionist
                                                                                                      : nullptr;
}

// Removing the role claims it before the employee has changed state, so two calls in a row do not
// give the same one. From Player and Employee1, the first call gives Player and leaves Employee1.
Ref<IBEmployee> IBEmployeeManager::GetFreeEmployee() {
    if (m_FreeEmployees.IsEmpty())
        return nullptr;
    const IBEmployeeType role = m_FreeEmployees.At(0);
    m_FreeEmployees.Remove(role);
    return GetEmployeeOfType(role);
}

void IBEmployeeManager::OnEmployeeStateChange(IBEmployee& employee, StateType /*oldState*/, StateType newState) {
    const IBEmployeeType role = employee.EmployeeType;
    // Either idle state frees the role again, and other states, such as walking or processing,
    // take it off the list. The receptionist is not freed by idling.
    if ((newState.Is<IBEmployeeIdle>() || newState.Is<IBEmployeeIdleNoMove>()) && role != IBEmployeeType::Receptionist)
        m_FreeEmployees.Add(role);
    else
        m_FreeEmployees.Remove(role);
    // Becoming available also enters the employee in the lookup by role that
    // GetAvailableEmployeeOfType searches.
    if (newState.Is<IBEmployeeAvailable>()) {
        m_FreeEmployees.Add(role);
        m_EmployeeDict[role].Add(Ref<IBEmployee>(&employee));
    }
}

void IBEmployeeUnlocker::Describe(Fields& fields) {
    fields.Required("m_Employee", m_Employee);
    fields("m_Animator", m_Animator);
}

void IBEmployeeUnlocker::OnSelect() {
    UnlockStation();
}

void IBEmployeeUnlocker::OnSelect(Action /*onSelectionDone*/) {
    LogNotImplemented("IBEmployeeUnlocker", "OnSelect");
}

void IBEmployeeUnlocker::ForceDeselect() {
    LogNotImplemented("IBEmployeeUnlocker", "ForceDeselect");
}

void IBEmployeeUnlocker::UnlockStation() {
    if (m_IsUnlockDone || !m_CheckForUnlock)
        return;
    // Set before the delay, so a second tap during the opening animation does not start a second
    // hire.
    m_IsUnlockDone = true;
    if (m_Animator)
        m_Animator->SetTrigger("Open");
    After(k_UnlockSeconds, [this] { UnlockForReal(); });
}

void IBEmployeeUnlocker::UnlockForReal() {
    // Uses the announcing call, not SetAvailabilityState, so that the availability handler hears
    // of the hire and saves it.
    m_Employee->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::HeavyImpact);
    Object().SetActive(false);
}

} // namespace Tovak
