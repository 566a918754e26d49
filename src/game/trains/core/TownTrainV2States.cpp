/*
 * Lays a train's pieces on the reception spline, lets a parked train doze off, and reports a
 * finished cycle. The build state leaves for idle at once when no piece has to rise; otherwise the
 * last piece to land picks the next state. The idle state holds its sleep effect from the first
 * late update past the delay until it exits.
 */
#include "game/trains/core/TownTrainV2States.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/core/TrainWagon.h"

namespace Tovak {

namespace {

constexpr float k_SpawnDepth = 50;
constexpr float k_SpawnSeconds = 0.8f;
constexpr float k_SpawnStaggerSeconds = 0.15f;
constexpr float k_SecondsUntilSleep = 1;
constexpr float k_SnoreHeight = 2.5f;

} // namespace

void TownTrainV2Build::OnEnter() {
    m_PlacingPiecesCount = 0;
    PlaceTrainPiecesOnSpline();
    if (m_PlacingPiecesCount == 0)
        StateObject->ChangeState<TownTrainV2Idle>();
}

void TownTrainV2Build::PlaceTrainPiecesOnSpline() {
    const Ref<TownTrainV2> train = SO<TownTrainV2>();
    const TownTrainMovementConfig& config = train->GetMovementConfig();
    const Spline& spline = *train->Doc.ReceptionSpline;
    // A first build puts the head at the station's stop. A later one projects the head's present
    // position onto the spline, so the train keeps its place along the track.
    const double headPercent = train->Doc.IsFirstBuild ? train->Doc.ReceptionSplineStopPercentage
                                                       : spline.Project(config.HeadTransform().Position()).Percent;
    config.PlacePieces(spline, headPercent);
    if (!config.PlaySpawnAnimation)
        return;

    for (const Ref<TrainWagon>& wagon : config.TrainPieces) {
        GameObject& piece = wagon->Object();
        // PlacePieces has already put the piece at its final spot, so that spot must be read
        // before the piece is sunk.
        const Vec3 place = piece.Position();
        piece.SetPosition(place - Axis::Up * k_SpawnDepth);
        // The counter serves twice: as it climbs it staggers the starts at 0, 0.15 and 0.3
        // seconds, and afterwards it holds the number of pieces still rising.
        Tween::Move(piece, place, k_SpawnSeconds)
            .Delay(static_cast<float>(m_PlacingPiecesCount++) * k_SpawnStaggerSeconds)
            .OnComplete({this, &TownTrainV2Build::PiecePlaced});
    }
}

void TownTrainV2Build::PiecePlaced() {
    if (--m_PlacingPiecesCount > 0)
        return;
    if (SO<TownTrainV2>()->IsInService)
        StateObject->ChangeState<TownTrainV2Moving>();
    else
        StateObject->ChangeState<TownTrainV2Idle>();
}

void TownTrainV2Idle::OnEnter() {
    m_HasStartedSnoozing = false;
    SO<TownTrainV2>()->PlayIdleState();
}

void TownTrainV2Idle::OnLateUpdate() {
    if (m_HasStartedSnoozing || StateObject->TimeInCurrentState() <= k_SecondsUntilSleep)
        return;
    m_HasStartedSnoozing = true;
    const Vec3 position = SO<TownTrainV2>()->RotateTargetTM->Position() + Axis::Up * k_SnoreHeight;
    m_SleepingFX = TovakSDK::FX->PlayFXPersistent(Bindings::Particles::Sleeping, position);
}

void TownTrainV2Idle::OnExit() {
    // A train that leaves before it fell asleep has nothing to return. The exchange empties the
    // handle, so the same effect is not returned twice.
    if (m_SleepingFX)
        TovakSDK::FX->ReturnFX(std::exchange(m_SleepingFX, nullptr));
}

void TownTrainV2CompletedOneCycle::OnEnter() {
    SO<TownTrainV2>()->Doc.OnServiceComplete();
}

} // namespace Tovak
