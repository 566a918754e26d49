#pragma once

#include "engine/core/Configurable.h"

#include <string>

namespace Engine {

// Shared data that is loaded once, by name, and lives as long as the world: a model, a sound, a table of tuning.
// A field `Ref<SomeAsset>` is filled from the asset's name, or from a map that defines one on the spot.
//
// A subclass may declare
//     static constexpr std::string_view k_Folder = "models/";        what its names are relative to
//     static std::optional<Value> FromShorthand(std::string_view);   a definition spelt as a name, like "emoji:X"
class Asset : public Configurable {
public:
    static constexpr std::string_view k_Folder = "";

    // The name it was loaded by, and the last word of that.
    const std::string& AssetPath() const { return m_Path; }
    std::string Name() const { return m_Path.substr(m_Path.rfind('/') + 1); }

protected:
    // The fields are filled in. An exception from here is reported as a fault of the content.
    virtual void OnLoaded() {}

private:
    friend class Content;

    std::string m_Path;
};

} // namespace Engine
