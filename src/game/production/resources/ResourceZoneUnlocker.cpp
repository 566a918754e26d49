/*
 * Turns upgrades of goods zones into opened parts of the resource zone, and plays a short camera
 * tour when the first resource order comes in. Upgrades arrive as transactions, which are heard
 * only while the component is enabled. The game state listeners stay from Initialize until
 * OnDestroy, whether it is enabled or not. An upgrade first opens the zone itself and then applies
 * the configured steps of that service.
 */
#include "game/production/resources/ResourceZoneUnlocker.h"

#include "engine/content/Fields.h"
#include "game/production/resources/IResourceZone.h"
#include "game/production/trucks/ITransportVehicle.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Transaction.h"

namespace Tovak {

REGISTER_CLASS(ResourceZoneUnlocker);

namespace {

constexpr float k_TourShotSeconds = 2.5f;
constexpr double k_SecondsBetweenShots = 3;

} // namespace

void ResourceZoneUnlocker::Config::Describe(Fields& fields) {
    fields.Required("LevelNumber", LevelNumber);
    fields("ResourceZoneComponent", ResourceZoneComponent);
    fields("ResourceTransportVehicle", ResourceTransportVehicle);
    fields("UnlockConfigs", UnlockConfigs);
}

void ResourceZoneUnlocker::ConfigList::Describe(Fields& fields) {
    fields("Configs", Configs);
}

void ResourceZoneUnlocker::Describe(Fields& fields) {
    fields("m_ConfigDict", m_ConfigDict);
    fields.Required("m_ResourceZone", m_ResourceZone);
    fields("m_SubStation", m_SubStation);
    fields("m_GoodsTrainCameraTarget", m_GoodsTrainCameraTarget);
}

void ResourceZoneUnlocker::Initialize() {
    TovakSDK::GameData->AddGameStateUpdateListener(GameStates::OnResourceZoneUnlocked, this);
    TovakSDK::GameData->AddGameStateUpdateListener(GameStates::FirstResourceOrderReceived, this);
    // Initialize and OnEnable can come in either order, and the later one subscribes. If the
    // component was enabled first, OnEnable skipped it because the flag was still false, so it
    // happens here. If it is still disabled, the next OnEnable does it.
    if (!m_IsInitialized && IsActiveAndEnabled())
        TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this,
                                               &ResourceZoneUnlocker::OnTransaction);
    m_IsInitialized = true;
}

void ResourceZoneUnlocker::OnEnable() {
    if (m_IsInitialized)
        TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this,
                                               &ResourceZoneUnlocker::OnTransaction);
}

void ResourceZoneUnlocker::OnDisable() {
    // Nothing was subscribed before Initialize, and the event manager may already be gone when
    // this runs.
    if (m_IsInitialized && TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this,
                                              &ResourceZoneUnlocker::OnTransaction);
}

void ResourceZoneUnlocker::OnDestroy() {
    if (m_IsInitialized && TovakSDK::GameData) {
        TovakSDK::GameData->RemoveGameStateUpdateListener(GameStates::OnResourceZoneUnlocked, this);
        TovakSDK::GameData->RemoveGameStateUpdateListener(GameStates::FirstResourceOrderReceived, this);
    }
}

void ResourceZoneUnlocker::OnTransaction(const std::any& data) {
    // The event carries other kinds of transaction too; those give null here and are ignored.
    const auto* upgrade = TransactionEvent::DataOf<Transaction::Data::ZoneUpgraded>(data);
    if (!upgrade)
        return;
    const ServiceType service = upgrade->ServiceType;
    // Comes before the lookup below, so an upgrade of one of these services opens the zone even if
    // no steps are configured for it.
    if (service == ServiceType::Service_Goods_1 || service == ServiceType::Service_Goods_2 ||
        service == ServiceType::Service_Goods_3)
        CheckForUnlock();
    const ConfigList* list = m_ConfigDict.Find(service);
    if (!list)
        return;
    for (const Config& config : list->Configs) {
        // Applies every step up to the new level, not just the newest. With steps at 1, 3 and 5,
        // an upgrade to level 3 applies the first two and skips the third. Levels that were jumped
        // over are thus caught up, but earlier steps run again with each upgrade, so their actions
        // must bear repetition.
        if (config.LevelNumber > upgrade->ZoneLevel)
            continue;
        if (config.ResourceTransportVehicle)
            config.ResourceTransportVehicle->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
        if (config.ResourceZoneComponent)
            config.ResourceZoneComponent->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
        for (const MiningArea::UnlockConfig& unlock : config.UnlockConfigs)
            unlock.TriggerChangeConfig();
    }
}

void ResourceZoneUnlocker::CheckForUnlock() {
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::OnResourceZoneUnlocked);
    // Later goods upgrades come through here as well, so a zone that is already open is not
    // unlocked twice.
    if (!m_ResourceZone->IsUnlocked())
        m_ResourceZone->Unlock();
}

void ResourceZoneUnlocker::OnGameStateUpdate(GameStates state) {
    // The other registered state, OnResourceZoneUnlocked, also arrives here and needs no action.
    if (state == GameStates::FirstResourceOrderReceived)
        StartRoutine(OnboardingRoutine());
}

Routine ResourceZoneUnlocker::OnboardingRoutine() {
    const auto shot = [](Ref<GameObject> target) {
        if (target)
            TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::TrainStationZoomCam,
                                    .Target = target,
                                    .DisableWorldSwipe = true,
                                    .DisableTouch = true,
                                    .ForceDeselectUI = true,
                                    .IsTemporary = true,
                                    .TemporaryTime = k_TourShotSeconds});
    };
    shot(m_SubStation);
    // A shot lasts 2.5 seconds and the next starts after 3, which leaves half a second between
    // them. The wait runs even if the first target is empty.
    co_await Seconds(k_SecondsBetweenShots);
    shot(m_GoodsTrainCameraTarget);
}

} // namespace Tovak
