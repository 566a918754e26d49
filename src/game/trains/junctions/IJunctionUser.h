#pragma once

#include "game/Game.h"

namespace Tovak {

// Whatever can be told to wait at a junction: a train, or a lane of road traffic.
class IJunctionUser {
public:
    virtual ~IJunctionUser() = default;

    virtual void StartMovement() = 0;
    virtual void StopMovement() = 0;

    virtual bool IsTrain() const = 0;
    virtual Ref<GameObject> GetSceneObject() const = 0;

    // Trains that give the same text are on the same track.
    virtual std::string GetSplineType() const = 0;
};

} // namespace Tovak
