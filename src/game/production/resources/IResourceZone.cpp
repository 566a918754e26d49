/*
 * Runs a group of components as one place that can be unlocked and selected. Build has to come
 * before Initialize, because components copy the pool and the town system out of the zone in their
 * own Initialize. A selection starts in OnSelect, which stores the callback and takes over camera
 * and panel; OnPanelClose or ForceDeselect then runs that callback, resets the camera and calls
 * OnExit.
 */
#include "game/production/resources/IResourceZone.h"

#include "engine/content/Fields.h"
#include "game/production/mine/MiningArea.h"
#include "game/production/resources/IResourceZoneComponent.h"
#include "game/production/resources/ResourceZoneUnlocker.h"
#include "game/production/resources/TownResourceSystem.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/town/TownManager.h"
#include "game/town/stations/AvailabilityHandler.h"
#include "game/ui/panels/UIPanelManager.h"
#include "game/ui/panels/UIPanelPainter.h"

namespace Tovak {

void IResourceZone::UnlockConfig::Describe(Fields& fields) {
    fields.Required("ResourceZoneComponent", ResourceZoneComponent);
    fields.Required("State", State);
}

void IResourceZone::Describe(Fields& fields) {
    fields("m_ResourceZoneUnlocker", m_ResourceZoneUnlocker);
    fields.Required("m_AvailabilityHandler", m_AvailabilityHandler);
    fields("m_ResourceZoneComponents", m_ResourceZoneComponents);
    fields("m_UniqueSubstring", m_UniqueSubstring);
    fields("m_CameraTarget", m_CameraTarget);
    fields("m_ZoneUnlockTM", m_ZoneUnlockTM);
    fields("m_ZoneCamera", m_ZoneCamera);
    fields("m_UnlockConfigs", m_UnlockConfigs);
}

void IResourceZone::OnLoaded() {
    if (m_ResourceZoneComponents.empty())
        CacheResourceAreas();
}

void IResourceZone::CacheResourceAreas() {
    // A hidden area has an inactive object, so a search without the inactive ones would miss it
    // and shift the numbers of those after it.
    m_ResourceZoneComponents = Object().GetComponentsInChildren<IResourceZoneComponent>(Inactive::Include);
    int number = 0;
    for (const Ref<IResourceZoneComponent>& component : m_ResourceZoneComponents)
        component->SetUniqueId(m_UniqueSubstring + std::to_string(++number));
}

void IResourceZone::Build(Ref<TownManager> townManager) {
    LevelPool = GameManager::Instance()->GetManager<Tovak::LevelPool>();
    // Without a town manager the system stays null, which components have to check before they use
    // it.
    if (townManager)
        TownResourceSystem = townManager->GetTownSystem<Tovak::TownResourceSystem>();
}

void IResourceZone::Initialize() {
    // This comes before the loop because components act on their availability state as soon as
    // they are initialized.
    m_AvailabilityHandler->ManageAvailability();
    for (const Ref<IResourceZoneComponent>& component : m_ResourceZoneComponents) {
        if (const Ref<MiningArea> area = component.As<MiningArea>())
            miningArea = area;
        component->Initialize(this);
    }
    if (m_ResourceZoneUnlocker)
        m_ResourceZoneUnlocker->Initialize();
}

std::vector<Ref<IAvailabilityComponent>> IResourceZone::AvailabilityComponents() const {
    return {m_ResourceZoneComponents.begin(), m_ResourceZoneComponents.end()};
}

bool IResourceZone::IsUnlocked() const {
    // The first component stands for the whole zone, so the order of the list matters. An empty
    // list makes at() throw.
    return m_ResourceZoneComponents.at(0)->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
}

void IResourceZone::Unlock() {
    for (const UnlockConfig& config : m_UnlockConfigs)
        config.ResourceZoneComponent->ChangeAvailabilityState(config.State);
    // Sent after every config is applied, so listeners see the new states. An area that has just
    // become available may still be waiting for its delayed start.
    OnZoneUnlocked();
}

void IResourceZone::OnSelect(Action onSelectionDone) {
    if (!IsUnlocked()) {
        onSelectionDone();
        return;
    }
    m_OnSelectionDone = std::move(onSelectionDone);
    TovakSDK::Cam->PlayCam({.Camera = m_ZoneCamera, .Target = m_CameraTarget, .DisableWorldSwipe = true});
    UIPanelPainter::PaintPanel(UIPanelType::JoystickActionPanel, Ref<IUIPanelUser>(this));
    OnEnter();
}

// Another selection has taken over, so the zone's panel goes too.
void IResourceZone::ForceDeselect() {
    // The field is public and keeps its last value, so without the reset a reader would still see
    // the stick pushed after the selection ended.
    JoystickDirection = Vec3(0);
    if (m_OnSelectionDone && TovakSDK::UIPanel && TovakSDK::UIPanel->IsPanelOpen(UIPanelType::JoystickActionPanel))
        UIPanelPainter::HidePanel(UIPanelType::JoystickActionPanel);
    // The callback is taken out of the member before it runs, so if it leads to a new selection,
    // the callback stored by that one is not wiped.
    std::exchange(m_OnSelectionDone, {})();
    ResetCamera();
    OnExit();
}

void IResourceZone::OnPanelClose() {
    JoystickDirection = Vec3(0);
    std::exchange(m_OnSelectionDone, {})();
    ResetCamera();
    OnExit();
}

void IResourceZone::ResetCamera() {
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default});
}

} // namespace Tovak
