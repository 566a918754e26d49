#include "game/sdk/camera/CameraSwitcher.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/MapInputManager.h"

namespace Tovak {

REGISTER_CLASS(CameraSwitcher);

using Bindings::Cameras;

namespace {

// The camera sets off for home a little before taps count again.
constexpr float k_ReturnLead = 0.2f;
constexpr double k_SecondsBetweenQueuedShots = 0.5;

} // namespace

void CameraSwitcher::Config::Describe(Fields& fields) {
    fields.Required("VCam", VCam);
    fields.Required("Camera", Camera);
}

void CameraSwitcher::Describe(Fields& fields) {
    fields("MainCamera", MainCamera);
    fields.Required("m_MapInputManager", m_MapInputManager);
    fields.Required("m_TouchManager", m_TouchManager);
    fields.Required("m_Configs", m_Configs);
    fields.Check(std::ranges::count(m_Configs, Cameras::Default, &Config::Camera) == 1, "m_Configs",
                 "one entry for the Default camera");
}

void CameraSwitcher::OnAwake() {
    for (const Config& config : m_Configs)
        m_CameraToConfigDict.Add(config.Camera, config.VCam);
    TovakSDK::RegisterGameManagerComponent(this);
}

void CameraSwitcher::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void CameraSwitcher::PlayCam(const CamSwitchSettings& settings, Action onComplete) {
    SetVCamTarget(settings.Camera, TargetOf(settings));
    if (!settings.IsTemporary)
        m_SwitchCameraTemporaryRoutine.Stop();
    AllowPanning(!settings.DisableWorldSwipe);
    m_TouchManager->IsEnabled = !settings.DisableTouch;

    if (settings.ForceDeselectUI && settings.IsTemporary) {
        m_TouchManager->DisableFor(settings.TemporaryTime);
        const auto onReturn = [this, onComplete = std::move(onComplete)] {
            AllowPanning(true);
            onComplete();
        };
        SwitchCameraTemporary(settings.Camera, settings.TemporaryTime - k_ReturnLead, {this, onReturn});
        return;
    }
    if (settings.ForceDeselectUI)
        m_TouchManager->ClearActiveTouchReceiver();
    SwitchCameraPermanent(settings.Camera, onComplete);
}

Ref<GameObject> CameraSwitcher::TargetOf(const CamSwitchSettings& settings) const {
    const bool followsPanning = !settings.Target && settings.Camera == Cameras::Default;
    return followsPanning ? m_MapInputManager->TrackingTransform() : settings.Target;
}

void CameraSwitcher::AllowPanning(bool isAllowed) {
    m_MapInputManager->Track = isAllowed;
}

void CameraSwitcher::PlayCamInQueue(const CamSwitchSettings& settings) {
    m_CamSwitchSettingsQueue.push_back(settings);
    if (m_CamSwitchSettingsQueue.size() == 1)
        PlayNextCamSettings();
}

// A shot of the live camera would never complete, and so hold up the queue for good.
void CameraSwitcher::PlayNextCamSettings() {
    const CamSwitchSettings settings = m_CamSwitchSettingsQueue.front();
    const bool isLiveAlready = settings.Camera == m_CurrentCamera;
    PlayCam(settings, {this, &CameraSwitcher::OnQueuedShotComplete});
    if (isLiveAlready)
        OnQueuedShotComplete();
}

void CameraSwitcher::OnQueuedShotComplete() {
    m_CamSwitchSettingsQueue.pop_front();
    if (!m_CamSwitchSettingsQueue.empty())
        After(k_SecondsBetweenQueuedShots, [this] { PlayNextCamSettings(); });
}

void CameraSwitcher::SwitchCameraPermanent(Cameras camera, const Action& onComplete) {
    if (camera == m_CurrentCamera)
        return;
    MakeLive(camera);
    onComplete();
}

void CameraSwitcher::SwitchCameraTemporary(Cameras camera, float switchBackAfter, Action onComplete) {
    const Cameras previous = m_CurrentCamera;
    if (camera == previous)
        return;
    MakeLive(camera);
    m_SwitchCameraTemporaryRoutine = StartRoutine(SwitchBack(previous, switchBackAfter, std::move(onComplete)));
}

Routine CameraSwitcher::SwitchBack(Cameras camera, float seconds, Action onComplete) {
    co_await Seconds(seconds);
    MakeLive(camera);
    onComplete();
}

// Several names may share one virtual camera, which must then stay on.
void CameraSwitcher::MakeLive(Cameras camera) {
    const Ref<VirtualCamera> next = GetVCamFor(camera);
    const Ref<VirtualCamera> previous = GetVCamFor(std::exchange(m_CurrentCamera, camera));
    next->Object().SetActive(true);
    if (previous != next)
        previous->Object().SetActive(false);
}

void CameraSwitcher::SetVCamTarget(Cameras camera, Ref<GameObject> target) {
    GetVCamFor(camera)->Follow = target;
}

void CameraSwitcher::ZoomInCurrenctCamera(float distance, float duration) {
    const Ref<VirtualCamera> live = GetVCamFor(m_CurrentCamera);
    Tween::Between(live, live->Distance, distance, duration, [live](float now) { live->Distance = now; });
}

void CameraSwitcher::ChangeCameraDistance(float distance, float xRotation) {
    const Ref<VirtualCamera> live = GetVCamFor(m_CurrentCamera);
    live->Distance = distance;
    live->Object().SetRotation(Euler({xRotation, 0, 0}));
}

} // namespace Tovak
