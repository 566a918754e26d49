/*
 * Builds the whole header in memory, one enumeration for each binding in the order given, and then
 * writes it to the destination folder in one step.
 */
#include "game/sdk/config/CodeGenerator.h"

#include "engine/data/Strings.h"
#include "platform/Files.h"

namespace Tovak {

void CodeGenerator::GenerateBindings(std::string_view fileName, const std::vector<Binding>& bindings) const {
    std::string text = "#pragma once\n\n#include \"game/Game.h\"\n\nnamespace Tovak::Bindings {\n\n";
    // Currency with the value Coin becomes NAMED_ENUM(Currency, Coin);
    for (const Binding& binding : bindings)
        text += fmt::format("NAMED_ENUM({}, {});\n\n", binding.Name, Strings::Join(binding.Values, ", "));
    text += "} // namespace Tovak::Bindings\n";
    Platform::WriteFileAtomically(DestinationFolder / fmt::format("{}.h", fileName), text);
}

} // namespace Tovak
