/*
 * Shows what a mission chest holds and keeps the callbacks that open it until the button is
 * pressed, the game loses focus or it quits. Both ways of showing go through Offer, which fills in
 * the labels and queues the callback; the panel then appears at once or after the chest's hop.
 */
#include "game/cards/gacha/chest/GachaChestInfoPopupUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaRewardManager.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(GachaChestInfoPopupUI);

namespace {

constexpr Vec3 k_HopTop{0, 100, 0};
constexpr float k_HopSeconds = 0.5f;
constexpr float k_DropSeconds = 0.4f;

} // namespace

void GachaChestInfoPopupUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_PotionInfoTM", m_PotionInfoTM);
    fields.Required("m_CoinsInfoTM", m_CoinsInfoTM);
    fields.Required("m_CoinsPicture", m_CoinsPicture);
    fields.Required("m_MissionChestImg", m_MissionChestImg);
    fields.Method("HandleOpenBtnClick", [this] { HandleOpenBtnClick(); });
}

void GachaChestInfoPopupUI::ShowWithEffect(Ref<GameObject> from, Action onOpen) {
    Offer(std::move(onOpen));
    m_MissionChestImg->SetPosition(from->Position());
    m_MissionChestImg->SetActive(true);
    TweenSequence(this)
        .Append(Tween::LocalMove(m_MissionChestImg, k_HopTop, k_HopSeconds).Ease(Ease::OutBack))
        .Append(Tween::LocalMove(m_MissionChestImg, Vec3(0), k_DropSeconds).Ease(Ease::InBack))
        .OnComplete(this, [this] { ShowPanel(); });
}

void GachaChestInfoPopupUI::Show(Action onOpen) {
    Offer(std::move(onOpen));
    ShowPanel();
}

void GachaChestInfoPopupUI::Offer(Action onOpen) {
    const auto [least, most] = GachaRewardManager::PotionRangeFor(GachaConstants::BASE_MISSION_CHEST_POTION_REWARD());
    m_PotionInfoTM->SetText(Format("{0}-{1}", least, most));
    m_CoinsInfoTM->SetText(LargeNumberCalculator::FormatNumber(GachaRewardManager::MissionChestCoins()));
    m_CoinsPicture->SetSprite(TovakSDK::Currency->GetCoinPicturesForLevel().Heap);
    // Added to the list, not put in place of what is there: two chests offered before a press
    // leave two callbacks, and one press runs both.
    m_OnOpen.push_back(std::move(onOpen));
    // A hop left over from an earlier offer must stop here, or its completion would show the panel
    // in the middle of the new hop.
    Tween::Kill(this);
    m_Canvas->SetEnabled(true);
}

void GachaChestInfoPopupUI::ShowPanel() {
    m_MissionChestImg->SetActive(false);
    m_Panel->SetActive(true);
}

// Leaves m_OnOpen alone, so chests hidden this way still open at the next press or loss of focus.
void GachaChestInfoPopupUI::Hide() {
    Tween::Kill(this);
    m_Canvas->SetEnabled(false);
    m_Panel->SetActive(false);
}

bool GachaChestInfoPopupUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

void GachaChestInfoPopupUI::HandleOpenBtnClick() {
    Hide();
    // The list is emptied before the first callback runs, so a callback that offers another chest
    // adds to a fresh list and does not disturb this loop.
    for (const Action& open : std::exchange(m_OnOpen, {}))
        open();
}

void GachaChestInfoPopupUI::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        HandleOpenBtnClick();
}

} // namespace Tovak
