#pragma once

#include "engine/spline/Curve.h"
#include "game/Game.h"

namespace Tovak {

// The geometry of a town's track, as plain values; docs/towns.md has a drawing. Every run is one loop:
//
//     a line -> junction, IN trunk -> a zone's lead, fan, platform, fan, lead -> junction, OUT trunk -> a line
//
// Places on the ground are given as (x, z), and headings in degrees (0 is +Z and 90 is +X).
class YardPlan {
public:
    // The straight between two corners that all routes share, in driving order.
    using Trunk = std::array<Vec2, 2>;

    // Where a zone's platforms lie, and the corners of its lead before and after them.
    struct Site {
        Vec2 Middle;
        float Heading = 90;
        int StationCount = 0;
        std::vector<Vec2> From;
        std::vector<Vec2> To;
    };

    // One station's route, in its zone's own space, where trains drive along +X.
    struct Reception {
        std::vector<Vec3> Points;
        Vec3 Stop;
        Vec3 Exit;
        Vec3 Loading; // just beyond the sensor of the parked train

        // The percents between which its track is laid. Only a zone's first station lays the lead that all share.
        Vec2 Laid{0, 1};
    };

    struct Placement {
        Vec3 Position;
        float Heading = 0;
    };

    // A place on a line, with the side that its stop lies on: 1 to the train's right and -1 to its left.
    struct Halt : Placement {
        int Side = 0;
    };

    // A trunk shorter than this has no room for its junction and for the jump between splines.
    static float ShortestTrunk(float radius);

    YardPlan(Trunk in, Trunk out, float radius) : m_In(in), m_Out(out), m_Radius(radius) {}

    float Radius() const { return m_Radius; }
    Placement InJunction() const { return JunctionOn(m_In); }
    Placement OutJunction() const { return JunctionOn(m_Out); }

    // Station 0 is the leftmost track.
    Reception ReceptionOf(const Site& site, int station) const;

    // The points of the line that goes round the corners `via`.
    std::vector<Vec3> Line(const std::vector<Vec2>& via) const;

    // The places on a line that are nearest to `spots`, in driving order.
    std::vector<Halt> HaltsOn(const std::vector<Vec3>& line, const std::vector<Vec2>& spots) const;

private:
    Vec2 Along(const Trunk& trunk, float distance) const;
    Placement JunctionOn(const Trunk& trunk) const;

    Trunk m_In;
    Trunk m_Out;
    float m_Radius;
};

} // namespace Tovak
