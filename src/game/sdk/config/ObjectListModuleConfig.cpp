/*
 * Ties the object and prefab lists, and the name and template of each entry, to the field names
 * used in content.
 */
#include "game/sdk/config/ObjectListModuleConfig.h"

#include "engine/content/Fields.h"

namespace Tovak {

void ObjectListModuleConfig::ObjectData::Describe(Fields& fields) {
    fields("Name", Name);
    fields("Prefab", Prefab);
}

void ObjectListModuleConfig::Describe(Fields& fields) {
    fields("m_AvailableObjects", m_AvailableObjects);
    fields("m_AvailablePrefabs", m_AvailablePrefabs);
}

} // namespace Tovak
