#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/cards/gacha/data/GachaCardDetails.h"
#include "game/sdk/core/ITovakManager.h"

#include <map>

namespace Tovak {

class GachaCollectionSO;
class GachaRewardManager;
class GachaUI;

// The player's card collection, kept across eras. Experience unlocks a card, its first fragment finds it, and further
// fragments and potions raise its level. Read a card at the moment of use:
//
//     income *= TovakSDK::Gacha->GetCardDetails(card).CurrentValue();
class GachaManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view DB_KEY = "GachaManager_Key";

    void Describe(Fields& fields) override;
    void Init() override;

    // These throw for a card outside the collection. A found card counts as unlocked.
    const GachaCardDetails& GetCardDetails(GachaCard card) const;
    bool IsCardFound(GachaCard card) const;
    bool IsCardUnlocked(GachaCard card) const;

    // In enumeration order: every card, and those that a chest can hold fragments of.
    std::vector<GachaCardDetails> GetAllCardDetails() const;
    std::vector<GachaCardDetails> GetAllNonLockedCardDetails() const;
    // Every card from the least experience up, as the collection shows them.
    std::vector<GachaCardDetails> GetAllCardDetailsByExperience() const;

    // The cards still locked, the next to unlock first.
    const std::vector<GachaCardDetails>& SortedLockedGachaList() const { return m_SortedLockedDetailsList; }

    // Both start the card afresh: as not found, or as found at level 1.
    void UnlockCard(GachaCard card);
    void AcquireCard(GachaCard card);

    // Grants whole fragments, and finds the card if need be. A currency card only notes the amount for a chest to show.
    void AddCardFragments(GachaCard card, double count);

    // Pays for the next level. It is for the caller to check that the player has the fragments and the price.
    void UpgradeCard(GachaCard card);
    bool DoWeHaveCardsToUpgrade() const { return !m_EnoughFragmentsCards.IsEmpty(); }

    // What upgrades are paid in.
    static Bindings::Currency UpgradeCurrency();

    bool HasPlayedTutorial() const { return m_Payload.HasPlayedTutorial; }
    void MarkTutorialPlayed();

    // The card screens. The last two open and close the collection.
    Ref<GachaUI> UI() const { return m_GachaUI; }
    void ShowUI();
    void HideUI();

    // What chests hold.
    Ref<GachaRewardManager> Reward() const { return m_GachaCurrencyManager; }

private:
    struct Payload {
        OrderedMap<GachaCard, GachaCardData> CardsDataDict;
        bool HasPlayedTutorial = false;

        void Describe(Fields& fields);
    };

    void BuildCardDetails();
    void UnlockSilently(GachaCard card);
    void AcquireSilently(GachaCard card);
    void StartCardAfresh(GachaCard card, GachaCardState state, int level);
    void SavePayload() const;

    Ref<GachaCollectionSO> m_GachaCollection;
    Ref<GachaUI> m_GachaUI;
    Ref<GachaRewardManager> m_GachaCurrencyManager;

    Payload m_Payload;
    std::map<GachaCard, GachaCardDetails> m_GachaCardDetailsDict;
    std::vector<GachaCardDetails> m_SortedLockedDetailsList;
    OrderedSet<GachaCard> m_EnoughFragmentsCards;
};

} // namespace Tovak
