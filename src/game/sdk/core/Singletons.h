#pragma once

#include "engine/core/Scenes.h"
#include "game/Game.h"

namespace Tovak {

// Gives T a static Instance that is found in the loaded scenes and never created. After a scene switch it is found
// anew.
template <class T, std::derived_from<Component> Base = Component>
class SingletonMB : public Base {
public:
    static Ref<T> Instance() {
        if (s_Instance)
            return s_Instance;
        const std::vector<Ref<T>> all = Scenes::Get().FindAll<T>();
        if (all.size() > 1)
            Log::Warning("There is more than one manager of this type in this scene : {}", TypeName(typeid(T)));
        return s_Instance = all.empty() ? nullptr : all.front();
    }

    static void SetActive(bool isActive) { Instance()->Object().SetActive(isActive); }

protected:
    virtual void OnDestroySpecific() {}

private:
    void OnDestroy() final { OnDestroySpecific(); }

    static inline Ref<T> s_Instance;
};

// Every component here can be described to content, so the serialised flavour is the same thing.
template <class T>
using SerializedSingletonMB = SingletonMB<T>;

// Gives T a static Instance that is created when there is none and outlives scenes. A later T destroys its own object.
template <class T>
class SingletonInstance : public Component {
public:
    static Ref<T> Instance() {
        if (!s_Instance)
            s_Instance = Scenes::Get().FindFirst<T>();
        if constexpr (!std::is_abstract_v<T>)
            if (!s_Instance)
                GameObject::Create(TypeName(typeid(T)))->template AddComponent<T>();
        return s_Instance;
    }

protected:
    // Runs once, for the instance that stays.
    virtual void Setup() {}

    void Awake() override {
        if (s_Instance && s_Instance != this) {
            Object().DestroyNow();
            return;
        }
        s_Instance = static_cast<T*>(this);
        Setup();
        Object().KeepAcrossScenes();
    }

private:
    static inline Ref<T> s_Instance;
};

} // namespace Tovak
