/*
 * Ties a platform's track and its train together. Loading settles the stop and exit percents,
 * building grows the track and has the train built, and each service call then goes on to the
 * assigned train, which must be set before any of them. The station fills in the document's
 * station, zone and cash point before the train receives it.
 */
#include "game/trains/core/TrainStation.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/support/Helper.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStationZone.h"

namespace Tovak {

REGISTER_CLASS(TrainStation);

namespace {

constexpr double k_TrackMiddle = 0.5;
constexpr float k_GrowSeconds = 1.2f;
constexpr float k_BuildSeconds = 2;

} // namespace

void TrainStation::Describe(Fields& fields) {
    IStation::Describe(fields);
    fields.Required("m_Spline", m_Spline);
    fields("m_TrainStopPercentage", m_TrainStopPercentage);
    fields("m_TrainExitPercentage", m_TrainExitPercentage);
    fields.Required("m_CashCollectionTransform", m_CashCollectionTransform);
    fields("m_StopMarker", m_StopMarker);
    fields("m_ExitMarker", m_ExitMarker);
}

void TrainStation::OnLoaded() {
    IStation::OnLoaded();
    // A marker wins over the percent given in content; without one the content's percent, or the
    // default, stands.
    if (m_StopMarker)
        m_TrainStopPercentage = static_cast<float>(m_Spline->Project(m_StopMarker->Position()).Percent);
    if (m_ExitMarker)
        m_TrainExitPercentage = static_cast<float>(m_Spline->Project(m_ExitMarker->Position()).Percent);
}

void TrainStation::BuildSpline(bool withAnimation) {
    // Set before the train is built, because its build state reads the flag to choose between
    // placing the pieces and raising them.
    AssignedTrain->GetMovementConfig().PlaySpawnAnimation = withAnimation;
    if (withAnimation) {
        SetOccupancy(Occupancy::Occupied);
        GrowTrack();
        // The two seconds outlast the track's growth of 1.2, so the station is not freed while the
        // track is still spreading.
        Helper::ExecuteAfter(k_BuildSeconds, {this, [this] { SetOccupancy(Occupancy::Free); }});
    }
    const auto document = std::make_shared<TrainDocument>();
    document->TrainStation = this;
    document->TrainStationZone = AssociatedZone.As<TrainStationZone>();
    AssignedTrain->Build(document);
}

void TrainStation::GrowTrack() {
    const Ref<SplineMesh> track = m_Spline->GetComponent<SplineMesh>();
    // The full clip range is read before the track collapses to its middle, since these values are
    // where the growth has to end.
    const double from = track->ClipFrom();
    const double to = track->ClipTo();
    track->SetClipRange(k_TrackMiddle, k_TrackMiddle);
    // Both ends spread from the middle together. For a full range of 0 to 1, a progress of 0.25
    // shows 0.375 to 0.625. OutBack runs past 1 before it settles, so the values passed overshoot
    // the ends for a moment and then come back to them.
    const auto grow = [=](double progress) {
        track->SetClipRange(std::lerp(k_TrackMiddle, from, progress), std::lerp(k_TrackMiddle, to, progress));
    };
    Tween::Between(track, 0.0, 1.0, k_GrowSeconds, grow).Ease(Ease::OutBack).OnComplete(this, [] {
        TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
    });
}

void TrainStation::AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) {
    SetOccupancy(Occupancy::Occupied);
    const std::shared_ptr<TrainDocument> document = TrainDocument::From(serviceDocument);
    document->TrainStation = this;
    document->TrainStationZone = AssociatedZone.As<TrainStationZone>();
    document->ServiceInfo.CashCollectionTM = m_CashCollectionTransform;
    AssignedTrain->AssignService(document);
    // Readiness is reported within the call, once the train has its document; nothing is waited
    // for here.
    onReady();
}

void TrainStation::BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) {
    AssignedTrain->BeginService(std::move(serviceDocument), std::move(onCompleted));
}

void TrainStation::EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) {
    AssignedTrain->EndService(std::move(serviceDocument), std::move(onCompleted));
}

void TrainStation::HandleStateChanged(IBAvailabilityState newState) {
    IStation::HandleStateChanged(newState);
    // Just these two states switch the track on or off. In the others it stays as it was.
    if (newState == IBAvailabilityState::AVAILABLE || newState == IBAvailabilityState::HIDDEN)
        m_Spline->Object().SetActive(newState == IBAvailabilityState::AVAILABLE);
}

} // namespace Tovak
