#include "game/trains/core/MovementEyeV2.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "game/sdk/Bindings.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

REGISTER_CLASS(TrainTail);
REGISTER_CLASS(MovementEyeV2);

namespace {

using Bindings::Layers;

// How far a tail may lie from this train's spline and still block it: the track is the same within this.
constexpr float k_SameTrack = 3;

bool IsOn(const Collider& collider, Layers layer) {
    return collider.Layer() == Bindings::LayerNumber(layer);
}

template <class T>
Ref<T> ComponentOn(const Collider& collider, Layers layer) {
    return IsOn(collider, layer) ? collider.GetComponent<T>() : nullptr;
}

} // namespace

void TrainTail::Describe(Fields& fields) {
    fields.Required("Train", Train);
}

Ref<TownTrainV2> TrainTail::TrainOf(const Collider& collider) {
    const Ref<TrainTail> tail = ComponentOn<TrainTail>(collider, Layers::TrainTail);
    return tail ? tail->Train : nullptr;
}

void MovementEyeV2::Describe(Fields& fields) {
    fields.Required("m_TownTrain", m_TownTrain);
    fields("m_MovementParticle", m_MovementParticle);
}

Ref<TownTrainV2> MovementEyeV2::TrainOf(const Collider& collider) {
    const Ref<MovementEyeV2> eye = ComponentOn<MovementEyeV2>(collider, Layers::TrainEye);
    return eye ? eye->Train() : nullptr;
}

std::vector<Ref<TownTrainV2>> MovementEyeV2::TrainsAhead() const {
    std::vector<Ref<TownTrainV2>> trains;
    for (const Ref<Collider>& tail : m_Obstacles)
        if (const Ref<TownTrainV2> train = TrainTail::TrainOf(*tail))
            trains.push_back(train);
    return trains;
}

void MovementEyeV2::OnEnable() {
    if (m_MovementParticle)
        m_MovementParticle->Play();
}

void MovementEyeV2::OnDisable() {
    if (m_MovementParticle)
        m_MovementParticle->Stop();
}

void MovementEyeV2::OnTriggerEnter(Collider& other) {
    if (IsOn(other, Layers::TrainTail))
        StopBehind(other);
    else if (const Ref<TrainSubStation> subStation = ComponentOn<TrainSubStation>(other, Layers::TownSubStation))
        m_TownTrain->ReachedSubStation(subStation);
    else
        OnTriggerStay(other);
}

// A fast train rolls a little past its stop, and may then begin its next run with the trigger in view already. A tail
// that came into view beside the track may since have come onto it.
void MovementEyeV2::OnTriggerStay(Collider& other) {
    if (IsOn(other, Layers::TrainTail)) {
        if (!m_Obstacles.contains(other))
            StopBehind(other);
    } else if (IsOn(other, Layers::ResourceLoadingArea))
        m_TownTrain->ReachedLoadingArea(other.Object());
    else if (IsOn(other, Layers::ResourceCollectionZone))
        m_TownTrain->TriggerResourceEntered();
}

void MovementEyeV2::OnTriggerExit(Collider& other) {
    if (!IsOn(other, Layers::TrainTail))
        return;
    m_Obstacles.erase(other);
    if (m_Obstacles.empty())
        m_TownTrain->StartTrain();
}

// The stations of a zone, and the zones of a town, share the track that leads to and from their platforms, each on a
// spline of its own. A tail on that track blocks the train as one on its own spline does, and so does one on the spline
// that the train changes to next, which its sensor sees beyond the end of the one it is on.
bool MovementEyeV2::IsOnTrack(const Collider& tail, const TownTrainV2& ahead) const {
    if (ahead.CurrentSpline == m_TownTrain->CurrentSpline)
        return true;
    const Vec3 place = tail.Object().Position();
    const auto isNear = [&](const Ref<Spline>& spline) {
        return spline && glm::distance(spline->Project(place).Position, place) < k_SameTrack;
    };
    const TownTrainV2::DocumentV2& route = m_TownTrain->Doc;
    const Ref<Spline>& next =
        m_TownTrain->CurrentSpline == route.ReceptionSpline ? route.RailwayLineSpline : route.ReceptionSpline;
    return isNear(m_TownTrain->CurrentSpline) || isNear(next);
}

void MovementEyeV2::StopBehind(Collider& tail) {
    const Ref<TownTrainV2> ahead = TrainTail::TrainOf(tail);
    if (!ahead || ahead == m_TownTrain || !m_TownTrain->CurrentSpline || !IsOnTrack(tail, *ahead))
        return;
    m_Obstacles.insert(tail);
    m_TownTrain->StopTrain();
}

} // namespace Tovak
