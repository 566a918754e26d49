#include "game/cards/gacha/data/GachaCardDetails.h"

#include "engine/content/Fields.h"

namespace Tovak {

void GachaCardData::Describe(Fields& fields) {
    fields("CardState", CardState);
    fields("CurrentLevel", CurrentLevel);
    fields("FragmentCount", FragmentCount);
}

} // namespace Tovak
