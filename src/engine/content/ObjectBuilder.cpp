/*
 * Turns descriptions or existing trees into live objects in two passes. Create and Copy first make
 * the whole tree and queue each new component with its field values in m_Unfilled. Fill then
 * decodes those values and calls OnLoaded, so a field can refer to an object made later in the
 * same tree. A builder serves one build, since its queue and its map of copies are never cleared.
 * BuildObject and Clone refresh Lifecycle last, while BuildScene leaves that to its caller.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scenes.h"

namespace Engine {

using Purpose = CodecContext::Purpose;

namespace {

// Whatever was made before a fault is destroyed again.
template <class Build>
void BuildOrDiscard(GameObject& root, Build build) {
    try {
        build();
    } catch (...) {
        // The root already hangs under its parent here, so without this a half-built object would
        // stay in the tree after the exception leaves.
        root.DestroyNow();
        throw;
    }
}

} // namespace

Ref<GameObject> LoadTemplate(std::string_view name, Platform::SourceLocation usedAt) {
    return ObjectBuilder::BuildTemplate(name, usedAt);
}

Ref<GameObject> Spawn(const Value& description, Ref<GameObject> parent) {
    return ObjectBuilder::BuildObject(description, parent.Get());
}

Tracked& CloneTree(const GameObject& root, const Tracked& wanted, GameObject* parent) {
    return ObjectBuilder::Clone(root, wanted, parent);
}

std::unique_ptr<GameObject> ObjectBuilder::BuildScene(const Value& scene) {
    std::unique_ptr<GameObject> container = GameObject::MakeContainer(false);
    ObjectBuilder builder;
    // One builder takes all top-level objects, so the fields of the first can refer to the last.
    // No discard step is needed: the local container owns everything and goes with it on a fault.
    for (Value& object : ExpandScene(scene))
        builder.Create(std::move(object), container->AddChild(k_DefaultName));
    builder.Fill(Purpose::Content);
    return container;
}

GameObject& ObjectBuilder::BuildObject(const Value& description, GameObject* parent) {
    // A null parent puts the object at the top of the current scene.
    GameObject& root = (parent ? *parent : *Scenes::Get().m_Scene).AddChild(k_DefaultName);
    BuildOrDiscard(root, [&] {
        ObjectBuilder builder;
        builder.Create(ExpandObject(description), root);
        builder.Fill(Purpose::Content);
    });
    Lifecycle::Get().Refresh(root);
    return root;
}

GameObject& ObjectBuilder::BuildTemplate(std::string_view name, Platform::SourceLocation usedAt) {
    std::unique_ptr<GameObject>& container = Scenes::Get().m_Templates[std::string(name)];
    if (!container)
        container = GameObject::MakeContainer(false);
    // The child is tested, not the container, because the container is made before the build.
    // BuildObject adds the child before it fills any field, so a template that refers to itself
    // gets the object under construction instead of building without end.
    if (container->ChildCount() > 0)
        return container->Child(0);
    Value description = Value::Map({{"template", name}});
    SetMissingLocations(description, usedAt);
    return BuildObject(description, container.get());
}

Tracked& ObjectBuilder::Clone(const GameObject& root, const Tracked& wanted, GameObject* parent) {
    // Copy walks the original's children while it adds children to the copy, so a copy inside the
    // original would extend the tree being walked.
    if (parent && parent->IsInside(root))
        throw std::logic_error(fmt::format("a copy of {} cannot be put inside it", root.Path()));
    GameObject& copy = (parent ? *parent : *Scenes::Get().m_Scene).AddChild(root.m_Name);
    ObjectBuilder builder;
    BuildOrDiscard(copy, [&] {
        builder.Copy(root, copy);
        builder.Fill(Purpose::Clone);
    });
    Lifecycle::Get().Refresh(copy);
    // The wanted object or component must belong to the tree under root, as only those have an
    // entry in m_Copies.
    return *builder.m_Copies.at(wanted.Life().Bits());
}

void ObjectBuilder::Create(Value description, GameObject& object) {
    // Taken out first so that an object's own components are queued before those of its children.
    // Fill therefore reaches parents before children.
    std::optional<Value> children = description.Take("children");
    // Templates and shorthands must be expanded throughout the tree by now, since such a key left
    // over here counts as unknown. A "slot" key is passed over.
    for (auto& [key, value] : description.Entries()) {
        if (key == "name")
            object.m_Name = value.AsText();
        else if (key == "at")
            object.m_LocalPosition = Decode<Vec3>(value);
        else if (key == "rotation")
            object.m_LocalRotation = Decode<Quat>(value);
        else if (key == "scale")
            object.m_LocalScale = Decode<Vec3>(value);
        else if (key == "active")
            object.m_IsActive = value.AsBool();
        else if (key == "layer")
            object.m_Layer = Decoding::Layer(value);
        else if (key == "tag")
            object.m_Tag = value.AsText();
        else if (key == "components")
            for (auto& [className, fields] : value.Entries())
                CreateComponent(className, std::move(fields), object);
        else if (key != "slot")
            throw DataError(value,
                            fmt::format("unknown object key '{}'; expected name, at, rotation, scale, active, layer, "
                                        "tag, components, children, template or a shorthand",
                                        key));
    }
    if (children)
        for (Value& child : children->Items())
            Create(std::move(child), object.AddChild(k_DefaultName));
}

void ObjectBuilder::CreateComponent(const std::string& key, Value fields, GameObject& object) {
    // A suffix after # keeps map keys distinct when an object has two components of one class:
    // "Light#2" gives "Light", and a key without # is used whole.
    const std::string className = key.substr(0, key.find('#'));
    const Classes::Factory factory = Classes::Find(className);
    if (!factory)
        throw DataError(fields, fmt::format("unknown class '{}'", className));
    try {
        Component& component = object.Attach(factory);
        // Taken out of the fields so that Fill does not meet it as a field of the component. A
        // null leaves the flag as Attach set it.
        if (const std::optional<Value> isEnabled = fields.Take("enabled"); isEnabled && !isEnabled->IsNull())
            component.m_IsEnabled = isEnabled->AsBool();
        m_Unfilled.push_back({&component, std::move(fields)});
    } catch (const std::bad_cast&) {
        throw DataError(fields, fmt::format("expected a component, which '{}' is not", className));
    }
}

void ObjectBuilder::Copy(const GameObject& original, GameObject& copy) {
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_IsActive = original.m_IsActive;
    copy.m_LocalPosition = original.m_LocalPosition;
    copy.m_LocalRotation = original.m_LocalRotation;
    copy.m_LocalScale = original.m_LocalScale;
    // Keyed by the identity of the original, so that Clone can find the wanted counterpart and
    // Fill can hand the pairs to decoding. The name is missing above because AddChild already
    // received it.
    m_Copies.emplace(original.Life().Bits(), &copy);
    for (const auto& source : original.m_Components) {
        Component& component = copy.Attach(source->m_Factory);
        component.m_IsEnabled = source->m_IsEnabled;
        m_Copies.emplace(source->Life().Bits(), &component);
        // The source writes its fields to a Value that Fill reads back later, so copies and
        // content share one path.
        m_Unfilled.push_back(
            {&component, Fields::Write({Purpose::Clone}, [&](Fields& fields) { source->Describe(fields); })});
    }
    for (const auto& child : original.m_Children)
        Copy(*child, copy.AddChild(child->m_Name));
}

// Every object exists before any field is read, and every field is read before any component prepares itself.
void ObjectBuilder::Fill(Purpose purpose) {
    for (const auto& [component, fields] : m_Unfilled)
        BlameOnContent(fields, [&] { Decoding::Fill(*component, fields, {purpose, &component->Object(), &m_Copies}); });
    for (const auto& [component, fields] : m_Unfilled)
        BlameOnContent(fields, [&] { component->OnLoaded(); });
}

} // namespace Engine
