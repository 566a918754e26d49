#pragma once

#include "game/cards/vault/data/VaultItemSO.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// The saved progress of one card. It is unlocked once it has been revealed, and has level 0 until its first fragment.
struct VaultItemData : Tracked {
    bool IsUnlocked = false;
    int CurrentLevel = 0;
    double FragmentCount = 0;

    void Describe(Fields& fields);
};

// A live, read-only view of one card, cheap to copy: every copy sees the player's latest progress.
struct VaultItemDetails {
    VaultItem Item = VaultItem::NONE;
    Ref<const VaultItemData> ItemData;
    Ref<VaultItemSO> ItemSO;

    // What the next level takes.
    int FragmentsNeeded() const { return ItemSO->GetFragmentsForLevelUp(ItemData->CurrentLevel); }
    bool HasEnoughFragments() const { return ItemData->FragmentCount >= FragmentsNeeded(); }
};

struct VaultItemEventData : IEventData {
    VaultItemEventData(VaultItem item, std::optional<VaultItemDetails> details) : Item(item), ItemDetails(details) {}

    VaultItem Item;
    std::optional<VaultItemDetails> ItemDetails;
};

} // namespace Tovak
