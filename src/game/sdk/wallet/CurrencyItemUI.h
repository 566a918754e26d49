#pragma once

#include "game/Game.h"

namespace Tovak {

// One flying currency icon.
class CurrencyItemUI : public Component {
public:
    Ref<UiTransition> ScaleTransition;
    Ref<Image> CurrencyImage;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
