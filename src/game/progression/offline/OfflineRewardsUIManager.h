#pragma once

#include "game/cards/vault/data/VaultItem.h"

namespace Tovak {

class RVButton;

// The popup that welcomes the player back. It holds one claim, which pays once, or double for a video. Its picture is
// made of the era's own coins.
class OfflineRewardsUIManager : public Component {
public:
    void Describe(Fields& fields) override;

    // `onClaim` runs before the coins leave; OfflineRewards::Claimed follows when the last has landed.
    void Initialize(Action onClaim);

    void SetupProgressBar(int minutes, int hours, int maxCapMinutes, float progress, int layoverBonusMinutes) const;
    void Show(double reward);
    void Hide() const { SetShown(false); }

    // The single and the double claim.
    void Btn_NoThanks() { Claim(m_RewardCount); }
    void GiveRVRewards() { Claim(m_MultipliedRewardCount); }

    // An offer still open at quit is paid as the single amount, since the quit saves the time that it was measured
    // from.
    void OnApplicationQuit() override;

private:
    void OnRVRewarded() { GiveRVRewards(); }
    void SetShown(bool isShown) const;
    void SetupReward(double reward);
    static void SetBoostBadge(Ref<GameObject> badge, bool boosted, VaultItem card, const std::string& valueText);
    void Claim(double value);
    void GiveRewards(double value) const;

    Ref<Canvas> m_Canvas;
    Ref<Label> m_EarningsCountText;
    Ref<GameObject> m_RewardTransform;
    Ref<Image> m_Fill;
    Ref<Label> m_TimeAwayText;
    Ref<RVButton> m_RVButton;
    Ref<Label> m_2xRewardText;
    Ref<GameObject> m_OfflineBoostBadge;
    Ref<GameObject> m_OfflineTimeBoostBadge;
    Ref<Button> m_OfflineBoostUpsellUIBtn;

    Action m_OnClaim;
    double m_RewardCount = 0;
    double m_MultipliedRewardCount = 0;
};

} // namespace Tovak
