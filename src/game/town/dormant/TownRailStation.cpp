/*
 * Lays a rail track up to the drop-off position of a milestone level. UpdateSplineLength picks the
 * position and either clips the track mesh there at once or starts MoveWithSpline, which moves the
 * clip and a camera target together and then pulses the stop. Initialize must run before an
 * animated update or ZoneUpgraded, since it fetches the managers they use.
 */
#include "game/town/dormant/TownRailStation.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/tween/Tween.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/effects/ParticleManager.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(TownRailStation);

void TownRailStation::Describe(Fields& fields) {
    IStation::Describe(fields);
    fields.Required("m_Spline", m_Spline);
    fields("m_DropoffPositions", m_DropoffPositions);
    fields("m_StationTM", m_StationTM);
    fields("m_SubStationTransforms", m_SubStationTransforms);
    fields("m_ZoomInCamTransform", m_ZoomInCamTransform);
}

void TownRailStation::Refuse() const {
    throw std::logic_error("service is not implemented for " + Object().Path());
}

void TownRailStation::Initialize(Ref<IStationZone> /*stationZone*/) {
    // Without a game manager the switcher stays empty, and MoveWithSpline lays the track without a
    // camera shot.
    if (const Ref<GameManager> game = GameManager::Instance())
        m_CamSwitcher = game->GetManager<CameraSwitcher>();
    m_ParticleManager = TovakSDK::Instance()->GetManager<ParticleManager>();
    m_HapticManager = TovakSDK::Haptic.Get();
}

void TownRailStation::ZoneUpgraded() {
    m_ParticleManager->PlayParticle(Bindings::Particles::ZoneUpgraded, m_StationTM->Position());
}

Ref<GameObject> TownRailStation::GetSubStationTransform(int index) const {
    // An index equal to the size is valid because stops count from 1: with three stops, index 3
    // reads element 2.
    if (index < 0 || index > static_cast<int>(m_SubStationTransforms.size()))
        return nullptr;
    return index == 0 ? m_StationTM : m_SubStationTransforms[static_cast<std::size_t>(index - 1)];
}

Ref<GameObject> TownRailStation::HighlightSubStation(int index) {
    const Ref<GameObject> transform = GetSubStationTransform(index);
    if (!transform)
        return nullptr;
    return HighlightTransform(transform, index == 0 ? 1.1f : 1.2f);
}

Ref<GameObject> TownRailStation::HighlightTransform(Ref<GameObject> transform, float scaleMult) {
    const Vec3 former = transform->LocalScale();
    // The way back starts only when the growth is complete, so a whole pulse takes 0.3 seconds and
    // ends at the scale found at the start.
    Tween::Scale(transform, former * scaleMult, k_PulseSeconds).OnComplete(transform, [transform, former] {
        Tween::Scale(transform, former, k_PulseSeconds);
    });
    return transform;
}

Ref<SplineMesh> TownRailStation::Track() const {
    return m_Spline->GetComponent<SplineMesh>();
}

void TownRailStation::UpdateSplineLength(int milestoneLevel, bool animateSpline) {
    // With no positions the clamp below would get an upper bound of -1, under its lower bound of
    // 0.
    if (m_DropoffPositions.empty())
        return;
    const int count = static_cast<int>(m_DropoffPositions.size());
    // With four positions, level 6 gives index 3 and level -1 gives index 0.
    const int index = std::clamp(milestoneLevel, 0, count - 1);
    // This must be stored first, as GetCurrentDropOffPosition reads it on the next line.
    m_CurrentDropOffPositionIndex = static_cast<std::size_t>(index);
    const double setSplineUpto = GetCurrentDropOffPosition();
    if (!animateSpline) {
        Track()->SetClipTo(setSplineUpto);
        return;
    }
    // The stop to pulse is capped by the number of substations, so HighlightSubStation finds one
    // even when there are more positions than stops. Level 2 with one substation pulses stop 1,
    // and level 0 pulses the station itself.
    if (milestoneLevel < count)
        StartRoutine(
            MoveWithSpline(Track(), setSplineUpto, std::min(static_cast<int>(m_SubStationTransforms.size()), index)));
}

Routine TownRailStation::MoveWithSpline(Ref<SplineMesh> pathGenerator, double setSplineUpto, int substationIndex) {
    const Ref<GameObject> cameraTarget = GameObject::Create("CameraTarget");
    cameraTarget->SetPosition(m_Spline->Evaluate(GetCurrentDropOffPosition()).Position);
    if (m_CamSwitcher)
        m_CamSwitcher->PlayCam({.Camera = Bindings::Cameras::TrainStationZoomCam,
                                .Target = cameraTarget,
                                .DisableWorldSwipe = true,
                                .DisableTouch = true,
                                .ForceDeselectUI = true,
                                .IsTemporary = true,
                                .TemporaryTime = k_ShotSeconds});
    // One step sets both the clip and the camera target from the same percent, which keeps the
    // target at the end of the laid track.
    const auto layTo = [this, pathGenerator, cameraTarget](double percent) {
        pathGenerator->SetClipTo(percent);
        cameraTarget->SetPosition(m_Spline->Evaluate(percent).Position);
    };
    // Laying begins at the present clip, so the track grows from where it last ended. The wait
    // holds back the pulse and the haptic until the track has reached the stop.
    co_await Tween::Between(this, pathGenerator->ClipTo(), setSplineUpto, k_LayingSeconds, layTo).Ease(Ease::InOutSine);
    HighlightSubStation(substationIndex);
    m_HapticManager->PlayHaptic(HapticPreset::LightImpact);
    cameraTarget->Destroy();
}

void TownRailStation::HandleStateChanged(IBAvailabilityState newState) {
    IStation::HandleStateChanged(newState);
    // A station without a zone has nobody to tell. The track's object is switched on only at
    // AVAILABLE, so reaching AVAILABLE_FOR_UNLOCK does not show it.
    if (newState == IBAvailabilityState::AVAILABLE_FOR_UNLOCK && AssociatedZone)
        AssociatedZone->AvailableForUnlock();
    else if (newState == IBAvailabilityState::AVAILABLE)
        m_Spline->Object().SetActive(true);
}

} // namespace Tovak
