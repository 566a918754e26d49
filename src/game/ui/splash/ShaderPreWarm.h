#pragma once

#include "game/Game.h"

namespace Tovak {

// Shows its templates at the origin, one more each frame, so that they have been drawn before the game needs them. The
// copies go with the scene.
class ShaderPreWarm : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override { StartRoutine(WarmUpShaders()); }

private:
    Routine WarmUpShaders();

    std::vector<Ref<GameObject>> m_Templates;
};

} // namespace Tovak
