#include "game/cards/gacha/data/GachaCardDetails.h"

#include "engine/content/Fields.h"

namespace Tovak {

// The card table prices about ten levels and its fragments in tens; a player never gets near these.
constexpr double k_MostCardLevel = 100;
constexpr double k_MostFragments = 1e6;

void GachaCardData::Describe(Fields& fields) {
    fields("CardState", CardState);
    fields("CurrentLevel", CurrentLevel, Between(0, k_MostCardLevel));
    fields("FragmentCount", FragmentCount, Between(0, k_MostFragments));
}

} // namespace Tovak
