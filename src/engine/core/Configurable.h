#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Fields;

// Something that content can create by class name and fill in: a component, an asset, or an entry of a polymorphic
// list.
class Configurable : public Tracked {
public:
    // Lists the fields that content sets and cloning copies. A subclass calls its base's first.
    virtual void Describe(Fields&) {}
};

// The classes that content can name.
namespace Classes {

using Factory = std::unique_ptr<Configurable> (*)();

template <class T>
std::unique_ptr<Configurable> Make() {
    return std::make_unique<T>();
}

bool Register(std::string_view name, const std::type_info& type, Factory factory);

// Null, or empty, for a class that is not registered.
Factory Find(std::string_view name);
Factory Find(const std::type_info& type);
std::string_view NameOf(const std::type_info& type);

std::vector<std::string_view> AllNames();

} // namespace Classes

} // namespace Engine

#define ENGINE_JOIN_EXPANDED(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)

// Lets content name a class. Stands in the class's source file.
#define REGISTER_CLASS(Class)                                                                                          \
    [[maybe_unused]] static const bool ENGINE_JOIN(k_IsRegistered, __LINE__) =                                         \
        ::Engine::Classes::Register(#Class, typeid(Class), &::Engine::Classes::Make<Class>)
