#pragma once

#include "game/sdk/core/StateMachine.h"

namespace Tovak {

// A second base that marks a state as one of that owner's.
template <class StateObject>
struct StateFor {};

// A list of configured states, one of each class that belongs to an owner.
class StateConfigSO : public Asset {
public:
    struct Config {
        std::string StateName;
        std::unique_ptr<IState> State;

        void Describe(Fields& fields);
    };

    std::vector<Config> StatesList;

    void Describe(Fields& fields) override;

    // Authoring: lists every registered state that is marked for this owner. Entries that were there keep their state.
    template <class StateObject>
    void ReinitializeForType() {
        Reinitialize([](const IState& state) { return dynamic_cast<const StateFor<StateObject>*>(&state) != nullptr; });
    }

private:
    void Reinitialize(bool (*belongs)(const IState&));
};

} // namespace Tovak
