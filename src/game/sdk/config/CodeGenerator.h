#pragma once

#include "game/Game.h"

#include <filesystem>

namespace Tovak {

// Authoring: turns the name lists of module configurations into enumerations like those of Bindings.h.
struct CodeGenerator {
    struct Binding {
        std::string Name;
        std::vector<std::string> Values;
    };

    std::filesystem::path DestinationFolder;

    // Writes the header `fileName`.h.
    void GenerateBindings(std::string_view fileName, const std::vector<Binding>& bindings) const;
};

} // namespace Tovak
