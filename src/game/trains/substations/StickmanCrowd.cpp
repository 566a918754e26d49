/*
 * Spawns figures at a substation, walks them round its points and finally sends them into a
 * train's wagons. Each figure has an object in one list and a stroll routine in another, both
 * filled by Spawn. JumpInto and Clear stop the routines before they touch the figures. JumpInto
 * also takes the figures out of the list, and from then on its tweens are what destroys them and
 * reports when the last is gone.
 */
#include "game/trains/substations/StickmanCrowd.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/trains/core/TrainWagon.h"

namespace Tovak {

namespace {

constexpr float k_StrollSpeed = 10;
constexpr float k_ShortestStrollSeconds = 0.3f;
constexpr float k_PauseSeconds = 2;
constexpr float k_JumpHeight = 30;
constexpr float k_ShareOfJumpAtFullSize = 0.2f;

} // namespace

void StickmanCrowd::Describe(Fields& fields) {
    fields("m_EnableStickman", m_EnableStickman);
    fields("m_StickmanTemplates", m_StickmanTemplates);
    fields("m_StickmanCount", m_StickmanCount);
    fields("m_StickmanSpawnPoints", m_StickmanSpawnPoints);
}

void StickmanCrowd::Spawn(Component& host) {
    if (!m_EnableStickman || m_StickmanTemplates.empty() || m_StickmanSpawnPoints.size() < 2)
        return;
    for (int index = 0; index < m_StickmanCount; ++index) {
        // Figures beyond the number of points start over from the first: with three points, index
        // 3 stands at point 0.
        const std::size_t point = static_cast<std::size_t>(index) % m_StickmanSpawnPoints.size();
        const Ref<GameObject> look = Random::Pick(m_StickmanTemplates);
        // An empty template slot costs that figure its turn, so fewer than m_StickmanCount may
        // appear.
        if (!look)
            continue;
        const Ref<GameObject> stickman = Instantiate(look, host.Object());
        stickman->SetPositionAndRotation(PointAtHeightOf(point, host.Object()), Euler({}));
        m_SpawnedStickmen.push_back(stickman);
        m_StickmanRoutines.push_back(host.StartRoutine(Stroll(stickman, point)));
    }
}

// The first target is the point where the figure already stands, so it waits there for 0.3 + 2
// seconds before it walks on. The loop ends once the figure is gone.
Routine StickmanCrowd::Stroll(Ref<GameObject> stickman, std::size_t point) {
    for (; stickman; point = (point + 1) % m_StickmanSpawnPoints.size()) {
        const Vec3 target = PointAtHeightOf(point, *stickman);
        const float distance = glm::distance(target, stickman->Position());
        // A figure already at its target has no direction to look in, so it keeps the way it
        // faces.
        if (distance * distance > 0.001f)
            stickman->LookAt(target);
        // A walk of 45 units takes 4.5 seconds; one of 2 units would take 0.2 and is stretched to
        // 0.3.
        const float seconds = std::max(distance / k_StrollSpeed, k_ShortestStrollSeconds);
        Tween::Move(stickman, target, seconds).Ease(Ease::InOutSine);
        co_await Seconds(seconds + k_PauseSeconds);
    }
}

// Takes only the ground position from the point, so figures keep their own height whatever the
// height of the marker.
Vec3 StickmanCrowd::PointAtHeightOf(std::size_t point, const GameObject& object) const {
    const Vec3 position = m_StickmanSpawnPoints.at(point)->Position();
    return {position.x, object.Position().y, position.z};
}

void StickmanCrowd::JumpInto(const std::vector<Ref<TrainWagon>>& wagons, float duration, float staggerDelay,
                             Action onAllComplete) {
    if (wagons.empty() || m_SpawnedStickmen.empty())
        return;
    // A routine left running would start a new walk on a figure in mid-jump.
    StopStrolling();
    // The list is empty from here on, so IsEmpty is true while the figures are still in the air,
    // and neither Clear nor a second JumpInto reaches them.
    const std::vector<Ref<GameObject>> stickmen = std::exchange(m_SpawnedStickmen, {});
    // The count is shared because every tween holds its own copy of this function. Each figure
    // must count exactly once, or onAllComplete would come early or not at all.
    const auto countOne = [remaining = std::make_shared<std::size_t>(stickmen.size()),
                           onAllComplete = std::move(onAllComplete)] {
        if (--*remaining == 0)
            onAllComplete();
    };

    for (std::size_t index = 0; index < stickmen.size(); ++index) {
        const Ref<GameObject> stickman = stickmen[index];
        if (!stickman) {
            // A figure that is already gone still counts, or the total would never reach zero. If
            // all are gone, onAllComplete runs within this loop.
            countOne();
            continue;
        }
        // Five figures and two wagons give wagons 0, 1, 0, 1, 0.
        const Ref<TrainWagon> wagon = wagons[index % wagons.size()];
        const float delay = static_cast<float>(index) * staggerDelay;
        // Stopping the routine does not end the walk it began, which would pull against the jump.
        Tween::Kill(stickman);
        Tween::Jump(stickman, wagon->Object().Position(), k_JumpHeight, 1, duration)
            .Delay(delay)
            .Ease(Ease::InOutQuad)
            .OnComplete(wagon, [wagon] {
                wagon->AnimatePiece(0);
                TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
            });
        // The shrinking ends together with the jump: with a duration of 1 and a delay of 0.2 it
        // starts at 0.4, lasts 0.8 and ends at 1.2.
        Tween::Scale(stickman, 0, (1 - k_ShareOfJumpAtFullSize) * duration)
            .Delay(delay + k_ShareOfJumpAtFullSize * duration)
            .Ease(Ease::InQuad)
            .OnComplete(this, [stickman, countOne] {
                // The jump is due in the same instant, and must not lose its landing to rounding.
                Tween::Complete(stickman);
                stickman->Destroy();
                countOne();
            });
    }
}

void StickmanCrowd::Clear() {
    StopStrolling();
    for (const Ref<GameObject>& stickman : std::exchange(m_SpawnedStickmen, {}))
        if (stickman)
            stickman->Destroy();
}

void StickmanCrowd::StopStrolling() {
    for (RoutineHandle& stroll : std::exchange(m_StickmanRoutines, {}))
        stroll.Stop();
}

} // namespace Tovak
