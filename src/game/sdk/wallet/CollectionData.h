#pragma once

#include "game/Game.h"

namespace Tovak {

// The timing of a flight of currency icons.
NAMED_ENUM(UICollectEffect, DefaultEffect, XPStarEffect, BagStockAddItemEffect);

// An amount to fly: so many icons, each worth so much.
struct CollectionData {
    static constexpr double k_UsualIconCount = 10;

    double UICount = 0;
    double CurrencyWeight = 0;
    Tovak::UICollectEffect UICollectEffect = Tovak::UICollectEffect::DefaultEffect;

    // Ten icons whatever the amount, as for coins; and an icon for each piece up to ten, as for gems.
    static CollectionData InTenths(double amount) { return {k_UsualIconCount, amount / k_UsualIconCount}; }
    static CollectionData InPieces(double amount) {
        return amount < k_UsualIconCount ? CollectionData{amount, 1} : InTenths(amount);
    }
};

} // namespace Tovak
