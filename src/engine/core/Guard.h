#pragma once

#include "platform/Log.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

namespace Log = Platform::Log;

// "Tovak::TownManager" for that class's type information, and "TownManager".
std::string FullTypeName(const std::type_info& type);
std::string TypeName(const std::type_info& type);

// Logs the exception being handled as an error of `what`.
void LogCurrentException(std::string_view what);

// Runs `work`; an exception ends only that work and is logged.
template <class Work>
void Guarded(std::string_view what, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(what);
    }
}

} // namespace Engine
