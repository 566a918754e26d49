#pragma once

#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/core/IManager.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

// Shows what one run of every built zone pays together, without cards or boosts, and a badge while profits are doubled.
class IncomStatsManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override {}
    void OnAllAwakeDone() override;

    void CalculateIncome();
    void UpdateIncomeText();
    void TweenDisplay();

    // Does all three for a profit upgrade.
    void OnUpgradeDone(IBUpgrade upgrade, float value, double cost);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPowerUpStateChange(PowerUp powerUp, PowerUpState state);

    Ref<GameObject> m_BoostGO;
    Ref<GameObject> m_Holder;
    Ref<Label> m_IncomeText;
    double m_TotalIncome = 0;
};

} // namespace Tovak
