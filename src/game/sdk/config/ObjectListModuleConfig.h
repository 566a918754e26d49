#pragma once

#include "game/sdk/config/IModuleConfig.h"

namespace Tovak {

// Authoring: a module whose project folders hold object templates, listed by name. The lists are filled by the
// editor; loading them here only empties them.
class ObjectListModuleConfig : public IModuleConfig {
public:
    struct ObjectData {
        std::string Name;
        Ref<GameObject> Prefab;

        void Describe(Fields& fields);
    };
    using PrefabData = ObjectData;

    void Describe(Fields& fields) override;

    void LoadAvailableObjects() { m_AvailableObjects.clear(); }
    void LoadAvailablePrefabs() { m_AvailablePrefabs.clear(); }

protected:
    ObjectListModuleConfig() = default;

private:
    std::vector<ObjectData> m_AvailableObjects;
    std::vector<PrefabData> m_AvailablePrefabs;
};

} // namespace Tovak
