/*
 * Describes the name lists of the SDK's modules, hands them out as bindings for the code
 * generator, and sets up the matching scene objects. Both scene helpers first look for an existing
 * manager and leave the scene as it is when they find one.
 */
#include "game/sdk/config/IModuleConfig.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/core/Scenes.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"

namespace Tovak {

REGISTER_CLASS(TovakSDKModuleConfig);
REGISTER_CLASS(CameraModuleConfig);
REGISTER_CLASS(CurrencyModuleConfig);

namespace {

// Returns true, after logging the name of the object found, when the caller must stop.
template <class Manager>
bool RefuseSecond() {
    // Inactive objects count too, so a manager that is switched off still blocks a second one.
    const Ref<Manager> existing = Scenes::Get().FindFirst<Manager>(Inactive::Include);
    if (existing)
        Log::Error("We already have the SDK manager on the scene! -> {}", existing->Object().Name());
    return static_cast<bool>(existing);
}

} // namespace

void TovakSDKModuleConfig::ManagerPrefab::Describe(Fields& fields) {
    fields.Required("Type", Type);
    fields.Required("Prefab", Prefab);
}

void TovakSDKModuleConfig::Describe(Fields& fields) {
    fields("Particles", Particles);
    fields("Sounds", Sounds);
    fields("Events", Events);
    fields("TimeConfigs", TimeConfigs);
    fields("ManagerPrefabs", ManagerPrefabs);
}

std::vector<CodeGenerator::Binding> TovakSDKModuleConfig::Bindings() const {
    // The last enumeration is called TimeConfig, without the s of its field.
    return {{"Particles", Particles}, {"Sounds", Sounds}, {"Events", Events}, {"TimeConfig", TimeConfigs}};
}

void TovakSDKModuleConfig::CreateSceneObject() {
    if (RefuseSecond<TovakSDK>())
        return;
    // With this flag off, the SDK's Setup still collects managers but returns before Init,
    // PostInit and the save migration.
    const Value sdk = Value::Map({{"m_InitOnAwake", false}});
    Spawn(Value::Map({{"name", "TovakSDK"}, {"components", Value::Map({{"TovakSDK", sdk}})}}));
}

void CameraModuleConfig::Describe(Fields& fields) {
    fields("Cameras", Cameras);
}

void CameraModuleConfig::Setup() {
    throw std::logic_error("CameraModuleConfig::Setup is not implemented");
}

void CameraModuleConfig::CreateSceneObject() {
    if (RefuseSecond<CameraSwitcher>())
        return;
    const Ref<GameObject> switcher = GameObject::Create("CameraSwitcher");
    switcher->AddComponent<CameraSwitcher>();
    // Inactive cameras are included because a scene starts with only the default camera's object
    // active.
    for (const Ref<VirtualCamera>& camera : Scenes::Get().FindAll<VirtualCamera>(Inactive::Include))
        camera->Object().SetParent(switcher);
}

void CurrencyModuleConfig::Describe(Fields& fields) {
    fields("Currency", Currency);
}

void CurrencyModuleConfig::Setup() {
    throw std::logic_error("CurrencyModuleConfig::Setup is not implemented");
}

} // namespace Tovak
