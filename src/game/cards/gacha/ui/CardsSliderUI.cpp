/*
 * Draws a fragment count as a bar with text, either at once or by counting up. Configure and
 * ProgressTo both paint through ShowCount, and HandleUI then reads the fill back from the image to
 * choose the picture. It must therefore run after the count is painted.
 */
#include "game/cards/gacha/ui/CardsSliderUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/support/Helper.h"

namespace Tovak {

REGISTER_CLASS(CardsSliderUI);

namespace {

// The time is the same for any distance, so larger gains count faster.
constexpr float k_CountSeconds = 0.5f;

} // namespace

void CardsSliderUI::Describe(Fields& fields) {
    fields.Required("m_FillImage", m_FillImage);
    fields.Required("m_ProgressGO", m_ProgressGO);
    fields.Required("m_ProgressTM", m_ProgressTM);
    fields.Required("m_CardsImageGO", m_CardsImageGO);
    // Not required, unlike the others, which is why HandleUI tests it before use.
    fields("m_UpgradeAvailableUI", m_UpgradeAvailableUI);
}

void CardsSliderUI::Configure(const SliderConfig& config) {
    // The view is pooled, and may still be counting for another card.
    m_Counting.Complete();
    m_SliderConfig = config;
    ShowCount(config.CardsAvailable, config.TotalCardsForLevel);
    m_ProgressGO->SetActive(true);
    HandleUI();
}

void CardsSliderUI::ProgressTo(const SliderConfig& config, Action onCompletion) {
    // Stores the new numbers but keeps the old ones for the animation. From 8 of 10 to 12 of 20,
    // the bar counts 8 to 12 over 10.
    const SliderConfig shown = std::exchange(m_SliderConfig, config);
    m_Counting = Tween::Count(this, shown.CardsAvailable, config.CardsAvailable, k_CountSeconds,
                              [this, shown](int count) { ShowCount(count, shown.TotalCardsForLevel); });
    m_Counting.OnComplete(this, [this, onCompletion = std::move(onCompletion)] {
        // The picture changes only once the count has ended, and before the caller's action runs.
        HandleUI();
        onCompletion();
    });
}

void CardsSliderUI::HandleUI() {
    const bool isFull = m_FillImage->FillAmount() >= 1;
    m_CardsImageGO->SetActive(!isFull);
    if (m_UpgradeAvailableUI)
        m_UpgradeAvailableUI->SetActive(isFull);
}

void CardsSliderUI::ShowCount(int count, int total) {
    // A total of 0 gives an empty bar instead of a division by zero, so such a card does not show
    // as full.
    m_FillImage->SetFillAmount(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0);
    m_ProgressTM->SetText(Helper::ProgressCounter(count, total));
}

} // namespace Tovak
