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
        bool IsGoods = false;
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

    // A route's track on the ground, with the places on it that junctions must keep clear of, as distances along it.
    struct Track {
        std::string Id;
        Curve Path;
        double Jump = 0;               // where trains leave it for the next spline
        std::optional<double> Stop;    // where a parked train's head stands
        std::optional<double> Loading; // where a goods train waits to be loaded
        int Group = 0;                 // tracks of a group share all but their platforms
    };

    // A junction's box on the ground.
    struct Box {
        Vec3 Center;
        float Heading = 0;
        float Width = 0;
        float Length = 0;

        bool Contains(const Vec3& point, float margin = 0) const;
    };

    // The trains that the track is laid for: their length, their sensor's reach, and the best speed on offer.
    struct Trains {
        float Length = 82;
        float Sensor = 40;
        float TopSpeed = 117;

        // The longest a train takes to brake: from the strongest boost, as weakly as an unboosted train.
        float WorstBraking() const;
        // Junctions along a track lie at least this far apart, so that a train that one holds has left the other.
        float JunctionSpacing() const { return Length + Sensor + WorstBraking(); }
    };

    // A trunk shorter than this has no room for its junction and for the jump between splines.
    static float ShortestTrunk(float radius);

    // The boxes that make trains take turns wherever two tracks merge. Merges that lie too close together for two
    // junctions share one.
    static std::vector<Box> JunctionsAtMerges(const std::vector<Track>& tracks, const Trains& trains);

    // What is wrong with the junctions of a yard, in words for its author: a merge that none covers, two that lie too
    // close together, one in reach of a parked train, too soon after a goods train's loading place or too near a jump.
    static std::vector<std::string> JunctionFaults(const std::vector<Track>& tracks, const std::vector<Box>& junctions,
                                                   const Trains& trains);

    // Both of the above, from one search for the merges, which is most of the work of building a town.
    struct Junctions {
        std::vector<Box> Boxes;
        std::vector<std::string> Faults;
    };
    static Junctions PlanJunctions(const std::vector<Track>& tracks, const Trains& trains);

    YardPlan(const Trunk& in, const Trunk& out, float radius) : m_In(in), m_Out(out), m_Radius(radius) {}

    float Radius() const { return m_Radius; }

    // Station 0 is the leftmost track.
    Reception ReceptionOf(const Site& site, int station) const;

    // A zone's place in the world, from its own space.
    static Vec3 ToWorld(const Site& site, const Vec3& inZone);

    // The points of the line that goes round the corners `via`.
    std::vector<Vec3> Line(const std::vector<Vec2>& via) const;

    // The places on a line that are nearest to `spots`, in driving order.
    std::vector<Halt> HaltsOn(const std::vector<Vec3>& line, const std::vector<Vec2>& spots) const;

private:
    Vec2 Along(const Trunk& trunk, float distance) const;

    Trunk m_In;
    Trunk m_Out;
    float m_Radius;
};

} // namespace Tovak
