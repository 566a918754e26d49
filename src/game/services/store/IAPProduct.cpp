/*
 * Derives a product's store id from its enum name, so GEMS_PACK_1 ends in "gems_pack_1", and tells
 * whether it can be bought again.
 */
#include "game/services/store/IAPProduct.h"

#include "engine/data/Strings.h"

namespace Tovak {

InfoAttribute InfoOf(IAPProduct product) {
    using enum IAPProduct;
    // A repeatable product has to be listed here, or IsConsumable is false for it.
    static constexpr std::array k_Consumables{GEMS_PACK_1,    GEMS_PACK_2,   GEMS_PACK_3,          GEMS_PACK_4,
                                              GEMS_PACK_5,    GEMS_PACK_6,   SKIPITS_PACK_1,       SKIPITS_PACK_2,
                                              SKIPITS_PACK_3, PIGGY_BREAK_1, VAULT_ERA_START_OFFER};
    return {.ID = "com.tovak.orvalia." + Strings::ToLower(EnumName(product)),
            .IsConsumable = std::ranges::find(k_Consumables, product) != k_Consumables.end()};
}

} // namespace Tovak
