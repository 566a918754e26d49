#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// The number formats behind ToText, where they are described.
std::string NumberText(std::int64_t number, std::string_view format);
std::string NumberText(float number, std::string_view format);
std::string NumberText(double number, std::string_view format);

} // namespace Engine
