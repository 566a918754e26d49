/*
 * Connects palettes to shared materials through labels. LoadDictiononaryFromSettings flattens the
 * four lists of the settings into one label table; ApplyPalette looks each palette entry up there
 * to learn which material and shader field to write, then copies the fog, ambient and sky colours
 * into the environments it finds.
 */
#include "game/sdk/palettes/Palette.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"

namespace Tovak {

REGISTER_CLASS(PaletteSettings);
REGISTER_CLASS(Palette);

void PaletteSettings::MaterialConfig::Describe(Fields& fields) {
    fields.Required("Label", Label);
    fields.Required("Material", Material);
    fields.Required("ShaderFieldName", ShaderFieldName);
}

void PaletteSettings::Describe(Fields& fields) {
    fields("colorConfig", colorConfig);
    fields("textureConfig", textureConfig);
    fields("floatConfig", floatConfig);
    fields("uvConfig", uvConfig);
}

void Palette::Tiling::Describe(Fields& fields) {
    fields("Scale", Scale);
    fields("Offset", Offset);
}

void Palette::Describe(Fields& fields) {
    fields("ColorConfigs", ColorConfigs);
    fields("TextureConfigs", TextureConfigs);
    fields("FloatConfigs", FloatConfigs);
    fields("UVConfigs", UVConfigs);
    fields("SkyBoxMaterial", SkyBoxMaterial);
    fields("FogColor", FogColor);
    fields("AmbientLightColor", AmbientLightColor);
    fields("CustomSettings", m_CustomSettings);
}

// The four lists share one set of labels: one that stands in both colorConfig and uvConfig ends up
// with the uvConfig entry. Labels already in the table stay unless overwritten, so a caller that
// changes settings has to clear it first.
void PaletteUtil::LoadDictiononaryFromSettings(const PaletteSettings& settings, Labels& labels) {
    for (const auto* list : {&settings.colorConfig, &settings.textureConfig, &settings.floatConfig, &settings.uvConfig})
        for (const PaletteSettings::MaterialConfig& config : *list)
            labels.Set(config.Label, config);
}

void PaletteUtil::ApplyPalette(const Palette& palette, const Labels& labels) {
    // The setter follows from the palette's table, not from the settings list that held the label,
    // so a label must lead to a shader field of the fitting kind.
    const auto set = [&](const std::string& label, auto setter, const auto& value) {
        if (const PaletteSettings::MaterialConfig* config = labels.Find(label))
            std::invoke(setter, *config->Material, config->ShaderFieldName, value);
    };
    for (const auto& [label, color] : palette.ColorConfigs)
        set(label, &Material::SetColor, color);
    for (const auto& [label, tiling] : palette.TextureConfigs)
        set(label, &Material::SetVector, Vec4(tiling.Scale, tiling.Offset));
    for (const auto& [label, number] : palette.FloatConfigs)
        set(label, &Material::SetFloat, number);
    // A UV entry has no scale of its own, so 1 is used: an offset of (0.5, 0) is written as (1, 1,
    // 0.5, 0).
    for (const auto& [label, offset] : palette.UVConfigs)
        set(label, &Material::SetVector, Vec4(1, 1, offset));

    for (const Ref<Environment>& environment : Scenes::Get().FindAll<Environment>()) {
        environment->Haze = palette.FogColor;
        environment->Shade = palette.AmbientLightColor;
        // Without a sky material this stores nullopt, which also clears the colour that an earlier
        // palette left.
        environment->Sky =
            palette.SkyBoxMaterial ? palette.SkyBoxMaterial->FindColor(MaterialProperty::k_Tint) : std::nullopt;
    }
}

} // namespace Tovak
