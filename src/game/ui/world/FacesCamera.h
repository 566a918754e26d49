#pragma once

#include "game/Game.h"

namespace Tovak {

// Turns an object to look the way the main camera looks. The town's cameras share one orientation, so once is enough.
void FaceCamera(GameObject& object);

// Does so when its object wakes, for world UI that content places.
class FacesCamera : public Component {
protected:
    void Awake() override { FaceCamera(Object()); }
};

} // namespace Tovak
