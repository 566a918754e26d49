/*
 * Stores changed flags by address in a system of the current world, so constant flags can change
 * and a new world starts from the defaults.
 */
#include "game/services/abtest/ABFlag.h"

#include "engine/core/World.h"

#include <map>

namespace Tovak {

namespace {

struct ChangedFlags : Engine::System {
    std::map<const ABFlag*, bool> Values;
};

std::map<const ABFlag*, bool>& Changed() {
    return Engine::GetSystem<ChangedFlags>().Values;
}

} // namespace

ABFlag::operator bool() const {
    const auto found = Changed().find(this);
    return found == Changed().end() ? m_Default : found->second;
}

void ABFlag::Force(bool isOn) const {
    Changed().insert_or_assign(this, isOn);
}

void ABFlag::Assign(bool isOn) const {
    // Does nothing if the flag has an entry, so a forced value stays.
    Changed().try_emplace(this, isOn);
}

} // namespace Tovak
