/*
 * Places a level piece's decorations when Build is called, by one of two layouts that exclude each
 * other. Describe fills the two lists, the spline and the config reference from content; Build
 * then reads a switch from that config and walks either the spline list or the free list. Each
 * entry becomes a new object made from the prefab that its ObjectKey selects.
 */
#include "game/templates/levels/HCLevelObject.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "game/sdk/config/GameConfig.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(HCLevelObject);

void ILevelObject::Describe(Fields& fields) {
    fields("m_GameConfig", m_GameConfig);
}

void ILevelObject::Build(const Tovak::GameConfig&, const HCLevelConfig::Configuration&) {}

void HCLevelObject::ObjectConfiguration::Describe(Fields& fields) {
    fields.Required("ObjectKey", ObjectKey);
    fields("PositionOffset", PositionOffset);
    fields("RotationOffset", RotationOffset);
}

void HCLevelObject::OnPathObjects::Describe(Fields& fields) {
    fields.Required("ObjectKey", ObjectKey);
    fields("PositionOnSpline", PositionOnSpline);
    fields("PositionOffset", PositionOffset);
    fields("RotationOffset", RotationOffset);
}

void HCLevelObject::Describe(Fields& fields) {
    // The base reads m_GameConfig, which Build needs to choose the layout.
    ILevelObject::Describe(fields);
    fields("StationZone", StationZone);
    fields("m_ObjectsToInstantiate", m_ObjectsToInstantiate);
    fields("m_Spline", m_Spline);
    fields("m_OnPathObjects", m_OnPathObjects);
}

void HCLevelObject::Build(const Tovak::GameConfig& gameConfig, const HCLevelConfig::Configuration&) {
    // The switch comes from the piece's own config, the prefabs from the one passed in.
    if (m_GameConfig->NeedSplinesInLevelGeneration) {
        for (const OnPathObjects& entry : m_OnPathObjects) {
            const SplineSample sample = m_Spline->Evaluate(entry.PositionOnSpline);
            const Ref<GameObject> decoration = Instantiate(gameConfig.GetPrefabFor(entry.ObjectKey), Object());
            // The offset is added unrotated, so (1, 0, 0) shifts along the piece's x axis however
            // the spline turns. The rotation offset is applied on top of the spline's own
            // rotation.
            decoration->SetLocalPosition(sample.Position + entry.PositionOffset);
            decoration->SetLocalRotation(sample.Rotation() * entry.RotationOffset);
        }
        return;
    }
    for (const ObjectConfiguration& entry : m_ObjectsToInstantiate) {
        const Ref<GameObject> decoration = Instantiate(gameConfig.GetPrefabFor(entry.ObjectKey), Object());
        decoration->SetLocalPosition(entry.PositionOffset);
        decoration->SetLocalRotation(entry.RotationOffset);
    }
}

void HCLevelObject::CacheReferences() {
    StationZone = GetComponent<IStationZone>();
}

} // namespace Tovak
