#pragma once

#include "engine/content/Codec.h"

#include <functional>

namespace Engine {

// Turns what an author wrote into plain descriptions: parameters filled in, templates and shorthands spelt out, and
// overrides applied. docs/content.md describes the language.

// A scene's top-level objects, and one object.
std::vector<Value> ExpandScene(const Value& scene);
Value ExpandObject(const Value& object);

// An asset's definition with its `base` laid underneath. Its own parameters are already filled in.
Value ExpandAsset(Value definition, std::string_view folder);

// Lets objects in content have a key of their own. The generator gets that key's value and answers with object keys
// (`components`, `children` and so on), which the object's own keys are then laid over.
using ObjectGenerator = std::function<Value(const Value& description)>;
bool RegisterObjectKey(std::string key, ObjectGenerator generator);

// The usual generator: a map is the component's fields, and anything else is its main field.
ObjectGenerator ComponentShorthand(std::string component, std::string mainField);

} // namespace Engine

// REGISTER_OBJECT_KEY("model", ComponentShorthand("ModelRenderer", "model"));
#define REGISTER_OBJECT_KEY(key, ...)                                                                                  \
    [[maybe_unused]] static const bool ENGINE_JOIN(k_IsKeyRegistered, __LINE__) =                                      \
        ::Engine::RegisterObjectKey(key, __VA_ARGS__)
