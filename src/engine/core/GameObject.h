#pragma once

#include "engine/core/Configurable.h"
#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

class Component;

// A set of the 32 layers. Content writes it as a list of layer names or numbers.
struct LayerMask {
    std::uint32_t Bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    bool Contains(int layer) const { return (Bits & Of(layer).Bits) != 0; }
};

// What stays the same when an object gets another parent.
enum class Keep { World, Local };

// Whether a search looks into deactivated objects.
enum class Inactive { Skip, Include };

// A node of the scene: a name, a placement, ordered children and components.
class GameObject final : public Tracked {
public:
    // A new, active, empty object in the current scene, or under `parent`.
    static Ref<GameObject> Create(std::string name, Ref<GameObject> parent = {});

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // Destroy takes effect at the end of the frame, and the object works as before until then. DestroyNow runs the
    // hooks and empties the handles on the spot. Either way the memory lasts to the end of the frame.
    void Destroy();
    void DestroyNow();

    // Makes this a top-level object that outlives its scene.
    void KeepAcrossScenes();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    // "/Town/Zones/P1", for messages.
    std::string Path() const;

    // An object runs when it and all its parents are active.
    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    void SetActive(bool isActive);

    // The tree. A top-level object has no parent. Children() is a snapshot, safe to walk while the tree changes.
    Ref<GameObject> Parent() const;
    void SetParent(Ref<GameObject> parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    GameObject& Child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    std::vector<Ref<GameObject>> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    bool IsInside(const GameObject& ancestorOrSelf) const;

    // The object at a path of child names, such as "Body/Funnel"; empty when there is none.
    Ref<GameObject> Find(std::string_view path) const;

    // Placement relative to the parent.
    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    // Placement in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& point, const Vec3& up = Axis::Up);
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    // Between this object's space and the world's.
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Differs from its earlier value once the world placement may have changed, so that others can cache on it.
    std::uint32_t PlacementVersion() const;

    // The new component wakes at once on an active object; `configure` sets it up before that.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    template <class T, std::invocable<T&> Configure>
    Ref<T> AddComponent(Configure configure) {
        T& component = static_cast<T&>(Attach(&Classes::Make<T>));
        configure(component);
        FinishAdding(component);
        return component;
    }

    // Searches take a class or an interface. Those up and down the tree begin with this object.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : m_Components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->m_Parent)
            if (Ref<T> found = object->GetComponent<T>())
                return found;
        return {};
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < m_Children.size(); ++i)
            if (inactive == Inactive::Include || m_Children[i]->m_IsActive)
                found = m_Children[i]->GetComponentInChildren<T>(inactive);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectTree(found, inactive);
        return found;
    }

    // For the engine's own walks, which add and destroy nothing on the way.
    std::span<const std::unique_ptr<Component>> Components() const { return m_Components; }

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class ObjectPath;
    friend class Scenes;

    explicit GameObject(std::string name);

    // A parentless holder of top-level objects, never seen by game code.
    static std::unique_ptr<GameObject> MakeContainer(bool isActive);
    GameObject& AddChild(std::string name);
    void MoveUnder(GameObject& parent, Keep keep);
    std::unique_ptr<GameObject> Detach();

    Component& Attach(Classes::Factory factory);
    void FinishAdding(Component& component);

    void MarkMoved();
    void RefreshPlacement() const;

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_Components)
            if (T* match = dynamic_cast<T*>(component.get()))
                found.emplace_back(match);
    }
    template <class T>
    void CollectTree(std::vector<Ref<T>>& found, Inactive inactive) const {
        CollectOwn(found);
        for (const auto& child : m_Children)
            if (inactive == Inactive::Include || child->m_IsActive)
                child->CollectTree(found, inactive);
    }

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDying = false;

    GameObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};

    mutable Mat4 m_WorldMatrix;
    mutable Quat m_WorldRotation;
    mutable std::uint32_t m_PlacementVersion = 0;
    mutable bool m_HasMoved = true;
};

} // namespace Engine
