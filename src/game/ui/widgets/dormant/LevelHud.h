#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

class CurrencyInfoUI;

// Shows the coins as they were when it started, and afterwards what it is told.
class CoinsCount : public Component {
public:
    void Describe(Fields& fields) override;

    void OnCoinsUpdated(Bindings::Currency currency, double value, double change) const;

protected:
    void Start() override;

private:
    Ref<Label> m_CoinText;
};

// Writes the level controller's number in place of each "#" of its object's label.
class LevelNumberGUI : public Component {
protected:
    void Start() override;
};

// A bar that catches up with a count, by ten a frame.
class LevelProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    void SetDenominator(float denominator) { m_Denominator = denominator; }
    void SetNumerator(float value) { m_NumeratorTarget = value; }

    // Counted from what the bar shows now.
    void IncrementNumeratorBy(float value) { m_NumeratorTarget = m_Numerator + value; }

protected:
    void Start() override;

private:
    void Update() override;

    Ref<Image> m_ProgressBar;
    float m_Denominator = 1;

    float m_Numerator = 0;
    float m_NumeratorTarget = 0;
};

// Knows the counters of the first era's three currencies.
class ResourceManager : public Component, public IManager {
public:
    Ref<CurrencyInfoUI> WheatCurrencyInfoUI;
    Ref<CurrencyInfoUI> FishCurrencyInfoUI;
    Ref<CurrencyInfoUI> CoinCurrencyInfoUI;

    void Describe(Fields& fields) override;
    void OnAwake() override {}

    // Empty for any other currency.
    Ref<CurrencyInfoUI> GetUIForCurrency(Bindings::Currency currency) const;
};

} // namespace Tovak
