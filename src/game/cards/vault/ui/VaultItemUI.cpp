/*
 * Draws a vault card and the bar of its fragments. Configure shows the card with level, bar and a
 * working button; ConfigureForReveal shows it with its rarity in their place. Both end in Paint,
 * which stores the data that the click handler later reads. The views are pooled, so each painting
 * must set every part again and not count on what the last card left behind.
 */
#include "game/cards/vault/ui/VaultItemUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "game/cards/vault/data/VaultItemSO.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/Helper.h"

namespace Tovak {

REGISTER_CLASS(VaultItemSliderUI);
REGISTER_CLASS(VaultItemUI);

namespace {

constexpr float k_FillSeconds = 0.5f;

} // namespace

void VaultItemSliderUI::Describe(Fields& fields) {
    fields.Required("m_FillImage", m_FillImage);
    fields.Required("m_ProgressText", m_ProgressText);
    fields.Required("m_CompleteBadge", m_CompleteBadge);
}

void VaultItemSliderUI::Configure(double current, int required) {
    // The view is pooled, and may still be filling for another card.
    Tween::Kill(m_FillImage);
    m_FillImage->SetFillAmount(ShowCount(current, required));
}

void VaultItemSliderUI::ProgressTo(double current, int required) {
    // The text and the badge jump to the new count at once; only the bar takes k_FillSeconds to
    // catch up.
    UiTween::Fill(m_FillImage, ShowCount(current, required), k_FillSeconds).Ease(Ease::OutCubic);
}

float VaultItemSliderUI::ShowCount(double current, int required) {
    // Dividing as double keeps the fraction: 3 of 10 fills 0.3, and 12 of 10 is clamped to 1,
    // which lights the badge. A requirement of 0 avoids the division and gives an empty bar
    // without a badge.
    const float fill = required > 0 ? Clamp01(static_cast<float>(current / required)) : 0;
    m_ProgressText->SetText(Helper::ProgressCounter(ToInt(current), required));
    m_CompleteBadge->SetActive(fill >= 1);
    return fill;
}

void VaultItemUI::Describe(Fields& fields) {
    fields.Required("m_CardIcon", m_CardIcon);
    fields.Required("m_BackgroundImage", m_BackgroundImage);
    fields.Required("m_CardName", m_CardName);
    fields.Required("m_CardLevelContainer", m_CardLevelContainer);
    fields.Required("m_CardLevelBG", m_CardLevelBG);
    fields.Required("m_CardLevel", m_CardLevel);
    fields.Required("m_FragmentSlider", m_FragmentSlider);
    fields.Required("m_UpgradeReadyBadge", m_UpgradeReadyBadge);
    fields.Required("m_CardBadge", m_CardBadge);
    fields.Required("m_CardButton", m_CardButton);
    fields.Required("m_RarityText", m_RarityText);
}

void VaultItemUI::Awake() {
    // Connected once for the life of the view. The handler looks up the callback and the item at
    // the tap, so it serves whichever card was painted last.
    m_CardButton->OnClick.Connect(this, [this] { m_CurrentData.OnCardClicked(Item()); });
}

void VaultItemUI::Configure(Data data) {
    // Level and counts are read here, before the move in the last line empties data.
    m_CardLevel->SetText(TovakSDK::Localization->GetTextFormat("Lv.{0}", data.CardLevel));
    m_FragmentSlider->Configure(data.FragmentCount, data.FragmentsRequired);
    Paint(std::move(data), true);
}

void VaultItemUI::ConfigureForReveal(const VaultItemSO& itemSO) {
    m_RarityText->SetKey(VaultHelper::GetRarityName(itemSO.Rarity));
    // The level, the counts and the callback keep their defaults, as Paint hides or disables the
    // parts that would use them.
    Paint({.Item = itemSO.VaultItem, .Rarity = itemSO.Rarity, .CardName = itemSO.Name, .CardIcon = itemSO.Icon}, false);
}

void VaultItemUI::Paint(Data data, bool showsProgress) {
    // From here on only m_CurrentData may be read, since data has been moved from.
    m_CurrentData = std::move(data);
    const Color tint = VaultHelper::GetRarityColor(m_CurrentData.Rarity);
    m_BackgroundImage->SetColor(tint);
    m_CardLevelBG->SetColor(tint);
    m_CardName->SetKey(m_CurrentData.CardName);
    m_CardIcon->SetSprite(m_CurrentData.CardIcon);
    m_UpgradeReadyBadge->SetActive(m_CurrentData.ShowUpgradeReady);
    m_CardBadge->SetActive(!m_CurrentData.ShowUpgradeReady);

    // The flag switches four parts together: level, bar and button for a card with progress, the
    // rarity text for a bare one.
    m_CardLevelContainer->SetActive(showsProgress);
    m_FragmentSlider->Object().SetActive(showsProgress);
    m_RarityText->Object().SetActive(!showsProgress);
    m_CardButton->SetInteractable(showsProgress);
}

} // namespace Tovak
