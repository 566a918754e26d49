/*
 * Fills the welcome-back popup and pays out its one claim. Show turns the reward into a single and
 * a doubled amount and keeps both in fields, which the plain button and the video button later
 * hand to Claim. Claim clears the two fields, pays through GiveRewards if the amount is not zero,
 * and hides the popup. Quitting with the popup open takes a shorter way and credits the single
 * amount straight to the wallet. The fields thus act as the record of what is still owed: zero
 * means that it has been settled.
 */
#include "game/progression/offline/OfflineRewardsUIManager.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultHelper.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/ads/RVButton.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/MenuBar.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(OfflineRewardsUIManager);

using LargeNumberCalculator::FormatNumber;
using VaultHelper::Gold;

namespace {

// Applied after the card factor, so a reward of 100 with a factor of 1.5 is offered as 150, or 300
// for the video.
constexpr double k_VideoMultiplier = 2;

std::string WithUnit(std::string_view patternKey, int count) {
    return TovakSDK::Localization->GetTextFormat(patternKey, count);
}

} // namespace

void OfflineRewardsUIManager::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_EarningsCountText", m_EarningsCountText);
    fields.Required("m_RewardTransform", m_RewardTransform);
    fields.Required("m_Fill", m_Fill);
    fields.Required("m_TimeAwayText", m_TimeAwayText);
    fields.Required("m_RVButton", m_RVButton);
    fields.Required("m_2xRewardText", m_2xRewardText);
    // The two badges may be missing from content, which is why SetBoostBadge tests for null; the
    // other references are used without a test.
    fields("m_OfflineBoostBadge", m_OfflineBoostBadge);
    fields("m_OfflineTimeBoostBadge", m_OfflineTimeBoostBadge);
    fields.Required("m_OfflineBoostUpsellUIBtn", m_OfflineBoostUpsellUIBtn);
    fields.Method("Btn_NoThanks", [this] { Btn_NoThanks(); });
}

// Has to run before any claim, since GiveRewards calls m_OnClaim without testing it.
void OfflineRewardsUIManager::Initialize(Action onClaim) {
    m_OnClaim = std::move(onClaim);
    m_RVButton->AddOnRVRewardedListener({this, &OfflineRewardsUIManager::OnRVRewarded});
    m_OfflineBoostUpsellUIBtn->OnClick.Connect(this, [] { TovakSDK::IAP->UI()->Show(0); });
}

// Parts that are zero are left out of the time away. With the patterns as they stand, 1 hour and 5
// minutes against a cap of 150 gives "1h5m/2h 30min". The cap turns gold when the layover bonus is
// above zero.
void OfflineRewardsUIManager::SetupProgressBar(int minutes, int hours, int maxCapMinutes, float progress,
                                               int layoverBonusMinutes) const {
    const bool isExtended = layoverBonusMinutes > 0;
    const std::string away =
        (hours > 0 ? WithUnit("{0}h", hours) : "") + (minutes > 0 ? WithUnit("{0}m", minutes) : "");
    // Whole hours by integer division, with the remainder added below: 150 gives 2 and 30, while
    // 120 gives 2 and no minutes part.
    std::string cap = WithUnit("{0}h", maxCapMinutes / 60);
    if (maxCapMinutes % 60 > 0)
        cap += " " + WithUnit("{0}min", maxCapMinutes % 60);

    m_Fill->SetFillAmount(progress);
    m_TimeAwayText->SetText(away + "/" + (isExtended ? Gold(cap) : cap));
    SetBoostBadge(m_OfflineTimeBoostBadge, isExtended, VaultItem::Common_OfflineEarningsTime,
                  "+" + WithUnit("{0}min", layoverBonusMinutes));
}

