/*
 * Decides which card a draw gives, from a script for the first draws and by weighted chance after
 * that. DrawForIndex asks the script first and turns to DrawRandomItem when it has no answer; both
 * the random draw and CanDraw filter cards through DrawablePool. Initialize has to run before
 * scripted draws, because a scripted card that is not in the dictionary is passed over. Random
 * draws read the list itself and do not depend on the dictionary.
 */
#include "game/cards/vault/data/VaultCollectionSO.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"

namespace Tovak {

REGISTER_CLASS(VaultCollectionSO);

namespace {

template <class Field>
std::vector<Ref<VaultItemSO>> ItemsWith(std::vector<Ref<VaultItemSO>> items, Field VaultItemSO::* field, Field wanted) {
    // The null test has to come first, as the field is read through the reference. The list is a
    // copy, so the collection keeps its entries.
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
    // Null entries are left out of the count, since they get no key. Two entries for one card give
    // fewer keys than entries, so such a list is rebuilt on each call, with the same result.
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

VaultItem VaultCollectionSO::DrawForIndex(int drawIndex, int currentEra, const VaultItemSet& exclude,
                                          const VaultItemSet& riggedSkip) const {
    const VaultItem scripted = ScriptedCard(drawIndex, riggedSkip);
    return scripted != VaultItem::NONE ? scripted : DrawRandomItem(currentEra, exclude);
}

bool VaultCollectionSO::CanDraw(int drawIndex, int currentEra, const VaultItemSet& riggedSkip) const {
    // Asks without exclusions, just like the last resort of DrawRandomItem, so the answer agrees
    // with whether a draw would give a card.
    return ScriptedCard(drawIndex, riggedSkip) != VaultItem::NONE || !DrawablePool(currentEra).empty();
}

VaultItem VaultCollectionSO::ScriptedCard(int drawIndex, const VaultItemSet& riggedSkip) const {
    int position = 0;
    for (const VaultItem card : FirstDraws)
        if (!riggedSkip.Contains(card) && position++ == drawIndex)
            return VaultItemsDict.Contains(card) ? card : VaultItem::NONE;
    return VaultItem::NONE;
}

VaultItem VaultCollectionSO::DrawRandomItem(int currentEra, const VaultItemSet& exclude) const {
    std::vector<Ref<VaultItemSO>> pool = DrawablePool(currentEra, DrawRandomRarity(), exclude);
    if (pool.empty())
        pool = DrawablePool(currentEra, std::nullopt, exclude);
    if (pool.empty())
        pool = DrawablePool(currentEra);
    return pool.empty() ? VaultItem::NONE : Random::Pick(pool)->VaultItem;
}

VaultRarity VaultCollectionSO::DrawRandomRarity() const {
    const float total = m_CommonWeight + m_RareWeight + m_EpicWeight;
    if (total <= 0)
        return VaultRarity::Common;
    // The weights need not add up to 100. With 60, 25 and 12 the total is 97: a random value of
    // 0.5 gives 48.5 - 60, below 0 and so Common; 0.7 gives 7.9, below 25 and so Rare; 0.9 gives
    // 27.3 and so Epic.
    const float pastCommon = total * Random::Value() - m_CommonWeight;
    if (pastCommon < 0)
        return VaultRarity::Common;
    return pastCommon < m_RareWeight ? VaultRarity::Rare : VaultRarity::Epic;
}

std::vector<Ref<VaultItemSO>> VaultCollectionSO::DrawablePool(int currentEra, std::optional<VaultRarity> rarity,
                                                              const VaultItemSet& exclude) const {
    std::vector<Ref<VaultItemSO>> pool = rarity ? GetItemsByRarity(*rarity) : VaultItems;
    // Without a rarity the pool starts as the raw list, which may hold null entries, so they are
    // dropped here too. A card whose UnlockEra equals the current era stays in.
    std::erase_if(pool, [&](const Ref<VaultItemSO>& card) {
        return !card || card->UnlockEra > currentEra || exclude.Contains(card->VaultItem);
    });
    return pool;
}

} // namespace Tovak
