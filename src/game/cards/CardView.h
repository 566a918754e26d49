#pragma once

#include "game/Game.h"

namespace Tovak {

// A pooled picture of a card, of either collection.
class CardView : public Component {
public:
    // Activates it in the middle of a parent, upright and at full size.
    void ShowUnder(Ref<GameObject> parent);
};

} // namespace Tovak
