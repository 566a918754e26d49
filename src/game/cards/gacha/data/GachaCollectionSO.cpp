/*
 * Holds the cards' configurations and derives from them a list of cards by required experience,
 * which Initialize must rebuild if the dictionary changes.
 */
#include "game/cards/gacha/data/GachaCollectionSO.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(GachaCollectionSO);

void GachaCardConfig::Describe(Fields& fields) {
    fields.Required("SO", SO);
}

bool GachaCardConfigXPComparer::operator()(GachaCard first, GachaCard second) const {
    // Cards with equal MinXP fall back to their enumeration order, which keeps the sort's result
    // fixed.
    return std::pair(Cards.At(first).SO->MinXP, first) < std::pair(Cards.At(second).SO->MinXP, second);
}

void GachaCollectionSO::Describe(Fields& fields) {
    fields.Required("GachaCardsDict", GachaCardsDict);
}

void GachaCollectionSO::Initialize() {
    GachaCardsSortedList = GachaCardsDict.Keys();
    std::ranges::sort(GachaCardsSortedList, GachaCardConfigXPComparer{GachaCardsDict});
}

} // namespace Tovak
