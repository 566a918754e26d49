/*
 * Registers the component and describes its one field, a touch manager that is not marked as
 * required.
 */
#include "game/ui/world/dormant/CutSceneManager.h"

#include "engine/content/Fields.h"
#include "game/sdk/touch/TouchManager.h"

namespace Tovak {

REGISTER_CLASS(CutSceneManager);

void CutSceneManager::Describe(Fields& fields) {
    fields("m_TouchManager", m_TouchManager);
}

} // namespace Tovak
