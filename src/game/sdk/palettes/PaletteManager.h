#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/palettes/Palette.h"

namespace Tovak {

// Takes the level templates through a list of palettes, each with optional scenery of its own, and saves how far it
// has come. The railway towns have their own colours and do without it.
class PaletteManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view PayloadKey = "PaletteManager_Payload";
    static constexpr int k_NoOverride = -1;

    NESTED_NAMED_ENUM(PaletteWorld, DefaultLevels);

    // When set, ApplyPaletteFor shows this palette whatever has been saved.
    PaletteWorld OverridePaletteWorld = PaletteWorld::DefaultLevels;
    int OverridePaletteIndex = k_NoOverride;

    static int GetIncrementedIndex(int currentIndex, int maxLength) {
        return currentIndex + 1 < maxLength ? currentIndex + 1 : 0;
    }

    void Describe(Fields& fields) override;
    void Init() override;
    void PostInit() override;

    Ref<Palette> CurrentPalette() const { return m_CurrentPalette; }
    void ApplyPalette(Ref<Palette> palette);

    // Incrementing only counts, and moves on to the next palette every so often. Applying also switches the scenery.
    void IncrementPaletteFor(PaletteWorld world);
    void ApplyPaletteFor(PaletteWorld world);

    // Only the colours, of the palette with that number, counted from 1 and round and round.
    void ApplyPaletteBasedOnWorldNumber(PaletteWorld world, int worldNumber);

    const PaletteSettings::MaterialConfig& GetPaletteMaterialConfigForLabel(std::string_view label) const {
        return m_LabelToPaletteSettingsConfig.At(label);
    }

    // Authoring: takes the labels of other settings, and notes the chosen index in the preferences.
    void _InitPalette(Ref<PaletteSettings> paletteSettings);
    void _PickPalette() const;

private:
    struct PaletteData {
        Ref<GameObject> EnvironemntObject;
        Ref<Tovak::Palette> Palette;

        void Describe(Fields& fields);
    };
    struct PaletteConfig {
        int LoopEvery = 5;
        std::vector<PaletteData> PaletteDataSet;

        void Describe(Fields& fields);
        int Count() const { return static_cast<int>(PaletteDataSet.size()); }
        const PaletteData& At(int index) const { return PaletteDataSet.at(static_cast<std::size_t>(index)); }
    };
    struct WorldToPayloadConfig {
        int CurrentPaletteIndex = 0;
        int AppliedPaletteCount = 0;

        void Describe(Fields& fields);
    };
    struct Payload {
        OrderedMap<PaletteWorld, WorldToPayloadConfig> WorldToPayloadConfigDict;

        void Describe(Fields& fields);
    };

    void OnAfterSwitchScene();

    std::vector<int> m_WhitelistedSceneIndexes{1};
    Ref<PaletteSettings> m_PaletteSettings;
    OrderedMap<PaletteWorld, PaletteConfig> m_PaletteConfigs;
    int m_ChosenIndex = 0;

    Payload m_Payload;
    PaletteUtil::Labels m_LabelToPaletteSettingsConfig;
    Ref<Palette> m_CurrentPalette;
    Ref<GameObject> m_Scenery;
};

} // namespace Tovak
