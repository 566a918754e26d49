/*
 * Keeps two tables, from class name to factory and from C++ type to name. REGISTER_CLASS fills
 * them during static initialisation, and a lookup by type goes through the name. The names are
 * views, so their text has to live as long as the program.
 */
#include "engine/core/Configurable.h"

#include <map>
#include <string>
#include <typeindex>

namespace Engine::Classes {

namespace {

struct Registry {
    std::map<std::string_view, Factory> Factories;
    std::map<std::type_index, std::string_view> Names;
};

Registry& TheRegistry() {
    // Made on first use, because the static initialisers that register classes run in no fixed
    // order across source files.
    static Registry registry;
    return registry;
}

} // namespace

bool Register(std::string_view name, const std::type_info& type, Factory factory) {
    if (!TheRegistry().Factories.emplace(name, factory).second)
        throw std::logic_error("two classes are registered as " + std::string(name));
    TheRegistry().Names.emplace(type, name);
    return true;
}

Factory Find(std::string_view name) {
    const auto entry = TheRegistry().Factories.find(name);
    return entry == TheRegistry().Factories.end() ? nullptr : entry->second;
}

Factory Find(const std::type_info& type) {
    return Find(NameOf(type));
}

std::string_view NameOf(const std::type_info& type) {
    const auto entry = TheRegistry().Names.find(type);
    return entry == TheRegistry().Names.end() ? std::string_view() : entry->second;
}

std::vector<std::string_view> AllNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, factory] : TheRegistry().Factories)
        names.push_back(name);
    return names;
}

} // namespace Engine::Classes
