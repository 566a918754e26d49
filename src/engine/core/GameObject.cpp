/*
 * Holds the object tree, in which each parent owns its children, together with the placement of
 * every object. Changes to the tree are made here first and then told to Lifecycle, which brings
 * the objects' state up to date. Placement is stored relative to the parent; a setter only marks
 * the object and those below it as moved, and the world matrix and rotation are worked out when
 * next read. Top-level objects hang under hidden containers, one for the scene and one for objects
 * that survive it.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Scenes.h"
#include "engine/core/TreeVersion.h"

namespace Engine {

namespace {

// Divides axis by axis; an axis squashed to nothing cannot be undone and gives `fallback`'s.
Vec3 Unscale(const Vec3& value, const Vec3& scale, const Vec3& fallback) {
    Vec3 result = fallback;
    // With a value of (6, 5, 4), a scale of (2, 0, 4) and a fallback of (1, 1, 1) the result is
    // (3, 1, 1).
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(scale[axis]) > 1e-8f)
            result[axis] = value[axis] / scale[axis];
    return result;
}

} // namespace

namespace {

std::uint64_t s_TreeVersion = 0;

} // namespace

std::uint64_t TreeVersion::Now() {
    return s_TreeVersion;
}

void TreeVersion::Raise() {
    ++s_TreeVersion;
}

GameObject::GameObject(std::string name) : m_Name(std::move(name)) {}
GameObject::~GameObject() = default;

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
    GameObject& object = (parent ? *parent : *Scenes::Get().m_Scene).AddChild(std::move(name));
    Lifecycle::Get().Refresh(object);
    return object;
}

std::unique_ptr<GameObject> GameObject::MakeContainer(bool isActive) {
    std::unique_ptr<GameObject> container(new GameObject(""));
    // Both flags are set directly, since a container has no parent to take its state from and is
    // not passed to Refresh here.
    container->m_IsActive = container->m_IsActiveInHierarchy = isActive;
    return container;
}

GameObject& GameObject::AddChild(std::string name) {
    // Only links the child in; Create calls Refresh afterwards, once the parent is set.
    GameObject& child = *m_Children.emplace_back(new GameObject(std::move(name)));
    child.m_Parent = this;
    return child;
}

void GameObject::Destroy() {
    Lifecycle::Get().DestroyLater(*this);
}

void GameObject::DestroyNow() {
    Lifecycle::Get().DestroyNow(*this);
}

void GameObject::KeepAcrossScenes() {
    MoveUnder(*Scenes::Get().m_Survivors, Keep::World);
}

std::string GameObject::Path() const {
    return (Parent() ? m_Parent->Path() : "") + "/" + m_Name;
}

void GameObject::SetActive(bool isActive) {
    if (std::exchange(m_IsActive, isActive) != isActive)
        Lifecycle::Get().Refresh(*this);
}

Ref<GameObject> GameObject::Parent() const {
    // An object without a parent is a container and stays hidden. For 'Title' in 'Shop' in the
    // scene's container, Shop reports no parent and Title's path is '/Shop/Title'.
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

void GameObject::SetParent(Ref<GameObject> parent, Keep keep) {
    if (parent) {
        MoveUnder(*parent, keep);
    } else {
        const Scenes& scenes = Scenes::Get();
        // Without a parent the object goes to the top of the container it is already in, so a
        // survivor remains one.
        MoveUnder(IsInside(*scenes.m_Survivors) ? *scenes.m_Survivors : *scenes.m_Scene, keep);
    }
}

void GameObject::MoveUnder(GameObject& parent, Keep keep) {
    if (&parent == m_Parent || m_IsDying)
        return;
    // Such a move would cut the branch off from the tree and leave it owning itself.
    if (parent.IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot be put inside itself", Path()));
    // The world placement depends on the old parent, so it has to be read before the object is
    // detached.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    GameObject& oldParent = *m_Parent;
    parent.m_Children.push_back(Detach());
    m_Parent = &parent;
    // The world placement changes with the parent even when the local one is kept.
    MarkMoved();
    if (keep == Keep::World) {
        SetPositionAndRotation(position, rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5. An axis on
        // which the parent is flat keeps its local scale.
        SetLocalScale(Unscale(scale, parent.WorldScale(), m_LocalScale));
    }
    // The listeners are told only now that the links and the placement agree again.
    Lifecycle::Get().NotifyChildrenChanged(oldParent);
    Lifecycle::Get().NotifyParentChanged(*this, keep);
    Lifecycle::Get().Refresh(*this);
}

std::unique_ptr<GameObject> GameObject::Detach() {
    // The place is found while the parent still holds the object. The returned pointer is then the
    // sole owner, and dropping it destroys the object with everything below it.
    const auto place = m_Parent->m_Children.begin() + SiblingIndex();
    std::unique_ptr<GameObject> self = std::move(*place);
    std::exchange(m_Parent, nullptr)->m_Children.erase(place);
    return self;
}

std::vector<Ref<GameObject>> GameObject::Children() const {
    std::vector<Ref<GameObject>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.emplace_back(child.get());
    return children;
}

int GameObject::SiblingIndex() const {
    if (!m_Parent)
        return 0;
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!m_Parent)
        return;
    GameObject& parent = *m_Parent;
    std::unique_ptr<GameObject> self = Detach();
    // The index counts among the siblings without this object: moving A to 2 in A, B, C, D gives
    // B, C, A, D. An index past the end puts it last.
    parent.m_Children.insert(parent.m_Children.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
    m_Parent = &parent;
    Lifecycle::Get().NotifyChildrenChanged(parent);
}

bool GameObject::IsInside(const GameObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (m_Parent && m_Parent->IsInside(ancestorOrSelf));
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // Only the first child of a matching name is searched. If two are called 'Shop', then
    // 'Shop/Title' is not looked for in the second.
    for (const auto& child : m_Children)
        if (child->m_Name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(child.get()) : child->Find(path.substr(slash + 1));
    return {};
}

void GameObject::SetLocalPosition(const Vec3& position) {
    m_LocalPosition = position;
    MarkMoved();
}

void GameObject::SetLocalRotation(const Quat& rotation) {
    m_LocalRotation = rotation;
    MarkMoved();
}

void GameObject::SetLocalScale(const Vec3& scale) {
    m_LocalScale = scale;
    MarkMoved();
}

Quat GameObject::Rotation() const {
    RefreshPlacement();
    return m_WorldRotation;
}

Vec3 GameObject::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void GameObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(const Quat& rotation) {
    // The world rotation is the parent's times the local one, so the parent's is undone from the
    // left. For a unit quaternion the conjugate is the inverse.
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

void GameObject::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void GameObject::LookAt(const Vec3& point, const Vec3& up) {
    // A point at the object's own position gives no direction, and the rotation stays as it was.
    if (Normalized(point - Position()) != Vec3(0))
        SetRotation(LookRotation(point - Position(), up));
}

const Mat4& GameObject::WorldMatrix() const {
    RefreshPlacement();
    return m_WorldMatrix;
}

Vec3 GameObject::InverseTransformPoint(const Vec3& world) const {
    if (!m_Parent)
        return world;
    // The ancestors are undone first, from the top down, then this object's position, rotation and
    // scale. With a position of 10 and a scale of 2 on an axis, and no rotation, world 14 becomes
    // (14 - 10) / 2 = 2.
    const Vec3 offset = m_Parent->InverseTransformPoint(world) - m_LocalPosition;
    return Unscale(glm::conjugate(m_LocalRotation) * offset, m_LocalScale, Vec3(0));
}

std::uint32_t GameObject::PlacementVersion() const {
    // A pending move is counted first. Several moves between two reads raise the version by one.
    RefreshPlacement();
    return m_PlacementVersion;
}

// An object that is marked has only marked objects below it, so the walk can stop there.
void GameObject::MarkMoved() {
    if (std::exchange(m_HasMoved, true))
        return;
    for (const auto& child : m_Children)
        child->MarkMoved();
}

void GameObject::RefreshPlacement() const {
    if (!m_HasMoved)
        return;
    Mat4 local = glm::mat4_cast(m_LocalRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= m_LocalScale[axis];
    local[3] = Vec4(m_LocalPosition, 1);
    // WorldMatrix also refreshes the parent, so the next line may read its stored rotation. It
    // also means that a refreshed object has only refreshed ancestors, on which the early stop in
    // MarkMoved relies.
    m_WorldMatrix = m_Parent ? m_Parent->WorldMatrix() * local : local;
    m_WorldRotation = m_Parent ? m_Parent->m_WorldRotation * m_LocalRotation : m_LocalRotation;
    m_HasMoved = false;
    ++m_PlacementVersion;
}

Component& GameObject::Attach(Classes::Factory factory) {
    std::unique_ptr<Configurable> made = factory();
    // The cast comes before the release, so a class that is no component throws while the pointer
    // still owns it.
    auto& component = dynamic_cast<Component&>(*made);
    m_Components.emplace_back(static_cast<Component*>(made.release()));
    component.m_Object = this;
    component.m_Factory = factory;
    return component;
}

void GameObject::FinishAdding(Component& component) {
    // OnLoaded has to prepare the component before Refresh can wake it.
    component.OnLoaded();
    Lifecycle::Get().Refresh(component);
}

} // namespace Engine
