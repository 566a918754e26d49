#pragma once

#include "game/Game.h"

namespace Tovak::IdlePlotter {

// What the simulator's customers are like.
class IdleCustomer : public Asset {
public:
    // The smallest and the largest amount that a product customer buys.
    Vec2 ProductPurchaseAmtMinMax{1, 1};

    void Describe(Fields& fields) override;
};

} // namespace Tovak::IdlePlotter
