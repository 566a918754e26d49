#include "game/cards/gacha/data/GachaCardDetails.h"

#include "engine/content/Fields.h"

namespace Tovak {

void GachaCardData::Describe(Fields& fields) {
    fields("CardState", CardState);
    fields("CurrentLevel", CurrentLevel, AtLeast(0));
    fields("FragmentCount", FragmentCount);
}

} // namespace Tovak
