/*
 * Turns type information into readable names and logs the exception in flight.
 */
#include "engine/core/Guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; a null result falls back to the raw name.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching backwards from the first '<' ignores scopes inside template arguments:
    // "A::B<C::D>" gives "B<C::D>".
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void LogCurrentException(std::string_view what) {
    try {
        // Needs an exception being handled; without one, this rethrow terminates the program.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", what, error.what());
    } catch (...) {
        Log::Error("Unknown exception in {}", what);
    }
}

} // namespace Engine
