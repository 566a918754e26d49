#include "game/cards/vault/data/VaultItemDetails.h"

#include "engine/content/Fields.h"

namespace Tovak {

void VaultItemData::Describe(Fields& fields) {
    fields("IsUnlocked", IsUnlocked);
    fields("CurrentLevel", CurrentLevel, AtLeast(0));
    fields("FragmentCount", FragmentCount);
}

} // namespace Tovak
