#pragma once

#include "game/Game.h"

namespace Tovak {

// The picture of a chest, which opens on its animator's trigger "ChestOpen".
class ChestUI : public Component {
public:
    Ref<Engine::Animator> Animator;
    Ref<Label> CardsRemainingTM;
    Ref<GameObject> CardsRemainingGO;

    void Describe(Fields& fields) override;

    // The count hides at zero.
    void SetCardsRemaining(int count);
};

} // namespace Tovak
