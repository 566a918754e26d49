#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/config/IModuleConfig.h"

namespace Tovak {

// The templates that generated levels are built from, by key.
class GameConfig : public IModuleConfig {
public:
    struct ObjectEntry {
        std::string ObjectKey;
        Ref<GameObject> Prefab;

        void Describe(Fields& fields);
    };

    bool NeedSplinesInLevelGeneration = true;
    bool NeedNavmeshInLevelGeneration = true;
    std::vector<std::string> LevelObjectPrefabPaths{"Assets/Art-Game/LevelObjects/"};
    std::vector<ObjectEntry> ObjectDB;
    bool DrawRulesetGUIHandles = true;
    float TrainSpeed = 300;

    void Describe(Fields& fields) override;

    // Indexes the entries, once. Of two with one key the later counts.
    void Init();

    // Throws for an unknown key.
    Ref<GameObject> GetPrefabFor(std::string_view objectKey) const { return m_PrefabsByKey.At(objectKey); }

    // Authoring: does nothing for a key that is taken.
    void AddToObjectDB(const ObjectEntry& entry);

private:
    OrderedMap<std::string, Ref<GameObject>> m_PrefabsByKey;
    bool m_IsIndexed = false;
};

} // namespace Tovak
