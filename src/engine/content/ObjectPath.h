#pragma once

#include "engine/content/Codec.h"

namespace Engine {

// Follows the references that content writes; docs/content.md lists their forms. Throws a DataError at the reference.
class ObjectPath {
public:
    // The object, or its first component, that passes the test.
    static Tracked& Resolve(const Value& reference, const GameObject* origin, const std::type_info& type,
                            Decoding::TypeTest test);

    static GameObject& FindObject(std::string_view path, const GameObject* origin, const Value& reference);

private:
    static GameObject* Step(GameObject& from, std::string_view name, bool isExact, const Value& reference);
    static GameObject* FindNearest(GameObject& origin, std::string_view name, const Value& reference);
    static GameObject* FindShallowest(std::vector<GameObject*> level, std::string_view name, const GameObject* skipped,
                                      const Value& reference);
};

} // namespace Engine
