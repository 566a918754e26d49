/*
 * Runs one railway line: it picks the substations in use, books them for services, and opens the
 * line and its substations. Initialize must come first, since the booking, unlocking and track
 * code use the list, ids and track range that it sets up. A service document passes through
 * AssignService, BeginService and EndService, and the bookings kept between the first and the last
 * steer where the next train may stop. Opening has a presented way, with camera and growing track,
 * and a quiet way that only sets and announces the state.
 */
#include "game/town/railway/RailwayLineStation.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/TrainDocument.h"
#include "game/town/stations/AvailabilityHandler.h"
#include "game/town/stations/Unlocker.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

REGISTER_CLASS(RailwayLineStation);

namespace {

bool IsHidden(const TrainSubStation& substation) {
    return substation.CurrentAvailabilityState() == IBAvailabilityState::HIDDEN;
}

// A substation that still waits to be unlocked does not count as open, even when nothing occupies
// it.
bool IsOpenAndFree(const Ref<TrainSubStation>& substation) {
    return substation->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE &&
           substation->Occupancy() == Occupancy::Free;
}

// The change is announced, and so saved, but not presented.
void OpenQuietly(TrainSubStation& substation) {
    // The old state is read before it is overwritten, because listeners get both. A substation
    // that is already open returns early, so repeated calls announce nothing.
    const IBAvailabilityState oldState = substation.CurrentAvailabilityState();
    if (oldState == IBAvailabilityState::AVAILABLE)
        return;
    substation.SetAvailabilityState(IBAvailabilityState::AVAILABLE);
    substation.OnAvailabilityStateChange(&substation, oldState, IBAvailabilityState::AVAILABLE);
}

} // namespace

void ServiceList::Describe(Fields& fields) {
    fields("SubStations", SubStations);
}

void RailwayLineStation::Describe(Fields& fields) {
    IStation::Describe(fields);
    fields("m_SubstationIndexToServiceTypeExcludeDict", m_SubstationIndexToServiceTypeExcludeDict);
    fields("m_SubStations", m_SubStations);
    fields("m_SubStationsTreatment", m_SubStationsTreatment);
    // Both are required because Initialize uses them without a check.
    fields.Required("m_Spline", m_Spline);
    fields.Required("m_AvailabilityHandler", m_AvailabilityHandler);
}

// Set-up

void RailwayLineStation::Initialize(Ref<IStationZone> stationZone) {
    IStation::Initialize(stationZone);
    ChooseSubstationSet();
    // The id, the listener and Init come before ManageAvailability below, so a state that the
    // handler announces finds a named substation and reaches OnSubstationAvailabilityStateChange.
    for (int index = 0; const Ref<TrainSubStation>& substation : m_SubStations) {
        substation->SetUniqueId(Format("{0}_{1}", UniqueId(), index));
        substation->OnAvailabilityStateChange.Connect(this, &RailwayLineStation::OnSubstationAvailabilityStateChange);
        substation->Init(index);
        // A substation without an entry gets an empty list and refuses no service.
        substation->ExcludedServiceTypes = m_SubstationIndexToServiceTypeExcludeDict.GetOr(index).SubStations;
        substation->SetOccupancy(Occupancy::Free);
        ++index;
    }
    m_AvailabilityHandler->ManageAvailability();

    m_Track = m_Spline->GetComponent<SplineMesh>();
    // The full range is kept before the track is drawn back, because both ways of opening the line
    // need it. A line that is not open yet has its end moved to its start, so no track shows.
    m_OriginalClipFrom = m_Track->ClipFrom();
    m_OriginalClipTo = m_Track->ClipTo();
    if (CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
        m_Track->SetClipTo(m_OriginalClipFrom);
}

// Leaves the set in use in m_SubStations and switches off the objects of the other. With both
// lists filled, the experiment swaps them; without a treatment list, the normal list stays in use
// either way. It must run before the indexes are given out, since they follow the chosen list.
void RailwayLineStation::ChooseSubstationSet() {
    if (m_SubStations.empty() && m_SubStationsTreatment.empty())
        m_SubStations = Object().GetComponentsInChildren<TrainSubStation>();

    // This is a copy, so the swap leaves m_SubStationsTreatment itself unchanged.
    std::vector<Ref<TrainSubStation>> unused = m_SubStationsTreatment;
    if (ABTestManager::IS_ACTIVE_FTUE_AB_T1 && !unused.empty())
        std::swap(m_SubStations, unused);
    for (const Ref<TrainSubStation>& substation : unused)
        substation->Object().SetActive(false);
}

std::vector<Ref<IAvailabilityComponent>> RailwayLineStation::AvailabilityComponents() const {
    return {m_SubStations.begin(), m_SubStations.end()};
}

// Requests

RailwayLineStation::SubstationQueryInfo
RailwayLineStation::GetNextPossibleSubstationForService(Tovak::ServiceType serviceType,
                                                        int totalTrainsAvailable) const {
    // With the farthest booking at index 5 and 3 trains, the search starts at 5 - 3 + 1 = 3; with
    // 1 train it starts at 5. Without bookings, or when the result is negative, it starts at 0.
    int firstAllowed = 0;
    if (const auto* bookings = m_ServiceTypeToSubstationDict.Find(serviceType))
        for (const Ref<TrainSubStation>& booked : *bookings)
            firstAllowed = std::max(firstAllowed, booked->SubstationIndex - totalTrainsAvailable + 1);

    // The list is in driving order, so the first match is the earliest stop. Nothing is reserved
    // here: the booking is only entered by AssignService.
    for (const Ref<TrainSubStation>& substation : m_SubStations)
        if (substation->SubstationIndex >= firstAllowed && IsOpenAndFree(substation) &&
            std::ranges::count(substation->ExcludedServiceTypes, serviceType) == 0)
            return {substation};
    return {};
}

void RailwayLineStation::AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) {
    const auto request = TrainDocument::From(serviceDocument);
    request->TrainSubstation->AssignService(request->ServiceInfo.ServiceType);
    // The booking is entered before onReady runs, so a search made from the callback already takes
    // it into account.
    m_ServiceTypeToSubstationDict[request->ServiceInfo.ServiceType].Add(request->TrainSubstation);
    onReady();
}

