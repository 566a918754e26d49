#pragma once

#include "game/Game.h"

namespace Tovak {

// Leaves a splash scene for the scene after it, without the loading panel or a commit.
class SplashFade : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    float SPLASH_SCREEN_LOAD_TIME = 0.5f;
};

} // namespace Tovak
