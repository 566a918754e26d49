#pragma once

#include "game/Game.h"

namespace Tovak {

// Keeps its object turned the way the main camera is.
class Billboard : public Component {
protected:
    void Start() override;

private:
    void LateUpdate() override;

    Ref<GameObject> m_MainCam;
};

// Turns its object along the main camera's view once, which is enough while the cameras share one orientation.
class BillboardAtStart : public Component {
protected:
    void Start() override;
};

} // namespace Tovak
