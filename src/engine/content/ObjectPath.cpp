/*
 * Finds the object or component that a written reference means. Resolve splits off an optional
 * class name, has FindObject walk the path, then picks the object itself or one of its components
 * by the type test. A path starting with a dot or slash is followed step by step, while any other
 * starts with a search outward from the origin and goes on by searching downward. Lookups that
 * find nothing return null up to FindObject, which turns it into a DataError.
 */
#include "engine/content/ObjectPath.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/core/Component.h"

namespace Engine {

namespace {

constexpr std::string_view k_TemplatePrefix = "template:";

// Takes the text before the next slash off the front of the path.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The last name has no slash after it, so the cut is capped at what is left: "a/b" leaves "b",
    // then nothing. A trailing slash is dropped with the name before it.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

} // namespace

Tracked& ObjectPath::Resolve(const Value& reference, const GameObject* origin, const std::type_info& type,
                             Decoding::TypeTest test) {
    std::string_view path = reference.AsText();
    std::string_view className;
    // The search starts behind the prefix, whose own colon is no separator: "template:Ghost:Body"
    // splits into "template:Ghost" and "Body".
    const std::size_t colon = path.find(':', path.starts_with(k_TemplatePrefix) ? k_TemplatePrefix.size() : 0);
    if (colon != std::string_view::npos) {
        className = path.substr(colon + 1);
        path = path.substr(0, colon);
    }

    GameObject& object = FindObject(path, origin, reference);
    if (className.empty() && test(object))
        return object;
    for (const auto& owned : object.Components()) {
        Component& component = *owned;
        // The name is compared with the component's actual class, so naming a base class does not
        // match a derived one. With several matches the first in component order wins.
        if (test(component) && (className.empty() || Classes::NameOf(typeid(component)) == className))
            return component;
    }
    throw DataError(reference, fmt::format("expected {} to have a {}", object.Path(),
                                           className.empty() ? TypeName(type) : std::string(className)));
}

GameObject& ObjectPath::FindObject(std::string_view path, const GameObject* origin, const Value& reference) {
    if (path.starts_with(k_TemplatePrefix))
        return *LoadTemplate(path.substr(k_TemplatePrefix.size()), reference.Location);
    if (!origin)
        throw DataError(reference, "expected \"template:NAME\": outside a scene there are no objects to refer to");

    auto* object = const_cast<GameObject*>(origin);
    // "Door/Handle" finds the nearest Door and then a Handle at any depth below it, whereas
    // "./Door/Handle" hands each name to Find.
    const bool isExact = path.starts_with('.') || path.starts_with('/');
    std::string_view rest = path;
    if (path.starts_with('/')) {
        rest.remove_prefix(1);
        while (object->m_Parent)
            object = object->m_Parent;
    } else if (!isExact) {
        object = FindNearest(*object, TakeName(rest), reference);
    }
    // Going ".." from a topmost object gives null, which ends the walk and is reported below.
    while (object && !rest.empty())
        object = Step(*object, TakeName(rest), isExact, reference);
    if (!object)
        throw DataError(reference, fmt::format("expected an object at '{}', seen from {}", path, origin->Path()));
    return *object;
}

GameObject* ObjectPath::Step(GameObject& from, std::string_view name, bool isExact, const Value& reference) {
    if (name == ".")
        return &from;
    if (name == "..")
        return from.m_Parent;
    if (isExact)
        return from.Find(name).Get();
    // The search starts from the children, so the object itself never matches its own name here.
    std::vector<GameObject*> children;
    children.reserve(from.m_Children.size());
    for (const auto& child : from.m_Children)
        children.push_back(child.get());
    return FindShallowest(std::move(children), name, nullptr, reference);
}

GameObject* ObjectPath::FindNearest(GameObject& origin, std::string_view name, const Value& reference) {
    const GameObject* searched = nullptr;
    // Each round climbs one parent and skips the branch just searched. The scope itself is a
    // candidate too, so a name can mean the origin or one of its ancestors.
    for (GameObject* scope = &origin; scope; searched = std::exchange(scope, scope->m_Parent))
        if (GameObject* found = FindShallowest({scope}, name, searched, reference))
            return found;
    return nullptr;
}

GameObject* ObjectPath::FindShallowest(std::vector<GameObject*> level, std::string_view name, const GameObject* skipped,
                                       const Value& reference) {
    while (!level.empty()) {
        GameObject* found = nullptr;
        std::vector<GameObject*> below;
        for (GameObject* object : level) {
            // The whole level is checked before a match is returned. Two matches at equal depth
            // are an error, but a deeper namesake is hidden by a shallower one.
            if (object->Name() == name && found)
                throw DataError(reference, fmt::format("'{}' could be {} or {}", name, found->Path(), object->Path()));
            if (object->Name() == name)
                found = object;
            for (const auto& child : object->m_Children)
                if (child.get() != skipped)
                    below.push_back(child.get());
        }
        if (found)
            return found;
        level = std::move(below);
    }
    return nullptr;
}

} // namespace Engine
