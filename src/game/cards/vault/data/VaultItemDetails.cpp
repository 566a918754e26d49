#include "game/cards/vault/data/VaultItemDetails.h"

#include "engine/content/Fields.h"

namespace Tovak {

// A vault item has a handful of levels and needs its fragments in tens; a player never gets near these.
constexpr double k_MostCardLevel = 100;
constexpr double k_MostFragments = 1e6;

void VaultItemData::Describe(Fields& fields) {
    fields("IsUnlocked", IsUnlocked);
    fields("CurrentLevel", CurrentLevel, Between(0, k_MostCardLevel).Growing());
    fields("FragmentCount", FragmentCount, Between(0, k_MostFragments));
}

} // namespace Tovak
