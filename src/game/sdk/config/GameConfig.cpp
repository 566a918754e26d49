/*
 * Keeps the level templates twice: as the described list of entries, and as an index by key built
 * from it. Lookups read only the index, so Init has to run before them.
 */
#include "game/sdk/config/GameConfig.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(GameConfig);

void GameConfig::ObjectEntry::Describe(Fields& fields) {
    fields.Required("ObjectKey", ObjectKey);
    fields.Required("Prefab", Prefab);
}

void GameConfig::Describe(Fields& fields) {
    fields("NeedSplinesInLevelGeneration", NeedSplinesInLevelGeneration);
    fields("NeedNavmeshInLevelGeneration", NeedNavmeshInLevelGeneration);
    fields("LevelObjectPrefabPaths", LevelObjectPrefabPaths);
    fields("ObjectDB", ObjectDB);
    fields("DrawRulesetGUIHandles", DrawRulesetGUIHandles);
    fields("TrainSpeed", TrainSpeed);
}

void GameConfig::Init() {
    // Entries pushed straight into ObjectDB after the first call stay out of the index.
    if (std::exchange(m_IsIndexed, true))
        return;
    for (const ObjectEntry& entry : ObjectDB)
        m_PrefabsByKey.Set(entry.ObjectKey, entry.Prefab);
}

void GameConfig::AddToObjectDB(const ObjectEntry& entry) {
    // Without the index, a key already listed would look free.
    Init();
    if (m_PrefabsByKey.Contains(entry.ObjectKey))
        return;
    ObjectDB.push_back(entry);
    m_PrefabsByKey.Set(entry.ObjectKey, entry.Prefab);
}

} // namespace Tovak
