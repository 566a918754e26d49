/*
 * Stores six limb poses and writes them to the material properties of the MeshRenderer on the same
 * object, which must therefore have one.
 */
#include "game/town/ambience/LimbRotatorController.h"

#include "engine/content/Fields.h"
#include "engine/render/MeshRenderer.h"

namespace Tovak {

REGISTER_CLASS(LimbRotatorController);

void LimbRotatorController::LimbRotation::Describe(Fields& fields) {
    fields("name", Name);
    fields("pivot", Pivot);
    fields("axis", Axis);
    fields("angle", Angle);
}

void LimbRotatorController::Describe(Fields& fields) {
    fields("LeftArm", LeftArm);
    fields("RightArm", RightArm);
    fields("LeftLeg", LeftLeg);
    fields("RightLeg", RightLeg);
    fields("Spine", Spine);
    fields("Head", Head);
}

void LimbRotatorController::ApplyRotationToShader() {
    MaterialProperties& properties = GetComponent<MeshRenderer>()->Properties();
    int index = 0;
    // A limb's place in this list is the number in its property names, so Spine always fills
    // _Pivot4, _Axis4 and _Angle4.
    for (const LimbRotation* limb : {&LeftArm, &RightArm, &LeftLeg, &RightLeg, &Spine, &Head}) {
        const std::string number = std::to_string(index++);
        properties.SetVector("_Pivot" + number, Vec4(limb->Pivot, 0));
        // An axis of any length gives only a direction: (0, 2, 0) goes out as (0, 1, 0, 0).
        properties.SetVector("_Axis" + number, Vec4(Normalized(limb->Axis), 0));
        properties.SetFloat("_Angle" + number, limb->Angle);
    }
}

} // namespace Tovak
