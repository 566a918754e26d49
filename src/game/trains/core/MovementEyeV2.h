#pragma once

#include "game/Game.h"

#include <unordered_set>

namespace Tovak {

class TownTrainV2;

// Marks the collider at the end of a train, which sensors and junctions watch for.
class TrainTail : public Component {
public:
    Ref<TownTrainV2> Train;

    void Describe(Fields& fields) override;

    // The train whose tail this collider is; empty for any other collider.
    static Ref<TownTrainV2> TrainOf(const Collider& collider);
};

// The sensor ahead of a train. It holds the train behind another on the same track, and reports the substations and
// loading places that it comes to.
class MovementEyeV2 : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<TownTrainV2> Train() const { return m_TownTrain; }

    // The train whose sensor this collider is; empty for any other collider.
    static Ref<TownTrainV2> TrainOf(const Collider& collider);

    // The trains whose tails hold this one back.
    std::vector<Ref<TownTrainV2>> TrainsAhead() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void StopBehind(Collider& tail);
    bool IsOnTrack(const Collider& tail, const TownTrainV2& ahead) const;

    Ref<TownTrainV2> m_TownTrain;
    Ref<ParticleSystem> m_MovementParticle;

    std::unordered_set<Ref<Collider>> m_Obstacles;
};

} // namespace Tovak
