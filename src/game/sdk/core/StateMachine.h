#pragma once

#include "game/town/business/IBServiceType.h"

namespace Tovak {

class StateMachine;

// One state of a state machine. It is made once and keeps its fields between visits, so it resets what it needs in
// OnEnter. It can own callbacks and have routines, which its owner starts.
class IState : public Configurable {
public:
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnExit() {}
    virtual void OnGameEnd() {}

    // The owner. Asking for a class that it is not throws.
    template <class T>
    Ref<T> SO() const {
        return StateObject ? Ref<T>(dynamic_cast<T&>(*StateObject)) : nullptr;
    }

    Ref<StateMachine> StateObject;

    // For owners that change their state by the walk-in business's service that they do (ChangeState by service),
    // which is why the machine knows that enumeration.
    IBServiceType ServiceType = IBServiceType::NONE;
};

// Names a class of state, or none.
class StateType {
public:
    StateType() = default;
    StateType(const std::type_info& type) : m_Type(&type) {}

    explicit operator bool() const { return m_Type != nullptr; }
    bool operator==(const StateType& other) const {
        return m_Type && other.m_Type ? *m_Type == *other.m_Type : m_Type == other.m_Type;
    }
    template <class State>
    bool Is() const {
        return *this == typeid(State);
    }

    // "null" for none.
    std::string Name() const { return m_Type ? TypeName(*m_Type) : "null"; }

private:
    const std::type_info* m_Type = nullptr;
};

using StateMap = std::vector<std::unique_ptr<IState>>;

// One new state of each class, after those that a base class has made.
template <std::derived_from<IState>... States>
StateMap MakeStates(StateMap states = {}) {
    (states.push_back(std::make_unique<States>()), ...);
    return states;
}

// What every owner of states does, whatever its class. Owners derive from IStateBehaviour.
class StateMachine : public Component {
public:
    void Describe(Fields& fields) override;

    // Makes the states and enters none.
    void InitializeStateBehaviour();

    // Exits the current state and enters the other. Changing to the current state does nothing.
    template <std::derived_from<IState> State>
    void ChangeState() {
        ChangeState(typeid(State));
    }
    void ChangeState(StateType newStateType);

    // The same, to the first state that has this service.
    void ChangeState(IBServiceType serviceType);

    StateType CurrentState() const { return TypeOf(m_CurrentState); }
    StateType LastState() const { return TypeOf(m_LastState); }
    float TimeInCurrentState() const { return static_cast<float>(Time::Now() - m_LastStateChangeTime); }

    void EndGame();

protected:
    virtual StateMap CreateStates() = 0;

    // The owner's own share of each frame, after its current state's.
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnLateUpdate() {}

private:
    static StateType TypeOf(const Ref<IState>& state);
    void LeaveCurrentState();
    virtual void AnnounceChange(StateType oldType, StateType newType) = 0;
    virtual void AnnounceChange(IBServiceType oldService, IBServiceType newService) = 0;

    void Update() final;
    void FixedUpdate() final;
    void LateUpdate() final;

    bool m_LogStateChanges = false;
    StateMap m_StateDict;
    Ref<IState> m_CurrentState;
    Ref<IState> m_LastState;
    double m_LastStateChangeTime = 0;
};

// The base of a state machine's owner, which passes its own class as T.
template <class T>
class IStateBehaviour : public StateMachine {
public:
    // After the new state's OnEnter: the owner, the old state and the new one.
    Signal<T&, StateType, StateType> OnStateChange;
    Signal<T&, IBServiceType, IBServiceType> OnServiceStateChange;

private:
    void AnnounceChange(StateType oldType, StateType newType) final {
        OnStateChange(static_cast<T&>(*this), oldType, newType);
    }
    void AnnounceChange(IBServiceType oldService, IBServiceType newService) final {
        OnServiceStateChange(static_cast<T&>(*this), oldService, newService);
    }
};

} // namespace Tovak
