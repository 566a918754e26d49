#include "game/sdk/camera/CameraSwitcher.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiSystem.h"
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

// A shot's target keeps clear of the UI across the middle of the screen, a share of its width to each side.
constexpr float k_ClearColumn = 0.2f;
// Bands lower than this share of the screen are no place to frame anything.
constexpr float k_LeastBand = 0.12f;
// The given height is kept while it lies this share of the band away from its ends.
constexpr float k_BandMargin = 0.25f;
// How quickly a shot eases to its clear height: the share of the way a second.
constexpr float k_EaseRate = 8;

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

float CameraSwitcher::ClearShotHeight(const ScreenSurvey& survey, float given) {
    const Rect& screen = survey.Screen;
    const float height = screen.Size().y;
    if (height <= 0)
        return given;
    const float middle = screen.Center().x;
    const float half = screen.Size().x * k_ClearColumn;
    std::vector<std::pair<float, float>> blocked;
    for (const ScreenCover& cover : survey.Covers) {
        const Rect area = cover.Caught.value_or(cover.Drawn);
        if (area.HasArea() && area.Max.x > middle - half && area.Min.x < middle + half)
            blocked.emplace_back(area.Min.y, area.Max.y);
    }
    std::ranges::sort(blocked);
    const float top = std::min(screen.Max.y, survey.Safe.Max.y);
    float low = std::max(screen.Min.y, survey.Safe.Min.y);
    std::pair<float, float> tallest{low, low};
    for (const auto& [from, to] : blocked) {
        if (from > low && from - low > tallest.second - tallest.first)
            tallest = {low, std::min(from, top)};
        low = std::max(low, to);
    }
    if (top - low > tallest.second - tallest.first)
        tallest = {low, top};
    const float band = tallest.second - tallest.first;
    if (band < height * k_LeastBand)
        return given;
    const float wanted = screen.Min.y + given * height;
    if (wanted >= tallest.first + band * k_BandMargin && wanted <= tallest.second - band * k_BandMargin)
        return given;
    return ((tallest.first + tallest.second) / 2 - screen.Min.y) / height;
}

void CameraSwitcher::LateUpdate() {
    if (m_CurrentCamera == Cameras::Default || !m_CameraToConfigDict.Contains(m_CurrentCamera))
        return;
    const Ref<VirtualCamera> live = GetVCamFor(m_CurrentCamera);
    if (!live->Follow)
        return;
    const float given = m_GivenHeights.try_emplace(live.Get(), live->ScreenPoint().y).first->second;
    // The screen as the player saw it at the last layout: the shot eases towards it, and a walk of the screen's UI
    // before this frame's layout would be taken again after it.
    const ScreenSurvey& survey = UiSystem::Get().LastSurvey();
    if (survey.IsSceneBehindABackdrop)
        return;
    const Vec2 now = live->ScreenPoint();
    const float goal = ClearShotHeight(survey, given);
    const float step = std::min(1.0f, k_EaseRate * Time::Delta());
    live->SetScreenPoint({now.x, now.y + (goal - now.y) * step});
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
