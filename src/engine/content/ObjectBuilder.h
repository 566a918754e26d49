#pragma once

#include "engine/content/Codec.h"

namespace Engine {

// The never-woken original of a template, to hand to Instantiate. Fields get it from "template:NAME".
Ref<GameObject> LoadTemplate(std::string_view name, Platform::SourceLocation usedAt = {});

// Builds one object from a description in the content language and wakes it. Throws a DataError.
Ref<GameObject> Spawn(const Value& description, Ref<GameObject> parent = {});

// Builds trees of objects, from descriptions or as copies. Nothing wakes until the whole tree is filled in.
class ObjectBuilder {
public:
    // A holder with the scene's top-level objects in it, still asleep.
    static std::unique_ptr<GameObject> BuildScene(const Value& scene);
    static GameObject& BuildObject(const Value& description, GameObject* parent);
    static GameObject& BuildTemplate(std::string_view name, Platform::SourceLocation usedAt);
    static Tracked& Clone(const GameObject& root, const Tracked& wanted, GameObject* parent);

private:
    static constexpr const char* k_DefaultName = "Object";

    struct Unfilled {
        Component* Target;
        Value Fields;
    };

    void Create(Value description, GameObject& object);
    void CreateComponent(const std::string& key, Value fields, GameObject& object);
    void Copy(const GameObject& original, GameObject& copy);
    void Fill(CodecContext::Purpose purpose);

    std::vector<Unfilled> m_Unfilled;
    std::unordered_map<std::uint64_t, Tracked*> m_Copies;
};

} // namespace Engine
