/*
 * Turns objects to suit the main camera: Billboard copies its rotation in LateUpdate, while
 * BillboardAtStart takes its forward direction a single time.
 */
#include "game/town/ambience/Billboard.h"

#include "engine/render/Camera.h"

namespace Tovak {

REGISTER_CLASS(Billboard);
REGISTER_CLASS(BillboardAtStart);

void Billboard::Start() {
    m_MainCam = Camera::Main()->Object();
}

void Billboard::LateUpdate() {
    Object().SetRotation(m_MainCam->Rotation());
}

void BillboardAtStart::Start() {
    Object().SetRotation(LookRotation(Camera::Main()->Object().Forward()));
}

} // namespace Tovak
