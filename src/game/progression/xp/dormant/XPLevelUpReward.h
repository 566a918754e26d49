#pragma once

#include "game/sdk/Bindings.h"

namespace Tovak {

struct RewardDetails {
    Ref<Sprite> RewardIcon;
    std::string RewardAmt;
};

// Where a reward is shown on the screen.
struct RewardUIDetails {
    Ref<GameObject> RewardImageTrans;
};

// Something that reaching a player level gives.
class XPLevelUpReward : public Asset {
public:
    std::string RewardName;

    void Describe(Fields& fields) override;

    // Init comes before the other two.
    virtual void Init() = 0;
    virtual void ActivateReward(const RewardUIDetails& details) = 0;
    virtual RewardDetails GetRewardDetails() const = 0;
};

// An amount that flies to its counter in the top bar.
class XPLevelUpCurrencyReward : public XPLevelUpReward {
public:
    Bindings::Currency CurrencyReward = Bindings::Currency::Coin;
    double RewardAmount = 0;

    void Describe(Fields& fields) override;

    void Init() override;
    void ActivateReward(const RewardUIDetails& details) override;
    RewardDetails GetRewardDetails() const override;

private:
    Ref<Sprite> m_RewardSprite;
};

} // namespace Tovak
