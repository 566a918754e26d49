#pragma once

#include "engine/tween/Ease.h"
#include "game/Game.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

// Its values are those of the wallet's Coin and Jewel, in which the reward is credited.
NAMED_ENUM(InterstitialRewardType, Coins = 0, Gems = 1);

struct InterstitialRewardConfig {
    Ref<Sprite> RewardIcon;
    // The least and the most of the random factor: of the best zone's production for coins, and gems themselves.
    Vec2 MinMaxReward{1, 1};

    void Describe(Fields& fields);
};

using InterstitialRewardConfigDict = SerializedDictionary<InterstitialRewardType, InterstitialRewardConfig>;

// One rolled reward, and how its card shows it.
struct InterstitialRewardData {
    InterstitialRewardType RewardType = InterstitialRewardType::Coins;
    double RewardAmount = 0;
    std::string RewardString;
};

// One card of the reward strip.
class InterstitialRollingRewardUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const InterstitialRewardConfig& rewardConfig, const InterstitialRewardData& rewardData);
    Ref<RectTransform> GetRectTransform() const;

private:
    Ref<Image> m_RewardIcon;
    Ref<Label> m_RewardText;
};

// What surrounds a paced interstitial: a countdown before it, and after it a strip of reward cards that rolls, slows
// and stops on the card in the middle, whose reward flies to the top bar and is credited.
class InterstitialRewardUI : public Component {
public:
    void Describe(Fields& fields) override;

    // The callback runs once the countdown has run out, and never when it is hidden first.
    void StartCountdown(Action onCountdownComplete);
    void HideCountdown();
    bool IsCountdownShown() const;

    // A pay-out already under way is not stopped by a hide.
    void StartRewardRolling();
    void HideRewardPanel();
    bool IsRewardPanelShown() const;
    void HideAll();

    // Pays the last roll's reward at once, if there is one.
    void ShowFinalReward();

    // Nothing in the game sets it.
    Action OnRewardGiven;

    const std::optional<InterstitialRewardData>& SelectedReward() const { return m_SelectedRewardData; }

    // Rolls a reward for each card, as the strip will show it.
    void SetupInitialRewards();

    // Flies the amount in icons to the top bar's counter, each crediting its share as it lands.
    void CollectCurrency(InterstitialRewardType currency, double currencyAmount);

    // The card nearest the middle, the first of those that are as near.
    Ref<InterstitialRollingRewardUI> GetCenteredCard() const;

protected:
    void Awake() override;

private:
    Routine CountdownRoutine();
    Routine RollRoutine();
    Routine AutoGiveReward();
    float GetLeftmostVisibleX() const { return -2 * m_ItemWidth; }
    float GetRightmostItemX(const InterstitialRollingRewardUI* except) const;

    Ref<GameObject> m_CountdownPanel;
    Ref<Image> m_CountdownFillImage;
    Ref<Label> m_CountdownText;
    Ref<GameObject> m_RewardPanel;
    std::vector<Ref<InterstitialRollingRewardUI>> m_InterstitialRewardUIs;
    float m_RollingSpeed = 500;
    float m_RollingDuration = 2;
    Ease m_RollingCurve = Ease::InOutSine;
    Ref<GameObject> m_RewardCollectOriginTM;
    float m_MinimumSpeed = 10;
    float m_FinalApproachSpeed = 5;
    float m_SmoothStopDistance = 50;
    float m_CountdownDuration = 3;
    bool m_ReverseCountdownFill = true;
    InterstitialRewardConfigDict m_RewardConfigDict;
    float m_ItemWidth = 100;

    Action m_OnCountdownComplete;
    std::optional<InterstitialRewardData> m_SelectedRewardData;
    RoutineHandle m_CountdownRoutine;
    RoutineHandle m_RollRoutine;
    std::map<const InterstitialRollingRewardUI*, InterstitialRewardData> m_CardRewardMap;
};

} // namespace Tovak
