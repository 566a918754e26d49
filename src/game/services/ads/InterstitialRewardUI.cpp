/*
 * Runs two independent sequences as frame-by-frame routines. StartCountdown drives its panel until
 * the time is out and then calls back. StartRewardRolling first draws a reward for the cards, then
 * moves the strip over a distance fixed at the start of the roll, and passes the centred card's
 * reward through m_SelectedRewardData to a timed pay-out. The draw has to come before the roll,
 * which only looks the result up in m_CardRewardMap. Countdown and roll keep a handle each, so a
 * restart replaces the running one.
 */
#include "game/services/ads/InterstitialRewardUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/hud/UIMenuManager.h"

#include <limits>

namespace Tovak {

REGISTER_CLASS(InterstitialRollingRewardUI);
REGISTER_CLASS(InterstitialRewardUI);

namespace {

// Waited both before and after the credit, so the panel closes 1.5 seconds after the strip stops.
constexpr double k_PayOutPauseSeconds = 0.75;
constexpr float k_LingeringDistance = 100;
constexpr float k_LingeringSpeedShare = 0.3f;
constexpr std::string_view k_CoinFormat = "{0:0.0}{1}";

// Without a town the base is 0, so coin cards are worth 0 and CollectCurrency pays nothing for
// them.
double CoinBase() {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    return town ? town->GetMaxZoneProductionValue() : 0;
}

} // namespace

void InterstitialRewardConfig::Describe(Fields& fields) {
    fields("RewardIcon", RewardIcon);
    fields("MinMaxReward", MinMaxReward);
}

void InterstitialRollingRewardUI::Describe(Fields& fields) {
    fields("m_RewardIcon", m_RewardIcon);
    fields("m_RewardText", m_RewardText);
}

void InterstitialRollingRewardUI::Setup(const InterstitialRewardConfig& rewardConfig,
                                        const InterstitialRewardData& rewardData) {
    // The coin icon comes from the currency manager, so a RewardIcon configured for coins is not
    // used. A missing icon or an empty text leaves the card as it was.
    const Ref<Sprite> icon = rewardData.RewardType == InterstitialRewardType::Coins
                                 ? TovakSDK::Currency->GetCoinIconForLevel()
                                 : rewardConfig.RewardIcon;
    if (m_RewardIcon && icon)
        m_RewardIcon->SetSprite(icon);
    if (m_RewardText && !rewardData.RewardString.empty())
        m_RewardText->SetText(rewardData.RewardString);
}

Ref<RectTransform> InterstitialRollingRewardUI::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void InterstitialRewardUI::Describe(Fields& fields) {
    fields("m_CountdownPanel", m_CountdownPanel);
    fields("m_CountdownFillImage", m_CountdownFillImage);
    fields("m_CountdownText", m_CountdownText);
    fields("m_RewardPanel", m_RewardPanel);
    fields("m_InterstitialRewardUIs", m_InterstitialRewardUIs);
    fields("m_RollingSpeed", m_RollingSpeed);
    fields("m_RollingDuration", m_RollingDuration);
    fields("m_RollingCurve", m_RollingCurve);
    fields("m_RewardCollectOriginTM", m_RewardCollectOriginTM);
    fields("m_MinimumSpeed", m_MinimumSpeed);
    fields("m_FinalApproachSpeed", m_FinalApproachSpeed);
    fields("m_SmoothStopDistance", m_SmoothStopDistance);
    fields("m_CountdownDuration", m_CountdownDuration);
    fields("m_ReverseCountdownFill", m_ReverseCountdownFill);
    fields("m_RewardConfigDict", m_RewardConfigDict);
    fields("m_ItemWidth", m_ItemWidth);
}

void InterstitialRewardUI::Awake() {
    if (m_CountdownPanel)
        m_CountdownPanel->SetActive(false);
    if (m_RewardPanel)
        m_RewardPanel->SetActive(false);
    // The same fill as the countdown's first frame, so the bar does not jump when the panel
    // appears.
    if (m_CountdownFillImage) {
        m_CountdownFillImage->SetFillMethod(FillMethod::LeftToRight);
        m_CountdownFillImage->SetFillAmount(m_ReverseCountdownFill ? 1 : 0);
    }
}

void InterstitialRewardUI::StartCountdown(Action onCountdownComplete) {
    m_OnCountdownComplete = std::move(onCountdownComplete);
    if (!m_CountdownPanel)
        return;
    m_CountdownPanel->SetActive(true);
    m_CountdownRoutine.Stop();
    m_CountdownRoutine = StartRoutine(CountdownRoutine());
}

Routine InterstitialRewardUI::CountdownRoutine() {
    for (double remaining = m_CountdownDuration;; remaining -= Time::Delta()) {
        if (remaining <= 0) {
            HideCountdown();
            // Called through a copy, because the callback may start another countdown, which
            // replaces m_OnCountdownComplete while it is still running.
            const Action done = m_OnCountdownComplete;
            done();
            co_return;
        }
        // Rounded up, so the text never shows 0s: with 2.4 of 3 seconds left it reads 3s, and the
        // bar stands at 0.8 when reversed or 0.2 when not.
        if (m_CountdownText)
            m_CountdownText->SetText(fmt::format("{0}s", CeilToInt(remaining)));
        if (m_CountdownFillImage) {
            const auto share = static_cast<float>(remaining / m_CountdownDuration);
            m_CountdownFillImage->SetFillAmount(m_ReverseCountdownFill ? share : 1 - share);
        }
        co_await NextFrame();
    }
}

void InterstitialRewardUI::HideCountdown() {
    m_CountdownRoutine.Stop();
    if (m_CountdownPanel)
        m_CountdownPanel->SetActive(false);
}

bool InterstitialRewardUI::IsCountdownShown() const {
    return m_CountdownPanel && m_CountdownPanel->IsActiveInHierarchy();
}

void InterstitialRewardUI::StartRewardRolling() {
    if (!m_RewardPanel)
        return;
    m_RewardPanel->SetActive(true);
    SetupInitialRewards();
    m_RollRoutine.Stop();
    m_RollRoutine = StartRoutine(RollRoutine());
}

void InterstitialRewardUI::SetupInitialRewards() {
    m_CardRewardMap.clear();
    // Each roll pays its own card or nothing, never the reward of an earlier roll.
    m_SelectedRewardData.reset();
    const std::vector<InterstitialRewardType> types = EnumValues<InterstitialRewardType>();
    for (const Ref<InterstitialRollingRewardUI>& card : m_InterstitialRewardUIs) {
        const InterstitialRewardType type = types.at(Random::Range(0, static_cast<int>(types.size())));
        const InterstitialRewardConfig* config = m_RewardConfigDict.Find(type);
        // A card whose type has no configuration keeps its old look and gets no entry in the map,
        // so stopping on it pays nothing.
        if (!config)
            continue;
        // Sorted here, so the two limits may be configured in either order.
        const auto [least, most] = std::minmax(config->MinMaxReward.x, config->MinMaxReward.y);
        const float factor = Random::Range(least, most);
        InterstitialRewardData reward{.RewardType = type};
        if (type == InterstitialRewardType::Coins) {
            reward.RewardAmount = CoinBase() * factor;
            reward.RewardString = LargeNumberCalculator::FormatNumber(reward.RewardAmount, k_CoinFormat);
        } else {
            // Gems are whole and rounded down: limits of 3 and 5 with a factor of 4.7 give 4. The
            // text is made from the truncated amount, so the card shows what is paid.
            reward.RewardAmount = std::trunc(factor);
            reward.RewardString = std::to_string(static_cast<long long>(reward.RewardAmount));
        }
        m_CardRewardMap.insert_or_assign(card.Get(), reward);
        card->Setup(*config, reward);
    }
}

Routine InterstitialRewardUI::RollRoutine() {
    if (m_InterstitialRewardUIs.empty())
        co_return;
    // The last card's own travel ends four pitches left of the middle, wraps aside, so cards laid
    // one pitch apart stop with one of them centred. Five cards from 0 to 400 with a pitch of 100
    // travel 800, and the fourth wins: 300 - 800 + one wrap of 500 = 0. Chance lies in what the
    // cards carry, not in where the strip stops. Positions are not reset between rolls, so the
    // next distance is measured from where the last card stands then.
    const float total = m_InterstitialRewardUIs.back()->GetRectTransform()->AnchoredPosition().x + 4 * m_ItemWidth;
    const double start = Time::Now();
    for (float travelled = 0; travelled < total;) {
        const auto elapsed = static_cast<float>(Time::Now() - start);
        const float curve = 1 - Eased(m_RollingCurve, std::min(elapsed / m_RollingDuration, 1.0f));
        const float remaining = total - travelled;
        // The two inversions of the curve cancel out: during m_RollingDuration the speed climbs
        // along the easing to m_RollingSpeed. After that it depends on the distance left. With the
        // default values it is 150 from 100 units out or more, and 10 + 0.5 * 140 = 80 at 50
        // units.
        const float speed = elapsed < m_RollingDuration
                                ? (1 - curve) * m_RollingSpeed
                                : m_MinimumSpeed + std::clamp(remaining / k_LingeringDistance, 0.0f, 1.0f) *
                                                       (m_RollingSpeed * k_LingeringSpeedShare - m_MinimumSpeed);
        // Within the last stretch the speed is blended down towards m_FinalApproachSpeed. With the
        // defaults and 25 units left, 45 becomes 5 + 0.5 * 40 = 25 units a second. The final speed
        // must stay above zero, or the strip would creep and the loop might not end.
        float step =
            remaining < m_SmoothStopDistance
                ? Time::Delta() * (m_FinalApproachSpeed + std::clamp(remaining / m_SmoothStopDistance, 0.0f, 1.0f) *
                                                              (speed - m_FinalApproachSpeed))
                : speed * Time::Delta();
        // A long frame must not carry the strip past its stopping point, or no card would be
        // centred.
        step = std::min(step, remaining);

        // All cards move before any of them wraps. A wrapped card is placed by the position of the
        // others, and in a single pass some of those would still lack this frame's step, which
        // would spoil the even pitch.
        for (const Ref<InterstitialRollingRewardUI>& card : m_InterstitialRewardUIs) {
            const Ref<RectTransform> rect = card->GetRectTransform();
            rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(step, 0));
        }
        // The strip never runs empty: a card that leaves on the left comes back one pitch right of the rightmost.
        for (const Ref<InterstitialRollingRewardUI>& card : m_InterstitialRewardUIs) {
            const Ref<RectTransform> rect = card->GetRectTransform();
            if (rect->AnchoredPosition().x < GetLeftmostVisibleX())
                rect->SetAnchoredPosition({GetRightmostItemX(card.Get()) + m_ItemWidth, rect->AnchoredPosition().y});
        }
        travelled += step;
        co_await NextFrame();
    }

