/*
 * Flattens authored scenes, objects and assets into plain values. For an object, shorthands go
 * through their generators and children are expanded, the result is laid over the expanded
 * template, and overrides come last. An asset is merged over its chain of bases. What is laid on
 * top wins, and a depth handed down the recursion stops a template made of itself. Generators sit
 * in one shared table without a lock, so a key must be registered before content that uses it is
 * expanded.
 */
#include "engine/content/Expansion.h"

#include "engine/content/Content.h"
#include "engine/content/Parameters.h"

#include <fmt/format.h>

#include <deque>

namespace Engine {

namespace {

// Depth is counted through templates, bases, children, shorthands and overrides together, so a
// template that names itself ends in an error and not in endless recursion.
constexpr int k_DeepestNesting = 64;

// Built on first use, because registrations run while the static variables of other files are
// still being initialised, in no fixed order.
std::map<std::string, ObjectGenerator, std::less<>>& Generators() {
    static std::map<std::string, ObjectGenerator, std::less<>> generators;
    return generators;
}

Value EmptyMapAt(const Value& place) {
    Value map = Value::Map();
    map.Location = place.Location;
    return map;
}

bool IsRemoval(const Value& value) {
    return value.IsText() && value.AsText() == "remove";
}

// Maps merge key by key; anything else, lists included, is replaced whole. {a: 1, b: {c: 2, d: 3}}
// under {b: {c: remove, e: 4}} becomes {a: 1, b: {d: 3, e: 4}}. A removal that finds nothing stays
// as a value, so that a later merge over a template can still act on it.
void Merge(Value& base, Value over) {
    if (!base.IsMap() || !over.IsMap()) {
        base = std::move(over);
        return;
    }
    base.Location = over.Location;
    for (auto& [key, value] : over.Entries()) {
        if (Value* existing = base.Find(key); existing && IsRemoval(value))
            base.Take(key);
        else if (existing)
            Merge(*existing, std::move(value));
        else
            base.Set(key, std::move(value));
    }
}

struct Place {
    Value* Siblings;
    Value* Object;
};

// The least deeply nested object below `root` at each name of the path in turn.
Place FindBelow(Value& root, std::string_view path, const Value& usedAt) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The queue searches level by level, so the nearest match wins. For "arm/lamp" the first `arm`
    // found is final; a `lamp` below another `arm` is not looked for.
    for (std::deque<Value*> parents{&root}; !parents.empty(); parents.pop_front()) {
        Value* children = parents.front()->Find("children");
        if (!children)
            continue;
        for (Value& child : children->Items()) {
            if (const Value* childName = child.Find("name"); childName && childName->AsText() == name)
                return slash == std::string_view::npos ? Place{children, &child}
                                                       : FindBelow(child, path.substr(slash + 1), usedAt);
            parents.push_back(&child);
        }
    }
    throw DataError(usedAt, fmt::format("expected an object named '{}' in the template", name));
}

void AddChildren(Value& object, Value children) {
    // The slot names the object that takes the children; without one, or with ".", that is the
    // object itself.
    const Value* slot = object.Find("slot");
    Value& parent = slot && slot->AsText() != "." ? *FindBelow(object, slot->AsText(), *slot).Object : object;
    Value* list = parent.Find("children");
    if (list)
        std::ranges::move(children.Items(), std::back_inserter(list->Items()));
    else
        parent.Set("children", std::move(children));
}

void Overlay(Value& base, Value over) {
    // Children leave `over` before the merge, which would replace the whole list. So the slot
    // already in `base` decides where they go, not one that `over` brings.
    if (std::optional<Value> children = over.Take("children"))
        AddChildren(base, std::move(*children));
    Merge(base, std::move(over));
}

// The definition that `key` (`template` or `base`) names, filled in with the arguments under `with`.
std::optional<Value> TakeOriginal(Value& user, std::string_view key, std::string_view folder, int depth) {
    const std::optional<Value> name = user.Take(key);
    if (!name || name->IsNull())
        return std::nullopt;
    if (depth > k_DeepestNesting)
        throw DataError(*name, fmt::format("'{}' is made of itself", name->AsText()));
    const Value& definition = Content::Get().Require(Content::FullName(folder, name->AsText()), name->Location);
    Value original = FillParameters(definition, user.Take("with").value_or(EmptyMapAt(*name)));
    // A template without a name takes the last part of its path: "props/lamp" gives "lamp".
    // Without a slash, npos + 1 is 0 and the whole is used.
    if (key == "template" && !original.Find("name"))
        original.Set("name", name->AsText().substr(name->AsText().rfind('/') + 1));
    return original;
}

Value Expand(Value object, int depth);

// An object's own keys, with its shorthands spelt out and its children expanded.
Value ExpandOwnKeys(Value object, int depth) {
    Value generated = EmptyMapAt(object);
    Value own = EmptyMapAt(object);
    for (auto& [key, value] : object.Entries()) {
        // A key left empty counts as not written, so it does not wipe out what the template has.
        if (value.IsNull())
            continue;
        if (const auto generator = Generators().find(key); generator != Generators().end()) {
            Value keys = generator->second(value);
            SetMissingLocations(keys, value.Location);
            Overlay(generated, Expand(std::move(keys), depth + 1));
            continue;
        }
        if (key == "children")
            for (Value& child : value.Items())
                child = Expand(std::move(child), depth + 1);
        // `Light:` with nothing after it becomes an empty map, since a null would replace the
        // fields that a template gives.
        if (key == "components")
            for (auto& [name, fields] : value.Entries())
                if (fields.IsNull())
                    fields = EmptyMapAt(fields);
        own.Set(key, std::move(value));
    }
    // Own keys go on last, so they win over generated ones wherever the shorthand stands.
    Overlay(generated, std::move(own));
    return generated;
}

void ApplyOverrides(Value& object, Value overrides, int depth) {
    for (auto& [path, changes] : overrides.Entries()) {
        // Looked up afresh for each path, as the change before may have moved or removed objects.
        const Place place = FindBelow(object, path, changes);
        std::vector<Value>& siblings = place.Siblings->Items();
        if (IsRemoval(changes))
            siblings.erase(siblings.begin() + (place.Object - siblings.data()));
        else
            Overlay(*place.Object, Expand(std::move(changes), depth + 1));
    }
}

Value Expand(Value object, int depth) {
    std::optional<Value> original = TakeOriginal(object, "template", "", depth);
    // Taken out before the own keys are expanded, and applied at the end, when its paths can reach
    // the template's objects and the added children alike.
    std::optional<Value> overrides = object.Take("overrides");
    Value result = ExpandOwnKeys(std::move(object), depth);
    if (original) {
        Value base = Expand(std::move(*original), depth + 1);
        Overlay(base, std::move(result));
        result = std::move(base);
    }
    if (overrides && !overrides->IsNull())
        ApplyOverrides(result, std::move(*overrides), depth);
    return result;
}

Value ExpandBase(Value definition, std::string_view folder, int depth) {
    std::optional<Value> original = TakeOriginal(definition, "base", folder, depth);
    if (!original)
        return definition;
    Value base = ExpandBase(std::move(*original), folder, depth + 1);
    Merge(base, std::move(definition));
    return base;
}

} // namespace

