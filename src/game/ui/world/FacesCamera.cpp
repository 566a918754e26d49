/*
 * Copies the main camera's forward direction into an object's rotation. Without a main camera the
 * object keeps the rotation it had.
 */
#include "game/ui/world/FacesCamera.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

namespace Tovak {

REGISTER_CLASS(FacesCamera);

void FaceCamera(GameObject& object) {
    if (const Ref<Camera> camera = Camera::Main())
        object.SetRotation(LookRotation(camera->Object().Forward()));
}

} // namespace Tovak
