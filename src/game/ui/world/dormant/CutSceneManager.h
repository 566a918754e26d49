#pragma once

#include "game/Game.h"

namespace Tovak {

class TouchManager;

// Holds what a cut scene would need to take the world out of the player's hands. No town has cut scenes.
class CutSceneManager : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<TouchManager> m_TouchManager;
};

} // namespace Tovak
