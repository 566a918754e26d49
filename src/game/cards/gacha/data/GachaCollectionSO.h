#pragma once

#include "game/cards/gacha/data/GachaCardSO.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

struct GachaCardConfig {
    Ref<GachaCardSO> SO;

    void Describe(Fields& fields);
};

using GachaCardDict = SerializedDictionary<GachaCard, GachaCardConfig>;

// Orders cards by the experience they need, and equal ones by their enumeration values.
struct GachaCardConfigXPComparer {
    const GachaCardDict& Cards;

    bool operator()(GachaCard first, GachaCard second) const;
};

// Every card there is, the currency cards included.
class GachaCollectionSO : public Asset {
public:
    GachaCardDict GachaCardsDict;

    void Describe(Fields& fields) override;

    // Sorts the cards, after which GetAllCards lists them from the least experience up.
    void Initialize();
    std::vector<GachaCard> GetAllCards() const { return GachaCardsSortedList; }

    // Throws for a card that the collection lacks.
    Ref<GachaCardSO> GetGachaCardSO(GachaCard card) const { return GachaCardsDict.At(card).SO; }

private:
    std::vector<GachaCard> GachaCardsSortedList;
};

} // namespace Tovak
