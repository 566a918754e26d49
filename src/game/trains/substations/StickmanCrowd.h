#pragma once

#include "game/Game.h"

namespace Tovak {

class TrainWagon;

// The figures of the guided first ride at one substation. They stroll from point to point until a train comes.
class StickmanCrowd : public Tracked {
public:
    void Describe(Fields& fields);

    // They become children of the host, which runs their routines. It takes two points to stroll between.
    void Spawn(Component& host);

    // One after another they jump into the wagons in turn, and vanish. Without wagons or figures nothing is called.
    void JumpInto(const std::vector<Ref<TrainWagon>>& wagons, float duration, float staggerDelay, Action onAllComplete);

    void Clear();

    bool IsEmpty() const { return m_SpawnedStickmen.empty(); }

private:
    Routine Stroll(Ref<GameObject> stickman, std::size_t point);
    Vec3 PointAtHeightOf(std::size_t point, const GameObject& object) const;
    void StopStrolling();

    bool m_EnableStickman = false;
    std::vector<Ref<GameObject>> m_StickmanTemplates;
    int m_StickmanCount = 2;
    std::vector<Ref<GameObject>> m_StickmanSpawnPoints;

    std::vector<Ref<GameObject>> m_SpawnedStickmen;
    std::vector<RoutineHandle> m_StickmanRoutines;
};

} // namespace Tovak