void RailwayLineStation::BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action) {
    const auto request = TrainDocument::From(serviceDocument);
    request->TrainSubstation->BeginService(request->ServiceInfo.ServiceType);
}

// The document must still carry the service type and substation it had in AssignService. Otherwise
// the old booking stays in the set and keeps pushing the start of later searches forward.
void RailwayLineStation::EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action) {
    const auto request = TrainDocument::From(serviceDocument);
    request->TrainSubstation->EndService();
    m_ServiceTypeToSubstationDict[request->ServiceInfo.ServiceType].Remove(request->TrainSubstation);
}

std::vector<Ref<TrainSubStation>> RailwayLineStation::FreeSubstations() const {
    std::vector<Ref<TrainSubStation>> free;
    std::ranges::copy_if(m_SubStations, std::back_inserter(free), IsOpenAndFree);
    return free;
}

Ref<TrainSubStation> RailwayLineStation::GetFreeAvailableSubstation() const {
    const std::vector<Ref<TrainSubStation>> free = FreeSubstations();
    // The empty case is handled first, so the random pick has at least one element to choose from.
    return free.empty() ? nullptr : Random::Pick(free);
}

// Unlocking

void RailwayLineStation::UnlockRailwayLine(float duration) {
    // The state changes before the animation starts, so the line already counts as open while its
    // track is still growing.
    ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    StartRoutine(AnimateSplineBuild(duration));
}

Routine RailwayLineStation::AnimateSplineBuild(float duration) {
    const Ref<GameObject> cameraTarget = GameObject::Create("CameraTarget");
    // One percentage drives both the end of the track and the camera target, which keeps the
    // camera at the tip. The target is captured by value, so the callback holds its own reference.
    const auto layTrackTo = [this, cameraTarget](double percent) {
        m_Track->SetClipTo(percent);
        cameraTarget->SetPosition(m_Spline->Evaluate(percent).Position);
    };
    // Puts the track and the target at the start before the camera turns to it, so the first view
    // is not of the place where the target was created.
    layTrackTo(m_OriginalClipFrom);
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::TrainStationZoomCam,
                            .Target = cameraTarget,
                            .DisableWorldSwipe = true,
                            .DisableTouch = true,
                            .ForceDeselectUI = true,
                            .TemporaryTime = duration,
                            .ChangeDefaultCam = true});

    // The rest waits for the tween to finish.
    co_await Tween::Between(this, m_OriginalClipFrom, m_OriginalClipTo, duration, layTrackTo).Ease(Ease::InOutSine);

    // The camera goes back to the default before the target that it was following is destroyed.
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default, .ChangeDefaultCam = true});
    cameraTarget->Destroy();
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

// A substation that waits with a build prop is not hidden, so it is left for the player to open.
// Calling this again for an open one does nothing.
void RailwayLineStation::UnlockSubstation(int index) {
    if (TrainSubStation& substation = SubstationAt(index); IsHidden(substation))
        substation.ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
}

// Unlike UnlockSubstation, this also opens substations that are waiting to be unlocked. A bad
// index throws midway, after the line and the earlier substations have opened.
void RailwayLineStation::OpenAtOnce(const std::vector<int>& substationIndexes) {
    OpenWithWholeTrack();
    for (const int index : substationIndexes)
        OpenQuietly(SubstationAt(index));
}

void RailwayLineStation::UnlockWithSubstations(std::vector<int> unlockedSubstations) {
    OpenWithWholeTrack();
    m_UnlockedSubStations = std::move(unlockedSubstations);
}

void RailwayLineStation::OpenWithWholeTrack() {
    ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
    m_Track->SetClipTo(m_OriginalClipTo);
}

void RailwayLineStation::ChangeSubstationAvailability(const std::vector<int>& unlockedIDs,
                                                      IBAvailabilityState stateToStartWith) {
    for (const int index : unlockedIDs) {
        TrainSubStation& substation = SubstationAt(index);
        // For the list 2, 3, 4 with 3 already open, 2 is changed and 4 is not reached.
        if (!IsHidden(substation))
            return;
        substation.ChangeAvailabilityState(stateToStartWith);
    }
}

// Puts a build prop at a substation that becomes available for unlocking, and opens the substation
// when the prop is used. That opening is announced too and comes back here, where the check on the
// new state ends it.
void RailwayLineStation::OnSubstationAvailabilityStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                                             IBAvailabilityState newState) {
    if (newState != IBAvailabilityState::AVAILABLE_FOR_UNLOCK)
        return;
    const Ref<TrainSubStation> substation = component.As<TrainSubStation>();
    const Ref<Unlocker> buildProp = Unlocker::TakeFromPool(*substation->UnlockTM());
    // The callback runs after this method has returned, so it holds the prop and the substation by
    // value.
    const auto onUnlock = [buildProp, substation] {
        buildProp->ReturnToPool();
        OpenQuietly(*substation);
    };
    buildProp->SetupUnlocker({Bindings::Particles::UnlockSmall}, {this, onUnlock});
}

TrainSubStation& RailwayLineStation::SubstationAt(int index) const {
    // A negative index turns into a huge unsigned number, so at() throws for it just as for one
    // past the end.
    return *m_SubStations.at(static_cast<std::size_t>(index));
}

} // namespace Tovak
