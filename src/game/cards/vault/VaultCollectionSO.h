#pragma once

#include "engine/data/OrderedMap.h"
#include "game/cards/vault/VaultItemSO.h"

namespace Tovak {

// Every vault card, in the order of the draw pools, and the odds of a draw.
class VaultCollectionSO : public Asset {
public:
    std::vector<Ref<VaultItemSO>> VaultItems;

    // What the first draws of an install give.
    std::vector<VaultItem> FirstDraws;

    // Built by Initialize. Of two entries for one card the later counts.
    OrderedMap<VaultItem, Ref<VaultItemSO>> VaultItemsDict;

    void Describe(Fields& fields) override;
    void Initialize();

    std::vector<Ref<VaultItemSO>> GetItemsByRarity(VaultRarity rarity) const;
    std::vector<Ref<VaultItemSO>> GetItemsByCategory(VaultCategory category) const;
    int GetTotalItemCount() const { return static_cast<int>(VaultItems.size()); }

private:
    float m_CommonWeight = 60;
    float m_RareWeight = 25;
    float m_EpicWeight = 12;
};

} // namespace Tovak
