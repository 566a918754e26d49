/*
 * Keeps the list of started managers free of duplicates and empty references, and raises the
 * version that makes slots search again.
 */
#include "game/sdk/core/ManagerSlot.h"

namespace Tovak {

void PublishedManagers::Add(Ref<Component> manager) {
    Remove(manager);
    s_Managers.push_back(manager);
}

void PublishedManagers::Remove(Ref<Component> manager) {
    std::erase_if(s_Managers, [&](const Ref<Component>& other) { return !other || other == manager; });
    ++s_Version;
}

} // namespace Tovak