std::vector<Value> ExpandScene(const Value& scene) {
    Value filled = FillParameters(scene);
    for (const auto& [key, value] : filled.Entries())
        if (key != "objects")
            throw DataError(value, fmt::format("unknown key '{}' in a scene; expected objects or params", key));
    std::vector<Value> objects = filled.At("objects").Items();
    for (Value& object : objects)
        object = Expand(std::move(object), 0);
    return objects;
}

Value ExpandObject(const Value& object) {
    return Expand(FillParameters(object), 0);
}

Value ExpandAsset(Value definition, std::string_view folder) {
    return ExpandBase(std::move(definition), folder, 0);
}

bool RegisterObjectKey(std::string key, ObjectGenerator generator) {
    // Without this check emplace would silently keep the first generator.
    if (Generators().contains(key))
        throw std::logic_error("two generators are registered for the object key " + key);
    Generators().emplace(std::move(key), std::move(generator));
    return true;
}

ObjectGenerator ComponentShorthand(std::string component, std::string mainField) {
    return [component = std::move(component), mainField = std::move(mainField)](const Value& description) {
        // For "ModelRenderer" and "model", the text `chair` becomes {components: {ModelRenderer:
        // {model: chair}}}. A removal passes whole, so that it removes the component and does not
        // become its main field.
        const bool isWhole = description.IsMap() || IsRemoval(description);
        Value fields = isWhole ? description : Value::Map({{mainField, description}});
        return Value::Map({{"components", Value::Map({{component, std::move(fields)}})}});
    };
}

} // namespace Engine
