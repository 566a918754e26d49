#pragma once

#include "game/Game.h"

namespace Tovak {

// A station with a track of its own.
class ISplineStation {
public:
    virtual ~ISplineStation() = default;

    // The track, and the percent of it at which a train stands.
    virtual Ref<Spline> GetSpline() const = 0;
    virtual double StationPoint() const = 0;
};

} // namespace Tovak
