/*
 * Walks through a list of upgrades with an index that marks the next one to buy. TryNextUpgrade
 * buys at most one entry per call and reports whether it did, so a caller can repeat it until it
 * returns false. Awake has to run first, because it fetches the managers used for the purchase.
 */
#include "game/simulation/economy/Secondary.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "platform/Log.h"

namespace Tovak::Simulation {

REGISTER_CLASS(Secondary);

void Secondary::Describe(Fields& fields) {
    fields.Required("m_SecondaryUpgradeListSO", m_SecondaryUpgradeListSO);
}

void Secondary::Awake() {
    m_UpgradeManager = TovakSDK::Secondary.Get();
    m_CurrencyManager = TovakSDK::Currency.Get();
}

bool Secondary::TryNextUpgrade(double tick) {
    const std::vector<IBSecondaryUpgradeEntry>& entries = m_SecondaryUpgradeListSO->SecondaryUpgradeEntries;
    if (m_CurrentUpgradeIndex >= static_cast<int>(entries.size()))
        return false;
    const IBSecondaryUpgradeEntry& entry = entries.at(static_cast<std::size_t>(m_CurrentUpgradeIndex));
    // A balance equal to the cost is enough. An entry that is too dear blocks the ones after it,
    // since the index moves only after a purchase.
    if (m_CurrencyManager->GetCurrencyCount(Bindings::Currency::SimulationCoin) < entry.Cost)
        return false;
    // A purchase assigns the value, whatever the entry's own operation.
    m_UpgradeManager->ApplyUpgradeWithoutSave(entry.IBUpgrade, entry.UpgradeValue, Operation::ASSIGN, entry.Cost);
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::SimulationCoin, entry.Cost);
    ++m_CurrentUpgradeIndex;
    Platform::Log::Info("Applied upgrade: {} at tick: {}mins", entry.UniqueKey(), Format("{0}", tick / 60));
    return true;
}

const IBSecondaryUpgradeEntry& Secondary::LastUpgrade() const {
    // The index is already past the last purchase: after two purchases it is 2 and entry 1 is
    // returned.
    return m_SecondaryUpgradeListSO->SecondaryUpgradeEntries.at(static_cast<std::size_t>(m_CurrentUpgradeIndex - 1));
}

} // namespace Tovak::Simulation
