/*
 * Indexes the listed vault cards by their key and filters them by rarity or category. Initialize
 * must run before VaultItemsDict is read, while the two filters work on the VaultItems list itself
 * and do not need it.
 */
#include "game/cards/vault/VaultCollectionSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(VaultCollectionSO);

namespace {

template <class Field>
std::vector<Ref<VaultItemSO>> ItemsWith(std::vector<Ref<VaultItemSO>> items, Field VaultItemSO::* field, Field wanted) {
    // Works on its own copy, so the collection stays whole and the result keeps its order. The
    // null test comes first because empty slots may not be dereferenced.
    std::erase_if(items, [&](const Ref<VaultItemSO>& item) { return !item || (*item).*field != wanted; });
    return items;
}

} // namespace

void VaultCollectionSO::Describe(Fields& fields) {
    fields("VaultItems", VaultItems);
    fields("m_CommonWeight", m_CommonWeight);
    fields("m_RareWeight", m_RareWeight);
    fields("m_EpicWeight", m_EpicWeight);
    fields("FirstDraws", FirstDraws);
}

void VaultCollectionSO::Initialize() {
    const auto filled = std::ranges::count_if(VaultItems, [](const Ref<VaultItemSO>& item) { return item != nullptr; });
    // Skips the work when each filled slot has its entry. A card listed twice leaves fewer entries
    // than filled slots, so the index is then rebuilt on each call, with the same result.
    if (!VaultItemsDict.IsEmpty() && VaultItemsDict.Count() == filled)
        return;
    VaultItemsDict.Clear();
    for (std::size_t i = 0; i < VaultItems.size(); ++i) {
        if (VaultItems[i])
            VaultItemsDict.Set(VaultItems[i]->VaultItem, VaultItems[i]);
        else
            Log::Warning("[VaultCollection] VaultItems[{0}] is null - skipping", i);
    }
}

std::vector<Ref<VaultItemSO>> VaultCollectionSO::GetItemsByRarity(VaultRarity rarity) const {
    return ItemsWith(VaultItems, &VaultItemSO::Rarity, rarity);
}

std::vector<Ref<VaultItemSO>> VaultCollectionSO::GetItemsByCategory(VaultCategory category) const {
    return ItemsWith(VaultItems, &VaultItemSO::Category, category);
}

} // namespace Tovak
