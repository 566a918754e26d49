/*
 * Holds one container for the current scene and one for the survivors, and swaps the first when a
 * scene is loaded. Load just notes a name, a later one replacing an earlier one, and World::Tick
 * calls LoadRequested to act on it. LoadNow does the switch itself and raises the signals between
 * its steps.
 */
#include "engine/core/Scenes.h"

#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

// Leaves out the object itself: with two children, one of which has a child of its own, the result
// is 2 + 1 + 0 = 3.
int CountBelow(const GameObject& object) {
    int count = object.ChildCount();
    for (int i = 0; i < object.ChildCount(); ++i)
        count += CountBelow(object.Child(i));
    return count;
}

} // namespace

// Both containers exist from the start, so searches work before a first scene is loaded.
Scenes::Scenes() : m_Scene(GameObject::MakeContainer(true)), m_Survivors(GameObject::MakeContainer(true)) {}
Scenes::~Scenes() = default;

Scenes& Scenes::Get() {
    return World::Current().GetScenes();
}

void Scenes::Load(int index) {
    const std::vector<std::string> scenes = ListedScenes();
    // A wrong index throws here, at the caller, and leaves an earlier request in place.
    if (index < 0 || index >= std::ssize(scenes))
        throw std::out_of_range(fmt::format("there is no scene with the index {}", index));
    Load(scenes[static_cast<std::size_t>(index)]);
}

void Scenes::Load(std::string name) {
    m_Requested = std::move(name);
}

void Scenes::LoadRequested() {
    // The request is cleared before loading, so a faulty scene is not tried again every frame, and
    // a Load called during the switch stays for the next frame.
    if (const std::optional<std::string> name = std::exchange(m_Requested, std::nullopt))
        Guarded("loading the scene " + *name, [&] { LoadNow(*name); });
}

// The new scene is built first, asleep, so that a fault in it costs nothing of the old one.
void Scenes::LoadNow(std::string_view name) {
    std::unique_ptr<GameObject> next = ObjectBuilder::BuildScene(Content::Get().Require(name));
    OnUnloading();
    Lifecycle::Get().DestroyNow(*m_Scene);
    // m_Scene already points to the new container when the old one is handed over for destruction.
    Lifecycle::Get().DestroyNow(std::exchange(m_Scene, std::move(next)));
    m_CurrentName = name;
    OnUnloaded();
    // Waking comes after m_Scene and m_CurrentName are set, so components that wake here find the
    // new scene under its own name.
    m_Scene->SetActive(true);
    OnLoaded();
}

int Scenes::CurrentIndex() const {
    const std::vector<std::string> scenes = ListedScenes();
    const auto place = std::ranges::find(scenes, m_CurrentName);
    return place == scenes.end() ? -1 : static_cast<int>(place - scenes.begin());
}

std::vector<std::string> Scenes::ListedScenes() const {
    return Decode<std::vector<std::string>>(Content::Get().Require("config/project/scenes"));
}

std::vector<Ref<GameObject>> Scenes::TopLevelObjects() const {
    std::vector<Ref<GameObject>> objects = m_Survivors->Children();
    std::ranges::copy(m_Scene->Children(), std::back_inserter(objects));
    return objects;
}

Ref<GameObject> Scenes::Find(std::string_view path) const {
    if (path.starts_with('/'))
        path.remove_prefix(1);
    const Ref<GameObject> inScene = m_Scene->Find(path);
    // The scene wins over the survivors when both have the path, unlike FindFirst, which asks the
    // survivors first.
    return inScene ? inScene : m_Survivors->Find(path);
}

int Scenes::CountObjects() const {
    return CountBelow(*m_Survivors) + CountBelow(*m_Scene);
}

void Scenes::DestroyEverything() {
    Lifecycle::Get().DestroyNow(*m_Scene);
    Lifecycle::Get().DestroyNow(*m_Survivors);
    for (const auto& [name, container] : m_Templates)
        Lifecycle::Get().DestroyNow(*container);
}

} // namespace Engine
