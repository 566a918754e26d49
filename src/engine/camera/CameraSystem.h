#pragma once

#include "engine/core/World.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

// Knows the enabled virtual cameras and runs the brain once everything else has moved.
class CameraSystem : public System {
public:
    void Run(Phase phase) override;

    void SetBrain(CameraBrain& brain);
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);

private:
    void Direct(float seconds);
    void OpenScene();

    Ref<CameraBrain> m_Brain;
    std::vector<Ref<VirtualCamera>> m_Cameras;
    bool m_IsOpening = true;
};

} // namespace Engine