// A second call while the popup is open replaces the amounts instead of adding to them.
void OfflineRewardsUIManager::Show(double reward) {
    SetupReward(reward);
    // The popup shows even when the shop's state cannot be read; the button then stays as it was.
    try {
        const Ref<MenuBar> bar = MenuBar::Current();
        // Without a menu bar the test stops at the null reference, and the button is hidden.
        m_OfflineBoostUpsellUIBtn->Object().SetActive(bar && bar->IsMenuBarItemUnlocked(MenuBarItem::SHOP));
    } catch (const std::exception& error) {
        Log::Error("Error checking MenuBar for Offline Boost Upsell UI: {0}", error.what());
    }
    SetShown(true);
}

// OnApplicationQuit reads the canvas's enabled state to learn whether an offer is open, so showing
// and hiding should keep going through here.
void OfflineRewardsUIManager::SetShown(bool isShown) const {
    m_Canvas->SetEnabled(isShown);
    m_Canvas->Object().SetActive(isShown);
}

void OfflineRewardsUIManager::SetupReward(double reward) {
    // The factor goes into the stored amounts and not just into the text, so the claim pays what
    // the label shows. A factor of 1 leaves the reward as it is and keeps the badge hidden.
    const float cardFactor = VaultManager::MultiplierOf(VaultItem::Common_OfflineIncome);
    const bool isRaised = cardFactor > 1;
    m_RewardCount = reward * cardFactor;
    m_MultipliedRewardCount = m_RewardCount * k_VideoMultiplier;

    // The sprite index is one above the level number: level 1 uses sprite 2.
    const std::string coin = Format("<sprite={0}>", TovakSDK::GameLevel->CurrentLevelNumber() + 1);
    const std::string amount = FormatNumber(m_RewardCount);
    m_EarningsCountText->SetText(coin + (isRaised ? Gold(amount) : amount));
    if (const Ref<Image> picture = m_RewardTransform->GetComponent<Image>())
        picture->SetSprite(TovakSDK::Currency->GetCoinPicturesForLevel().Takings);
    m_2xRewardText->SetText(coin + FormatNumber(m_MultipliedRewardCount));
    SetBoostBadge(m_OfflineBoostBadge, isRaised, VaultItem::Common_OfflineIncome, Format("x{0:0.##}", cardFactor));
}

void OfflineRewardsUIManager::SetBoostBadge(Ref<GameObject> badge, bool boosted, VaultItem card,
                                            const std::string& valueText) {
    if (!badge)
        return;
    badge->SetActive(boosted);
    if (boosted)
        badge->GetComponentInChildren<Label>()->SetText(VaultHelper::VaultSpriteTag(card) + valueText);
}

// Both amounts go with the claim, as a video's reward can still arrive after the plain one was taken.
void OfflineRewardsUIManager::Claim(double value) {
    // Cleared before paying; `value` is a copy and keeps its amount. A second claim then arrives
    // with 0, skips GiveRewards and so does not run m_OnClaim again, but still hides the popup.
    m_RewardCount = m_MultipliedRewardCount = 0;
    if (value != 0)
        GiveRewards(value);
    Hide();
}

void OfflineRewardsUIManager::OnApplicationQuit() {
    // A claim that was already taken has left zero here, so quitting does not pay it again.
    if (!m_Canvas->IsEnabled() || m_RewardCount <= 0)
        return;
    // Credited directly, without the flying coins, m_OnClaim or the Claimed event. The exchange
    // reads and clears the amount in one step.
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, std::exchange(m_RewardCount, 0));
    m_MultipliedRewardCount = 0;
    Hide();
}

// Takes the amount as a parameter because Claim has already zeroed the fields by this point.
void OfflineRewardsUIManager::GiveRewards(double value) const {
    m_OnClaim();
    TovakSDK::UIMenu->FlyToTopPanel(
        Bindings::Currency::Coin, m_RewardTransform, CollectionData::InTenths(value),
        {this, [] { TovakSDK::Events->TriggerEvent(TovakEvent::OfflineRewards::Claimed); }});
}

} // namespace Tovak
