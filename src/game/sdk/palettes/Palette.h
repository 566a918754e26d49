#pragma once

#include "engine/data/OrderedMap.h"
#include "game/Game.h"

namespace Tovak {

// Gives labels to properties of shared materials, so that palettes need not know the materials.
class PaletteSettings : public Asset {
public:
    struct MaterialConfig {
        std::string Label;
        Ref<Engine::Material> Material;
        std::string ShaderFieldName;

        void Describe(Fields& fields);
    };

    std::vector<MaterialConfig> colorConfig;
    std::vector<MaterialConfig> textureConfig;
    std::vector<MaterialConfig> floatConfig;
    std::vector<MaterialConfig> uvConfig;

    void Describe(Fields& fields) override;
};

// One look for the labelled properties and the air of a scene. In content each table is a map by label.
//
// Meshes are drawn in their vertex colours, with no textures, so a texture entry sets only its property's tiling and
// offset, as one vector. The sky is drawn in the tint of its material, and without one in the fog's colour.
class Palette : public Asset {
public:
    struct Tiling {
        Vec2 Scale{1};
        Vec2 Offset;

        void Describe(Fields& fields);
    };

    OrderedMap<std::string, Color> ColorConfigs;
    OrderedMap<std::string, Tiling> TextureConfigs;
    OrderedMap<std::string, float> FloatConfigs;
    OrderedMap<std::string, Vec2> UVConfigs;
    Ref<Engine::Material> SkyBoxMaterial;
    Color FogColor;
    Color AmbientLightColor;

    void Describe(Fields& fields) override;

    // A colour that is not applied, for other code to look up; null when there is none.
    const Color* GetCustomSettingFor(std::string_view label) const { return m_CustomSettings.Find(label); }

private:
    OrderedMap<std::string, Color> m_CustomSettings;
};

namespace PaletteUtil {

using Labels = OrderedMap<std::string, PaletteSettings::MaterialConfig>;

// Of two entries with one label, the later counts.
void LoadDictiononaryFromSettings(const PaletteSettings& settings, Labels& labels);

// Changes the shared materials and the scene's Environment. Unknown labels are passed over.
void ApplyPalette(const Palette& palette, const Labels& labels);

} // namespace PaletteUtil

} // namespace Tovak
