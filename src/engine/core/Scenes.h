#pragma once

#include "engine/core/Component.h"

#include <map>
#include <optional>

namespace Engine {

// The current scene, the objects that outlive it, and the switch from one scene to the next.
// A scene is named by its content file ("dev/gallery"), or by its index in the list of config/project.yaml.
class Scenes {
public:
    Scenes();
    ~Scenes();

    static Scenes& Get();

    // Asks for a switch. It happens at the start of the next frame: the old scene is destroyed, then the new one wakes.
    // A faulty scene is logged as an error and the old one stays.
    void Load(int index);
    void Load(std::string name);
    bool IsLoading() const { return m_Requested.has_value(); }

    // Switches on the spot, from outside a frame. A faulty scene throws a DataError.
    void LoadNow(std::string_view name);

    // The index is -1 for a scene that is not in the list.
    const std::string& CurrentName() const { return m_CurrentName; }
    int CurrentIndex() const;
    std::vector<std::string> ListedScenes() const;

    // Raised when the old scene is about to go, when it has gone, and when the new one has woken: all in one go.
    Signal<> OnUnloading;
    Signal<> OnUnloaded;
    Signal<> OnLoaded;

    // Surviving objects first, then the scene's.
    std::vector<Ref<GameObject>> TopLevelObjects() const;
    Ref<GameObject> Find(std::string_view path) const;
    int CountObjects() const;

    // Searches everything; for set-up code, not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        m_Survivors->CollectTree(found, inactive);
        m_Scene->CollectTree(found, inactive);
        return found;
    }
    template <class T>
    Ref<T> FindFirst(Inactive inactive = Inactive::Skip) const {
        const Ref<T> survivor = m_Survivors->GetComponentInChildren<T>(inactive);
        return survivor ? survivor : m_Scene->GetComponentInChildren<T>(inactive);
    }

private:
    friend class GameObject;
    friend class ObjectBuilder;
    friend class World;

    void LoadRequested();
    void DestroyEverything();

    std::unique_ptr<GameObject> m_Scene;
    std::unique_ptr<GameObject> m_Survivors;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> m_Templates;
    std::string m_CurrentName;
    std::optional<std::string> m_Requested;
};

} // namespace Engine
