/*
 * Describes a list of named states and rebuilds it from the registered classes without losing what
 * was configured. Reinitialize moves the old states into a map by name and then walks the class
 * registry, so the new list follows the registry's order and drops names that no longer belong.
 */
#include "game/sdk/core/StateConfigSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(StateConfigSO);

void StateConfigSO::Config::Describe(Fields& fields) {
    fields.Required("StateName", StateName);
    fields.Required("State", State);
}

void StateConfigSO::Describe(Fields& fields) {
    fields("StatesList", StatesList);
}

void StateConfigSO::Reinitialize(bool (*belongs)(const IState&)) {
    std::map<std::string, std::unique_ptr<IState>, std::less<>> configured;
    // The exchange leaves StatesList empty for refilling. If two entries share a name, the later
    // one's state is kept.
    for (Config& config : std::exchange(StatesList, {}))
        configured[config.StateName] = std::move(config.State);

    for (const std::string_view name : Classes::AllNames()) {
        std::unique_ptr<Configurable> made = Classes::Find(name)();
        const auto* state = dynamic_cast<const IState*>(made.get());
        if (!state || !belongs(*state))
            continue;
        std::unique_ptr<IState> fresh(static_cast<IState*>(made.release()));
        const auto kept = configured.find(name);
        StatesList.push_back({std::string(name), std::move(kept == configured.end() ? fresh : kept->second)});
    }
}

} // namespace Tovak
