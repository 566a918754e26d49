#pragma once

#include "engine/data/OrderedMap.h"
#include "game/cards/vault/data/VaultItemDetails.h"
#include "game/sdk/core/ITovakManager.h"
#include "platform/services/Analytics.h"

namespace Tovak {

class VaultCollectionSO;
class VaultUI;

// Counters of a chance card's coming rolls. The roll that finds one at 1 succeeds.
struct ChanceRigData {
    std::vector<int> Windows;

    void Describe(Fields& fields);
};

// The player's boost cards, kept across eras. The rules of the game ask at the moment of use, through the three
// functions that heed the experiment:
//
//     factor = 2 * VaultManager::MultiplierOf(VaultItem::Epic_ProfitBoostValue);
//     if (VaultManager::Roll(VaultItem::Common_GemMilestoneChance)) ...
class VaultManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view DB_KEY = "VaultManager_Key";

    // True when the player has the vault. Without it no card is owned: a value is 0, a multiplier 1, and a roll fails.
    static bool IsActive();
    static float ValueOf(VaultItem item);
    static float MultiplierOf(VaultItem item);
    static bool Roll(VaultItem item);

    void Describe(Fields& fields) override;
    void Init() override;

    // The same whatever the experiment says. A card never drawn is worth 0, and fails without using a guaranteed roll.
    float GetCurrentValue(VaultItem item) const;
    bool RollChance(VaultItem item);

    // Guarantees the rolls that come with unlocking or levelling the card, in place of any that are left.
    void ArmChanceRig(VaultItem item);

    // A grant reveals the card and then adds its fragments, the first of which brings level 1.
    void UnlockItem(VaultItem item);
    void AddItemFragments(VaultItem item, double count);

    // One level, paid in fragments. Upgrading does nothing when it cannot be done.
    bool CanUpgradeItem(VaultItem item) const;
    void UpgradeItem(VaultItem item);

    // There are no details of a card outside the collection.
    std::optional<VaultItemDetails> GetItemDetails(VaultItem item) const;
    VaultItemData& GetOrCreateItemData(VaultItem item) { return m_Payload.ItemsDataDict[item]; }

    // Unlocked is revealed, and acquired is at level 1 or higher.
    bool IsItemUnlocked(VaultItem item) const;
    bool IsItemAcquired(VaultItem item) const;
    std::vector<VaultItemDetails> GetUnlockedItems() const;
    std::vector<VaultItemDetails> GetAcquiredItems() const;

    // Ready is having the fragments for a level, even at the highest one.
    bool IsItemReadyForUpgrade(VaultItem item) const { return m_ReadyForUpgradeSet.Contains(item); }
    int GetReadyForUpgradeCount() const { return m_ReadyForUpgradeSet.Count(); }

    // A pull, which the caller has charged for: grants its cards, counts them and reveals them.
    bool CanDraw() const;
    std::vector<VaultItem> DrawAndReveal(int count);

    // The steps of a pull on their own. Drawing is at random and changes nothing; each copy granted is one fragment.
    std::vector<VaultItem> Draw(int count) const;
    void GrantCards(std::span<const VaultItem> items);
    void ShowReveal(std::span<const VaultItem> items) const;

    // Leads to the fast-lane offer, once a run and from the second pull on.
    void TryPlayFastLaneUpsell();

    // What random draws avoid: cards at their highest level, those that the royal offer makes useless, and both.
    VaultItemSet GetMaxedItems() const;
    static VaultItemSet GetRoyalExclusions();
    VaultItemSet GetDrawExclusions() const;

    // The offers grant and reveal so many cards of each rarity, whatever the exclusions: out of all cards, those of the
    // era, or a pool. A rarity without candidates falls back to all of its cards.
    std::vector<VaultItem> GrantFastLaneLadder(int common, int rare, int epic);
    std::vector<VaultItem> GrantFastLaneLadderEraGated(int common, int rare, int epic);
    std::vector<VaultItem> GrantFastLaneLadderFromPool(int common, int rare, int epic, std::span<const VaultItem> pool);
    std::vector<VaultItem> DrawByRarity(VaultRarity rarity, int count) const;

    // Cards from offers are no draws.
    bool HasDrawnBefore() const { return m_Payload.TotalDraws > 0; }
    static int CurrentEra();

    // The colour of a number that a card has raised, also as "RRGGBB" for rich text, and those of the rarities.
    static Color BoostColor();
    static std::string BoostColorHex();
    static Color GetRarityColor(VaultRarity rarity);

    Ref<VaultCollectionSO> Collection() const { return m_VaultCollection; }
    Ref<VaultUI> UI() const { return m_VaultUI; }

private:
    struct Payload {
        OrderedMap<VaultItem, VaultItemData> ItemsDataDict;
        bool HasPlayedTutorial = false;
        OrderedMap<VaultItem, ChanceRigData> ChanceRigs;
        int TotalDraws = 0;
        int TotalPulls = 0;

        void Describe(Fields& fields);
    };
    struct SharedColors;

    static constexpr Color k_BoostColor{1, 0.84f, 0.2f, 1};
    static constexpr Color k_CommonColor{0.7f, 0.7f, 0.7f, 1};
    static constexpr Color k_RareColor{0.2f, 0.6f, 1, 1};
    static constexpr Color k_EpicColor{0.7f, 0.3f, 0.9f, 1};

    void InitializeItemData();
    bool ConsumeRiggedRoll(VaultItem item);
    void Announce(TovakEvent event, VaultItem item) const;
    void SavePayload() const;
    static void LogVaultBQ(std::string_view eventName, const Platform::EventParameters& parameters);

    std::vector<VaultItem> DrawCounted(int count);
    void LogCardDrops(std::span<const VaultItem> drawn, int count, bool isFirstFree, VaultItemSet known) const;
    std::vector<Ref<VaultItemSO>> EraGatedCandidates(VaultRarity rarity, int era) const;
    std::vector<Ref<VaultItemSO>> PoolCandidates(VaultRarity rarity, std::span<const VaultItem> pool) const;
    static bool ContainsItem(std::span<const VaultItem> pool, VaultItem item);
    std::vector<VaultItem> DrawByRarityFrom(std::vector<Ref<VaultItemSO>> candidates, int count,
                                            VaultRarity fallbackRarity) const;
    std::vector<VaultItem> GrantAndReveal(std::vector<VaultItem> drawn);

    Ref<VaultCollectionSO> m_VaultCollection;
    Ref<VaultUI> m_VaultUI;
    Color m_BoostColor = k_BoostColor;
    Color m_CommonColor = k_CommonColor;
    Color m_RareColor = k_RareColor;
    Color m_EpicColor = k_EpicColor;

    Payload m_Payload;
    VaultItemSet m_ReadyForUpgradeSet;
    bool m_FastLaneUpsellShownThisSession = false;
};

} // namespace Tovak
