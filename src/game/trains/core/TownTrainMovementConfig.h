#pragma once

#include "game/Game.h"

namespace Tovak {

class TrainWagon;

// The pieces of a train and how they keep to the track. Distances are world units along the spline.
struct TownTrainMovementConfig {
    std::vector<Ref<TrainWagon>> TrainPieces; // from head to tail
    float OffsetDistance = 0;                 // from one piece to the next
    float TravelDistance = 0;                 // how far ahead each piece aims

    bool HasCollectedItems = false;
    bool PlaySpawnAnimation = false;

    void Describe(Fields& fields);

    GameObject& HeadTransform() const;

    // The pieces between head and tail.
    std::vector<Ref<TrainWagon>> GetWagons() const;

    // Line the pieces up behind a place on a spline: at once, or by one step of at most `distance`.
    void PlacePieces(const Spline& spline, double headPercent) const;
    void MovePieces(const Spline& spline, double headPercent, float distance, float turnShare) const;
};

} // namespace Tovak
