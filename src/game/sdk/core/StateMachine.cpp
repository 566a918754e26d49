/*
 * Runs one state at a time out of a set that the owner makes. InitializeStateBehaviour has to come
 * first, since both forms of ChangeState search that set. A successful change calls OnExit on the
 * old state, OnEnter on the new one and then the announcement. The frame methods serve the current
 * state before the owner's own hook.
 */
#include "game/sdk/core/StateMachine.h"

#include "engine/content/Fields.h"

namespace Tovak {

void StateMachine::Describe(Fields& fields) {
    fields("m_LogStateChanges", m_LogStateChanges);
}

StateType StateMachine::TypeOf(const Ref<IState>& state) {
    const IState* object = state.Get();
    // With no state there is no object to ask for its class, so the result is the empty StateType.
    return object ? StateType(typeid(*object)) : StateType();
}

void StateMachine::InitializeStateBehaviour() {
    m_StateDict = CreateStates();
    for (const std::unique_ptr<IState>& state : m_StateDict)
        state->StateObject = this;
}

void StateMachine::ChangeState(StateType newStateType) {
    const StateType oldStateType = CurrentState();
    if (newStateType == oldStateType)
        return;
    if (m_LogStateChanges)
        Log::Info("[StateBehaviour] State Change: {} -> {} on {}", oldStateType.Name(), newStateType.Name(),
                  Object().Name());

    // The old state is left before the result of the search is known, so an unknown class ends
    // with no current state, a logged error and no announcement.
    LeaveCurrentState();
    const auto state =
        std::ranges::find(m_StateDict, newStateType, [](const auto& each) { return TypeOf(each.get()); });
    m_CurrentState = state == m_StateDict.end() ? nullptr : state->get();
    if (!m_CurrentState) {
        Log::Error("No state find for type - {0}! Check if the state is added to dict!", newStateType.Name());
        return;
    }
    m_CurrentState->OnEnter();
    AnnounceChange(oldStateType, newStateType);
}

void StateMachine::ChangeState(IBServiceType serviceType) {
    const auto state = std::ranges::find(m_StateDict, serviceType, &IState::ServiceType);
    // Unlike a change by class, a missing service throws before the old state is left, so the
    // machine stays as it was.
    if (state == m_StateDict.end())
        throw std::out_of_range(fmt::format("{} has no state for {}", Object().Path(), EnumName(serviceType)));
    if (m_CurrentState == state->get())
        return;
    const IBServiceType oldService = m_CurrentState ? m_CurrentState->ServiceType : IBServiceType::NONE;
    LeaveCurrentState();
    m_CurrentState = state->get();
    m_CurrentState->OnEnter();
    AnnounceChange(oldService, serviceType);
}

void StateMachine::LeaveCurrentState() {
    // During OnExit the old state still counts as the current one, and TimeInCurrentState still
    // runs from its own entry.
    if (m_CurrentState)
        m_CurrentState->OnExit();
    m_LastState = m_CurrentState;
    m_LastStateChangeTime = Time::Now();
}

void StateMachine::EndGame() {
    if (m_CurrentState)
        m_CurrentState->OnGameEnd();
}

void StateMachine::Update() {
    // The state may change itself in here, and the owner's hook then already sees the new one.
    if (m_CurrentState)
        m_CurrentState->OnUpdate();
    OnUpdate();
}

void StateMachine::FixedUpdate() {
    if (m_CurrentState)
        m_CurrentState->OnFixedUpdate();
    OnFixedUpdate();
}

void StateMachine::LateUpdate() {
    if (m_CurrentState)
        m_CurrentState->OnLateUpdate();
    OnLateUpdate();
}

} // namespace Tovak
