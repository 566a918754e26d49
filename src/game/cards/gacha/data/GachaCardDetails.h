#pragma once

#include "game/cards/gacha/data/GachaCardSO.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// The saved progress of one card.
struct GachaCardData : Tracked {
    GachaCardState CardState = GachaCardState::Locked;
    int CurrentLevel = 0;
    double FragmentCount = 0;

    void Describe(Fields& fields);
};

// A live view of one card, cheap to copy: every copy sees the player's latest progress.
struct GachaCardDetails {
    GachaCard Card = GachaCard::NONE;
    Ref<GachaCardData> CardData;
    Ref<GachaCardSO> CardSO;

    float CurrentValue() const { return CardSO->GetValueAtLevel(CardData->CurrentLevel); }

    // What the next level takes. The price is the one number to show, to gate on, to top up to and to charge.
    float FragmentsNeeded() const { return CardSO->GetCardFragmentsForLevelUp(CardData->CurrentLevel); }
    bool HasEnoughFragments() const { return CardData->FragmentCount >= FragmentsNeeded(); }
    float UpgradePrice() const { return CardSO->GetCostAtLevel(CardData->CurrentLevel + 1); }
};

// Only the events about fragments fill in the details.
struct GachaCardEventData : IEventData {
    explicit GachaCardEventData(GachaCard card, GachaCardDetails details = {}) : Card(card), CardDetails(details) {}

    GachaCard Card;
    GachaCardDetails CardDetails;
};

using GachaCardAcquiredEventData = GachaCardEventData;

} // namespace Tovak
