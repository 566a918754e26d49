/*
 * Keeps references by key and warns about empty ones.
 */
#include "game/tutorials/SceneRegistry.h"

namespace Tovak {

REGISTER_CLASS(SceneRegistry);

void SceneRegistry::Set(std::string_view key, Ref<Tracked> value) {
    if (value)
        m_References.Set(key, value);
    else
        Log::Warning("[SceneRegistry] Tried to set null reference for key: {}", key);
}

Ref<Tracked> SceneRegistry::Find(std::string_view key) const {
    // This only warns. The lookup below still runs and gives the caller an empty reference.
    if (!Has(key))
        Log::Warning("[SceneRegistry] Missing or invalid reference for key: {}", key);
    return m_References.GetOr(key);
}

} // namespace Tovak
