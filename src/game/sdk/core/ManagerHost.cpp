/*
 * Turns a list of objects into managers in start order and a lookup by class. The list comes from
 * content, or from the tree when content leaves it empty, and CollectManagers rebuilds the order
 * and the map from it. Derived classes decide what counts as a manager and where to look for one.
 * Lookups find nothing until CollectManagers has run, so it has to come before any manager is
 * started.
 */
#include "game/sdk/core/ManagerHost.h"

#include "engine/content/Fields.h"
#include "engine/content/ObjectBuilder.h"

namespace Tovak {

void ManagerHost::Describe(Fields& fields) {
    fields("m_ManagerTransforms", m_ManagerTransforms);
    fields("ManagerToAdd", ManagerToAdd);
}

void ManagerHost::OnLoaded() {
    if (m_ManagerTransforms.empty())
        RefreshManagersList();
}

void ManagerHost::CollectManagers() {
    m_OrderedManagers.clear();
    m_ManagerDict.clear();
    for (const Ref<GameObject>& carrier : m_ManagerTransforms) {
        const Ref<Component> manager = ManagerOn(*carrier);
        if (!manager)
            throw std::logic_error(fmt::format("{} is listed as a manager and carries none", carrier->Path()));
        const Component& component = *manager;
        // The key is the object's real class, because typeid looks through a reference to a
        // polymorphic object.
        if (!m_ManagerDict.emplace(typeid(component), manager).second)
            throw std::logic_error(fmt::format("{} carries a second {}", carrier->Path(), TypeName(typeid(component))));
        m_OrderedManagers.push_back(manager);
    }
}

Ref<Component> ManagerHost::FindManager(const std::type_info& type) const {
    const auto entry = m_ManagerDict.find(type);
    return entry == m_ManagerDict.end() ? nullptr : entry->second;
}

Ref<Component> ManagerHost::ManagerOn(const GameObject& object) const {
    // The first component that passes the test stands for the whole object.
    for (const auto& component : object.Components())
        if (IsManager(*component))
            return component.get();
    return {};
}

void ManagerHost::RefreshManagersList() {
    m_ManagerTransforms = PossibleCarriers();
    std::erase_if(m_ManagerTransforms, [this](const Ref<GameObject>& object) { return !ManagerOn(*object); });
}

void ManagerHost::AddManagerOfType(std::string_view className) {
    // Inactive children count too, so a manager that is switched off is not added again.
    for (const Ref<Component>& existing : Object().GetComponentsInChildren<Component>(Inactive::Include))
        if (const Component& component = *existing; Classes::NameOf(typeid(component)) == className)
            return;
    Spawn(Value::Map({{"name", className}, {"components", Value::Map({{std::string(className), Value()}})}}), Object());
}

void ManagerHost::AddManager() {
    AddManagerOfType(ManagerToAdd);
    RefreshManagersList();
}

std::vector<std::string> ManagerHost::GetFilteredTypeList() const {
    std::vector<std::string> names;
    // The test needs an object, so one of each registered class is made, asked and dropped at
    // once.
    for (const std::string_view name : Classes::AllNames())
        if (IsManager(*Classes::Find(name)()))
            names.emplace_back(name);
    return names;
}

} // namespace Tovak
