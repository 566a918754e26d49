#include "game/cards/gacha/data/GachaCardDetails.h"

#include "engine/content/Fields.h"

namespace Tovak {

// The card table prices about ten levels and its fragments in tens; a player never gets near these.
constexpr double k_MostCardLevel = 100;
constexpr double k_MostFragments = 1e6;

void GachaCardData::Describe(Fields& fields) {
    fields("CardState", CardState);
    // A card's level only grows.
    fields("CurrentLevel", CurrentLevel, Between(0, k_MostCardLevel).Growing());
    fields("FragmentCount", FragmentCount, Between(0, k_MostFragments));
    // A card is found at level 1, and has level 0 until then.
    fields.Check(CardState == GachaCardState::Found ? CurrentLevel >= 1 : CurrentLevel == 0, "CardState",
                 "a found card of level 1 or more, or a card of level 0 not yet found");
}

} // namespace Tovak
