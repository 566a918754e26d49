#pragma once

#include "game/Game.h"

namespace Tovak {

// Holds a figure's pose, and hands it to the renderer on its object as the properties _Pivot0, _Axis0 and _Angle0 to
// _Angle5, in the order of the fields.
class LimbRotatorController : public Component {
public:
    struct LimbRotation {
        std::string Name;
        Vec3 Pivot;
        Vec3 Axis = Engine::Axis::Up;
        float Angle = 0;

        void Describe(Fields& fields);
    };

    LimbRotation LeftArm{"Left Arm"};
    LimbRotation RightArm{"Right Arm"};
    LimbRotation LeftLeg{"Left Leg"};
    LimbRotation RightLeg{"Right Leg"};
    LimbRotation Spine{"Spine"};
    LimbRotation Head{"Head"};

    void Describe(Fields& fields) override;

    // Runs on enabling; call it again after a change.
    void ApplyRotationToShader();

protected:
    void OnEnable() override { ApplyRotationToShader(); }
};

} // namespace Tovak