    if (const Ref<InterstitialRollingRewardUI> centred = GetCenteredCard()) {
        if (const auto found = m_CardRewardMap.find(centred.Get()); found != m_CardRewardMap.end())
            m_SelectedRewardData = found->second;
    }
    // Started as a routine of its own, outside m_RollRoutine, because its last act,
    // HideRewardPanel, stops that handle.
    StartRoutine(AutoGiveReward());
}

// The middle is x = 0 in the cards' anchored coordinates. Null when the strip has no cards.
Ref<InterstitialRollingRewardUI> InterstitialRewardUI::GetCenteredCard() const {
    Ref<InterstitialRollingRewardUI> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<InterstitialRollingRewardUI>& card : m_InterstitialRewardUIs) {
        const float distance = std::abs(card->GetRectTransform()->AnchoredPosition().x);
        if (distance < nearestDistance) {
            nearest = card;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float InterstitialRewardUI::GetRightmostItemX(const InterstitialRollingRewardUI* except) const {
    float rightmost = std::numeric_limits<float>::lowest();
    for (const Ref<InterstitialRollingRewardUI>& card : m_InterstitialRewardUIs)
        if (card.Get() != except)
            rightmost = std::max(rightmost, card->GetRectTransform()->AnchoredPosition().x);
    return rightmost;
}

Routine InterstitialRewardUI::AutoGiveReward() {
    co_await Seconds(k_PayOutPauseSeconds);
    if (m_SelectedRewardData)
        CollectCurrency(m_SelectedRewardData->RewardType, m_SelectedRewardData->RewardAmount);
    co_await Seconds(k_PayOutPauseSeconds);
    OnRewardGiven();
    HideRewardPanel();
}

// Goes through the same timed routine as the end of a roll, pauses and hiding included.
void InterstitialRewardUI::ShowFinalReward() {
    StartRoutine(AutoGiveReward());
}

void InterstitialRewardUI::CollectCurrency(InterstitialRewardType currency, double currencyAmount) {
    if (currencyAmount <= 0)
        return;
    // Converted by number, so a new reward type must have the same value as its wallet currency.
    const auto wallet = static_cast<Bindings::Currency>(static_cast<int>(currency));
    Ref<GameObject> counter;
    if (TovakSDK::UIMenu)
        counter = TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, wallet)->UICollectTransform();
    TovakSDK::Currency->CollectCurrencyWithUIEffect(wallet, {m_RewardCollectOriginTM}, {counter},
                                                    CollectionData::InPieces(currencyAmount));
}

void InterstitialRewardUI::HideRewardPanel() {
    m_RollRoutine.Stop();
    if (m_RewardPanel)
        m_RewardPanel->SetActive(false);
}

bool InterstitialRewardUI::IsRewardPanelShown() const {
    return m_RewardPanel && m_RewardPanel->IsActiveInHierarchy();
}

void InterstitialRewardUI::HideAll() {
    HideCountdown();
    HideRewardPanel();
}

} // namespace Tovak
