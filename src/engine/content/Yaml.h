#pragma once

#include "platform/Value.h"

namespace Engine {

// Parses one YAML document, anchors and `<<` merges included. Every value remembers its file and line.
// Malformed text and repeated keys throw a DataError.
Platform::Value ParseYaml(std::string_view text, std::string_view fileName);

} // namespace Engine
