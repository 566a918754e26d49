#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

// So many pieces of one kind of goods, for a truck to bring.
struct ResourceOrder {
    Tovak::Item::Type Item = Tovak::Item::Type::Wheat;
    int Quantity = 0;
};

} // namespace Tovak
