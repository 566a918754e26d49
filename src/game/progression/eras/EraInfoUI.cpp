/*
 * Paints one era's row on the map, its new-item icons and the dotted line that leads on to the
 * next row. SetData fills a row from the era's config and picks one of three backgrounds, which
 * ShowCurrent and ShowCompleted can change later without repainting the rest. The scale methods
 * all work on the row's own object, so ResetScale has to stop them before it sets the size.
 */
#include "game/progression/eras/EraInfoUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTween.h"
#include "game/progression/eras/SagaMapV2EraConfigsSO.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(EraInfoNewIconUI);
REGISTER_CLASS(EraInfoUI);
REGISTER_CLASS(DottedLineUI);

namespace {

constexpr float k_ActiveScale = 1.1f;
constexpr float k_HighlightSeconds = 0.2f;
constexpr float k_ResizeSeconds = 0.4f;
constexpr float k_PathSeconds = 0.75f;

} // namespace

void EraInfoNewIconUI::Describe(Fields& fields) {
    fields.Required("IconPlaceholder", IconPlaceholder);
}

void EraInfoUI::Describe(Fields& fields) {
    fields.Required("m_EraIconImage", m_EraIconImage);
    fields.Required("m_CoinImage", m_CoinImage);
    fields.Required("m_EraNameTM", m_EraNameTM);
    fields.Required("m_EraYearTM", m_EraYearTM);
    fields.Required("m_IncomeTM", m_IncomeTM);
    fields.Required("m_EraYearTM_Header", m_EraYearTM_Header);
    fields.Required("m_LeftSideTransform", m_LeftSideTransform);
    fields.Required("m_RightSideTransform", m_RightSideTransform);
    fields.Required("m_CurrentBG", m_CurrentBG);
    fields.Required("m_CompletedBG", m_CompletedBG);
    fields.Required("m_LockedBG", m_LockedBG);
    fields("m_EraInfoNewIconUIs", m_EraInfoNewIconUIs);
}

// Odd rows move their right side to the end of the siblings and even rows their left, so the order
// alternates down the map.
void EraInfoUI::SetData(const EraData& eraData, const Setting& setting) {
    m_EraIconImage->SetSprite(eraData.EraIcon);
    // Coin levels count from 1 and eras from 0: the row with Index 0 asks for the coin of level 1.
    m_CoinImage->SetSprite(TovakSDK::Currency->GetCoinIconForLevel(setting.Index + 1));
    m_EraNameTM->SetKey(eraData.EraName);
    m_EraYearTM->SetText(eraData.EraYear);
    m_EraYearTM_Header->SetKey("YEAR");
    m_IncomeTM->SetText(
        Format("{0} x{1}", TovakSDK::Localization->GetText("INCOME"), eraData.EraDisplayIncomeMultiplier));
    (setting.Index % 2 == 1 ? m_RightSideTransform : m_LeftSideTransform)->SetAsLastSibling();
    // IsCurrent is tested first and wins over IsCompleted; a row with neither counts as locked.
    ShowBackground(setting.IsCurrent ? m_CurrentBG : setting.IsCompleted ? m_CompletedBG : m_LockedBG);

    // With 2 icons and 4 slots the last 2 slots are hidden; icons beyond the last slot are not
    // shown.
    for (std::size_t slot = 0; slot < m_EraInfoNewIconUIs.size(); ++slot) {
        const bool isUsed = slot < eraData.EraNewItemIcons.size();
        m_EraInfoNewIconUIs[slot]->Object().SetActive(isUsed);
        if (isUsed)
            m_EraInfoNewIconUIs[slot]->IconPlaceholder->SetSprite(eraData.EraNewItemIcons[slot]);
    }
}

void EraInfoUI::ShowBackground(Ref<GameObject> shown) {
    for (const Ref<GameObject>& background : {m_CurrentBG, m_CompletedBG, m_LockedBG})
        background->SetActive(background == shown);
}

// Ends at 1.0 whatever the size before, so a row that MarkActive left at 1.1 is back at the usual
// size after 0.4 seconds.
void EraInfoUI::Highlight() {
    TweenSequence(Object())
        .Append(Tween::Scale(Object(), k_ActiveScale, k_HighlightSeconds))
        .Append(Tween::Scale(Object(), 1.0f, k_HighlightSeconds));
}

void EraInfoUI::MarkActive() {
    Tween::Scale(Object(), k_ActiveScale, k_ResizeSeconds).Ease(Ease::OutBack);
}

void EraInfoUI::MarkInactive() {
    Tween::Scale(Object(), 1.0f, k_ResizeSeconds);
}

void EraInfoUI::ResetScale() {
    // A tween still running would write its own scale over the one set here.
    Tween::Kill(Object());
    Object().SetLocalScale(Vec3(1));
}

Ref<GameObject> EraInfoUI::IconTransform() const {
    return m_EraIconImage->Object();
}

void DottedLineUI::Describe(Fields& fields) {
    fields.Required("m_DottedLineFill", m_DottedLineFill);
}

void DottedLineUI::SetFilled(bool isFilled) {
    m_DottedLineFill->SetFillAmount(isFilled ? 1 : 0);
}

void DottedLineUI::Animate(Action onComplete) {
    UiTween::Fill(m_DottedLineFill, 1, k_PathSeconds).OnComplete(std::move(onComplete));
}

} // namespace Tovak
