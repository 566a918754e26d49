#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/IManager.h"

#include <deque>
#include <unordered_map>

namespace Engine {
struct ScreenSurvey;
}

namespace Tovak {

class MapInputManager;
class TouchManager;

// A shot: which camera, what it follows, and what the player may do meanwhile.
struct CamSwitchSettings {
    Bindings::Cameras Camera = Bindings::Cameras::Default;
    Ref<GameObject> Target; // without one, the default camera follows the player's panning
    bool DisableWorldSwipe = false;
    bool DisableTouch = false;
    bool ForceDeselectUI = false;

    // The camera comes back by itself, but only if the selection is dropped as well.
    bool IsTemporary = false;
    float TemporaryTime = 0;

    // Carried for callers; the switcher does not act on them.
    bool ChangeDefaultCam = false;
    Bindings::Cameras NewDefaultCam = Bindings::Cameras::Default;
};

// The town's named cameras, of which one is live. A scene starts with only the default camera's object active.
// A request for the camera that is live already switches nothing, and does not run its `onComplete`.
//
//     TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::ZoneCam, .Target = m_Centre, .DisableWorldSwipe = true});
class CameraSwitcher : public Component, public IManager {
public:
    Ref<Engine::Camera> MainCamera;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // A temporary shot completes on its return. A later shot that is not temporary cancels that return.
    void PlayCam(const CamSwitchSettings& settings, Action onComplete = {});

    // Queued shots play in turn, each half a second after the one before has completed.
    void PlayCamInQueue(const CamSwitchSettings& settings);

    // Only the switch, leaving targets, panning and taps as they are.
    void SwitchCameraPermanent(Bindings::Cameras camera, const Action& onComplete = {});
    void SwitchCameraTemporary(Bindings::Cameras camera, float switchBackAfter, Action onComplete = {});

    // Both throw for a camera that this town lacks.
    Ref<VirtualCamera> GetVCamFor(Bindings::Cameras camera) const { return m_CameraToConfigDict.At(camera); }
    void SetVCamTarget(Bindings::Cameras camera, Ref<GameObject> target);

    // The live camera, and changes to it.
    Bindings::Cameras CurrentCamera() const { return m_CurrentCamera; }
    void ZoomInCurrenctCamera(float distance, float duration);
    void ChangeCameraDistance(float distance, float xRotation);

    // The height, as a share of the screen from the bottom, at which a shot frames its target: the one it was given
    // while that lies well inside the tallest band of the screen's middle that the screen's UI leaves clear (the open
    // panel below, the HUD above, the notch and the bars), and else the middle of that band.
    static float ClearShotHeight(const Engine::ScreenSurvey& survey, float given);

protected:
    void OnDestroy() override;

private:
    // A live shot with a target keeps it where the screen's UI leaves it clear, easing there.
    void LateUpdate() override;

    struct Config {
        Ref<VirtualCamera> VCam;
        Bindings::Cameras Camera = Bindings::Cameras::Default;

        void Describe(Fields& fields);
    };

    void MakeLive(Bindings::Cameras camera);
    Routine SwitchBack(Bindings::Cameras camera, float seconds, Action onComplete);
    void PlayNextCamSettings();
    void OnQueuedShotComplete();
    void AllowPanning(bool isAllowed);
    Ref<GameObject> TargetOf(const CamSwitchSettings& settings) const;

    Ref<MapInputManager> m_MapInputManager;
    Ref<TouchManager> m_TouchManager;
    std::vector<Config> m_Configs;

    OrderedMap<Bindings::Cameras, Ref<VirtualCamera>> m_CameraToConfigDict;
    Bindings::Cameras m_CurrentCamera = Bindings::Cameras::Default;
    RoutineHandle m_SwitchCameraTemporaryRoutine;
    std::deque<CamSwitchSettings> m_CamSwitchSettingsQueue;
    std::unordered_map<const VirtualCamera*, float> m_GivenHeights;
};

} // namespace Tovak
