#include "engine/camera/CameraSystem.h"

#include "engine/camera/CameraBrain.h"

namespace Engine {

void CameraSystem::Run(Phase phase) {
    if (phase != Phase::Cameras)
        return;
    Direct(Time::Delta());
    m_IsOpening = false;
}

void CameraSystem::SetBrain(CameraBrain& brain) {
    m_Brain = brain;
    m_IsOpening = true;
    OpenScene();
}

void CameraSystem::Add(VirtualCamera& camera) {
    m_Cameras.emplace_back(camera);
    OpenScene();
}

void CameraSystem::Remove(VirtualCamera& camera) {
    std::erase(m_Cameras, Ref<VirtualCamera>(camera));
}

void CameraSystem::Direct(float seconds) {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : m_Cameras)
        if (!best || camera->Priority >= best->Priority)
            best = camera;
    if (!best || !m_Brain || !m_Brain->IsActiveAndEnabled())
        return;
    if (m_IsOpening)
        m_Brain->CutTo(*best);
    else
        m_Brain->Show(*best, seconds);
}

// World UI turns to the camera as it starts, so the camera must stand right before the first frame.
void CameraSystem::OpenScene() {
    if (m_IsOpening)
        Direct(0);
}

} // namespace Engine
