#pragma once

#include <cstdint>

namespace Engine {

// The bits of `Component::Family` that the UI's classes set: a component is of each family whose class it is or
// derives from.
namespace UiFamily {
constexpr std::uint8_t Rect = 1;    // RectTransform
constexpr std::uint8_t Element = 2; // UiElement
constexpr std::uint8_t Canvas = 4;  // Canvas
constexpr std::uint8_t Graphic = 8; // Graphic
constexpr std::uint8_t Image = 16;  // Image
constexpr std::uint8_t Label = 32;  // Label
constexpr std::uint8_t Target = 64; // PointerTarget
} // namespace UiFamily

} // namespace Engine
