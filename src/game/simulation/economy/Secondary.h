#pragma once

#include "game/Game.h"

namespace Tovak {
class CurrencyManager;
class IBSecondaryUpgradeListSO;
class IBUpgradeManager;
struct IBSecondaryUpgradeEntry;
} // namespace Tovak

namespace Tovak::Simulation {

// Buys the game's secondary upgrades strictly in the order of their list, one at a time, with SimulationCoin.
class Secondary : public Component {
public:
    void Describe(Fields& fields) override;

    bool TryNextUpgrade(double tick);
    // The entry bought last; one must have been bought.
    const IBSecondaryUpgradeEntry& LastUpgrade() const;
    int CurrentUpgradeIndex() const { return m_CurrentUpgradeIndex; }

protected:
    void Awake() override;

private:
    Ref<IBSecondaryUpgradeListSO> m_SecondaryUpgradeListSO;
    Ref<IBUpgradeManager> m_UpgradeManager;
    Ref<CurrencyManager> m_CurrencyManager;
    int m_CurrentUpgradeIndex = 0;
};

} // namespace Tovak::Simulation
