#pragma once

#include "game/Game.h"

namespace Tovak {

// Makes the button on its object load the current scene again.
class OnButtonClickLoadScene : public Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace Tovak
