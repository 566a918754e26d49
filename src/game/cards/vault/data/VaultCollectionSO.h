#pragma once

#include "engine/data/OrderedMap.h"
#include "game/cards/vault/data/VaultItemSO.h"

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

    // The card of an install's nth draw: from the script, less the entries to skip, and at random once that has run
    // out. A scripted card heeds neither the era nor the exclusions.
    VaultItem DrawForIndex(int drawIndex, int currentEra, const VaultItemSet& exclude,
                           const VaultItemSet& riggedSkip) const;
    bool CanDraw(int drawIndex, int currentEra, const VaultItemSet& riggedSkip) const;

    // A rarity by weight, then any of its cards. For want of one it gives up the rarity, and then the exclusions; NONE
    // comes only from an era without cards.
    VaultItem DrawRandomItem(int currentEra, const VaultItemSet& exclude) const;
    VaultRarity DrawRandomRarity() const;
    std::vector<Ref<VaultItemSO>> DrawablePool(int currentEra, std::optional<VaultRarity> rarity = {},
                                               const VaultItemSet& exclude = {}) const;

private:
    VaultItem ScriptedCard(int drawIndex, const VaultItemSet& riggedSkip) const;

    float m_CommonWeight = 60;
    float m_RareWeight = 25;
    float m_EpicWeight = 12;
};

} // namespace Tovak
