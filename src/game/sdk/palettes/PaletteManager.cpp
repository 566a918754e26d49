/*
 * Picks palettes from a configured list for each world and applies them through a table of labels.
 * The position in each list lives in the payload: IncrementPaletteFor moves and saves it, while
 * ApplyPaletteFor reads it and also swaps the scenery object, which OnAfterSwitchScene then shows
 * only in whitelisted scenes. Init has to come first, as it loads both the payload and the labels.
 */
#include "game/sdk/palettes/PaletteManager.h"

#include "engine/core/Scenes.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(PaletteManager);

void PaletteManager::PaletteData::Describe(Fields& fields) {
    fields("EnvironemntObject", EnvironemntObject);
    fields.Required("Palette", Palette);
}

void PaletteManager::PaletteConfig::Describe(Fields& fields) {
    fields("LoopEvery", LoopEvery);
    fields.Required("PaletteDataSet", PaletteDataSet);
    fields.Check(!PaletteDataSet.empty(), "PaletteDataSet", "at least one palette");
}

void PaletteManager::WorldToPayloadConfig::Describe(Fields& fields) {
    fields("CurrentPaletteIndex", CurrentPaletteIndex);
    fields("AppliedPaletteCount", AppliedPaletteCount);
}

void PaletteManager::Payload::Describe(Fields& fields) {
    fields("WorldToPayloadConfigDict", WorldToPayloadConfigDict);
}

void PaletteManager::Describe(Fields& fields) {
    fields("OverridePaletteWorld", OverridePaletteWorld);
    fields("OverridePaletteIndex", OverridePaletteIndex);
    fields("m_WhitelistedSceneIndexes", m_WhitelistedSceneIndexes);
    fields("m_PaletteSettings", m_PaletteSettings);
    fields("m_PaletteConfigs", m_PaletteConfigs);
    fields("currentPaletteIndex", m_ChosenIndex);
}

void PaletteManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PayloadKey);
    _InitPalette(m_PaletteSettings);
}

void PaletteManager::PostInit() {
    TovakSDK::ScreenManager->OnAfterSwitchScene.Connect(this, &PaletteManager::OnAfterSwitchScene);
}

// The table is cleared first so that no label of earlier settings lingers. Null settings leave it
// empty, and applying a palette then changes no material, only the environments.
void PaletteManager::_InitPalette(Ref<PaletteSettings> paletteSettings) {
    m_LabelToPaletteSettingsConfig.Clear();
    if (paletteSettings)
        PaletteUtil::LoadDictiononaryFromSettings(*paletteSettings, m_LabelToPaletteSettingsConfig);
}

void PaletteManager::_PickPalette() const {
    Helper::Preferences().SetInt(Constants::KEY_PALETTE_INDEX, m_ChosenIndex);
    Helper::Preferences().Save();
}

void PaletteManager::ApplyPalette(Ref<Palette> palette) {
    m_CurrentPalette = palette;
    PaletteUtil::ApplyPalette(*palette, m_LabelToPaletteSettingsConfig);
}

void PaletteManager::IncrementPaletteFor(PaletteWorld world) {
    const PaletteConfig& config = m_PaletteConfigs.At(world);
    WorldToPayloadConfig& position = m_Payload.WorldToPayloadConfigDict[world];
    // With LoopEvery at 5, four calls raise the count from 0 to 4, and the fifth moves to the next
    // index and puts the count back to 0. The index wraps at the end: with 3 palettes, 2 is
    // followed by 0.
    if (++position.AppliedPaletteCount >= config.LoopEvery)
        position = {GetIncrementedIndex(position.CurrentPaletteIndex, config.Count()), 0};
    TovakSDK::DB->SetPayload(PayloadKey, m_Payload);
}

void PaletteManager::ApplyPaletteFor(PaletteWorld world) {
    // The index is range-checked by At, so a saved position or an override beyond the end of the
    // list throws before any colour or scenery has changed.
    const PaletteData& data =
        OverridePaletteIndex == k_NoOverride
            ? m_PaletteConfigs.At(world).At(m_Payload.WorldToPayloadConfigDict.GetOr(world).CurrentPaletteIndex)
            : m_PaletteConfigs.At(OverridePaletteWorld).At(OverridePaletteIndex);
    ApplyPalette(data.Palette);

    const Ref<GameObject> previous = std::exchange(m_Scenery, data.EnvironemntObject);
    // Palettes may share one scenery object, so the old one is switched off only if it differs
    // from the new one.
    if (previous && previous != m_Scenery)
        previous->SetActive(false);
    if (m_Scenery)
        m_Scenery->SetActive(true);
}

void PaletteManager::ApplyPaletteBasedOnWorldNumber(PaletteWorld world, int worldNumber) {
    const PaletteConfig& config = m_PaletteConfigs.At(world);
    // With 3 palettes, number 4 gives (4 - 1) % 3 = 0, the first again. Numbers start at 1: here 0
    // would give -1, which At rejects by throwing. The current palette and the saved position stay
    // as they were.
    PaletteUtil::ApplyPalette(*config.At((worldNumber - 1) % config.Count()).Palette, m_LabelToPaletteSettingsConfig);
}

void PaletteManager::OnAfterSwitchScene() {
    if (m_Scenery && IsActiveAndEnabled())
        m_Scenery->SetActive(std::ranges::count(m_WhitelistedSceneIndexes, Scenes::Get().CurrentIndex()) > 0);
}

} // namespace Tovak
