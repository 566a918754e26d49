#pragma once

#include "game/ui/IUIObject.h"

namespace Tovak {

class CurrencyManager;
class HapticManager;

// A burst of coin pictures that scatter from a source and fly to a target, each crediting its share as it arrives.
class CoinCollectEffect : public Component {
public:
    void Describe(Fields& fields) override;

    // From 2 to 6 coins fly, whatever the amount, and their shares add up to it.
    void PickCoins(double totalCoins);

    int CoinsToBeCollected() const { return m_CoinsToBeCollected; }
    double CoinRecieveAmtPerCoin() const { return m_CoinRecieveAmtPerCoin; }

private:
    void SpawnCoins(double totalCoins);

    Ref<GameObject> m_CoinPrefab;
    Ref<GameObject> m_SourceTarget;
    Ref<GameObject> m_TargetUI;
    Vec2 m_EffectXRange{100, 300};
    Vec2 m_EffectYRange{100, 300};
    Vec2 m_DispurseTweenMinMaxTime{0.5f, 1};
    Vec2 m_ReachTargetTweenMinMaxTime{0.75f, 1.5f};
    int m_CoinsToBeCollected = 40;
    double m_CoinRecieveAmtPerCoin = 0;
    Ref<HapticManager> m_HapticManager;
    Ref<CurrencyManager> m_CurrencyManager;
};

// The reward of a level's end: a random amount of coins, shown and paid through a burst.
class AutoCoinCollectUI : public IUIObject {
public:
    void Describe(Fields& fields) override;

    int CoinsGainedInLevel() const { return m_CoinsGainedInLevel; }

    // Credits the level's coins in one go, for a caller that shows no burst.
    void UpdateCurrency();

protected:
    void OnEnable() override;

private:
    Ref<CoinCollectEffect> m_CoinCollectEffect;
    Vec2 m_CoinCountMinMax{30, 60};
    float m_UpdateCurrencyAfter = 1.5f;
    Ref<Label> m_CoinText;
    Ref<CurrencyManager> m_CurrencyManager;
    int m_CoinsGainedInLevel = 0;
};

// A pickup in the world that scatters, then speeds into its target.
class CollectEffect : public Component {
public:
    NESTED_NAMED_ENUM(State, None, Dispurse, MoveTowardsTarget);

    void Describe(Fields& fields) override;

    void Collect();

    State CurrentState() const { return m_CurrentState; }
    float CurrentSpeed() const { return m_CurrentSpeed; }

private:
    void Update() override;

    State m_CurrentState = State::None;
    Vec3 m_RandomPosExtentsMin{-5, 0, -5};
    Vec3 m_RandomPosExtentsMax{5, 5, 5};
    float m_Effect1TweenTime = 0.6f;
    float m_Acceleration = 100;
    float m_MoveSpeed = 20;
    Ref<GameObject> m_Target;
    bool m_DisableObjectAfter = true;
    float m_CurrentSpeed = 0;
};

} // namespace Tovak
