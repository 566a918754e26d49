#include "game/town/yard/YardPlan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tovak {

namespace {

// Along a trunk, from the end of its first bend. They suit the trains of templates/town/train.yaml.
constexpr float k_NextSplineStart = 20;
constexpr float k_Jump = 110;
constexpr float k_LineEnd = 122; // trains leave a line at 99.5% of it
constexpr float k_ReceptionEnd = 135;

// In a zone, from the middle of its platforms.
constexpr float k_TrackSpacing = 26;

// Where a zone's tracks part, run apart and join again, along its own X. A parked train's sensor stops short of its
// loading place. A goods train waits there to be loaded, so its platform runs on far enough for its junction to lie
// well ahead of it.
struct Platforms {
    float FanStart = 0;
    float StraightStart = 0;
    float Stop = 0;
    float Loading = 0;
    float StraightEnd = 0;
    float FanEnd = 0;
    float Switch = 0; // the shared track is laid from this far on either side
};
constexpr Platforms k_Passengers{.FanStart = -160,
                                 .StraightStart = -82,
                                 .Stop = 24,
                                 .Loading = 72,
                                 .StraightEnd = 128,
                                 .FanEnd = 188,
                                 .Switch = 200};
constexpr Platforms k_Goods{.FanStart = -192,
                            .StraightStart = -152,
                            .Stop = -77,
                            .Loading = -29,
                            .StraightEnd = 150,
                            .FanEnd = 186,
                            .Switch = 206};

Vec3 OnGround(Vec2 place) {
    return {place.x, 0, place.y};
}

float HeadingOf(const Vec3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// A point in the middle of a straight would take room from the bends at its ends.
std::vector<Vec3> CornersOnly(const std::vector<Vec3>& points) {
    std::vector<Vec3> corners{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 turn = glm::cross(Normalized(points[i] - corners.back()), Normalized(points[i + 1] - points[i]));
        if (glm::length(turn) > 1e-3f)
            corners.push_back(points[i]);
    }
    corners.push_back(points.back());
    return corners;
}

// Merges, measured along a track. Train bodies are 8 wide.
constexpr float k_Step = 2;
constexpr float k_Apart = 14;          // tracks further apart than this have parted
constexpr float k_Touching = 10;       // trains on tracks nearer than this touch
constexpr float k_Joined = 1;          // tracks nearer than this are one
constexpr float k_OwnTrack = 30;       // a track that begins or ends this near does not merge there
constexpr float k_BeforeTouching = 12; // a held train stops with its nose short of the other track
constexpr float k_AfterJoining = 6;    // a train whose tail has left the box is on the shared track
constexpr float k_SensorHalfWidth = 2.5f;
constexpr float k_SamePlace = 30; // merges whose tracks join this near each other are one

// The part of a track that a junction must cover.
struct Stretch {
    std::size_t Track = 0;
    double From = 0;
    double To = 0;
    float Heading = 0; // of the shared track beyond the merge
};

// Where one track comes onto another.
struct Merge {
    std::size_t Track = 0;
    std::size_t Other = 0;
    double Touching = 0; // the last place at which trains on the two tracks do not touch
    double Joined = 0;
};

SplineSample At(const YardPlan::Track& track, double distance) {
    return track.Path.Evaluate(std::clamp(distance / track.Path.Length(), 0.0, 1.0));
}

// Where `track` comes onto `other` after having parted from it, which neither begins or ends near.
std::vector<Merge> MergesOnto(const std::vector<YardPlan::Track>& tracks, std::size_t track, std::size_t other) {
    const YardPlan::Track& one = tracks[track];
    const YardPlan::Track& two = tracks[other];
    std::vector<Merge> merges;
    bool hasParted = false;
    double touching = 0;
    for (double here = 0; here <= one.Path.Length(); here += k_Step) {
        const Vec3 place = At(one, here).Position;
        const SplineSample there = two.Path.Project(place);
        const float gap = glm::distance(place, there.Position);
        if (gap > k_Touching)
            touching = here;
        if (gap > k_Apart) {
            hasParted = true;
        } else if (hasParted && gap < k_Joined) {
            const double onOther = there.Percent * two.Path.Length();
            const bool isThrough = here > k_OwnTrack && here < one.Path.Length() - k_OwnTrack && onOther > k_OwnTrack &&
                                   onOther < two.Path.Length() - k_OwnTrack;
            if (isThrough)
                merges.push_back({track, other, touching, here});
            hasParted = false;
        }
    }
    return merges;
}

// Tracks of one group share everything but their platforms, so one of them stands for the others elsewhere.
std::vector<Merge> AllMerges(const std::vector<YardPlan::Track>& tracks) {
    std::map<int, std::size_t> firstOfGroup;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        firstOfGroup.try_emplace(tracks[i].Group, i);
    const auto isCompared = [&](std::size_t a, std::size_t b) {
        return tracks[a].Group == tracks[b].Group ||
               (firstOfGroup.at(tracks[a].Group) == a && firstOfGroup.at(tracks[b].Group) == b);
    };

    std::vector<Merge> merges;
    for (std::size_t a = 0; a < tracks.size(); ++a)
        for (std::size_t b = 0; b < tracks.size(); ++b)
            if (a != b && isCompared(a, b))
                std::ranges::move(MergesOnto(tracks, a, b), std::back_inserter(merges));
    return merges;
}

Quat RotationOf(float heading) {
    return AngleAxis(heading, Axis::Up);
}

// The smallest box, turned the way that one of the stretches ends, round all of them.
YardPlan::Box BoxRound(const std::vector<YardPlan::Track>& tracks, const std::vector<Stretch>& stretches) {
    std::vector<Vec3> places;
    std::vector<float> headings;
    for (const Stretch& stretch : stretches) {
        for (double here = stretch.From; here < stretch.To; here += k_Step)
            places.push_back(At(tracks[stretch.Track], here).Position);
        places.push_back(At(tracks[stretch.Track], stretch.To).Position);
        headings.push_back(stretch.Heading);
    }

    std::optional<YardPlan::Box> best;
    for (const float heading : headings) {
        const Quat fromBox = glm::inverse(RotationOf(heading));
        Vec3 low(std::numeric_limits<float>::max());
        Vec3 high(std::numeric_limits<float>::lowest());
        for (const Vec3& place : places) {
            const Vec3 local = fromBox * place;
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
        const YardPlan::Box box{.Center = RotationOf(heading) * Vec3((low.x + high.x) / 2, 0, (low.z + high.z) / 2),
                                .Heading = heading,
                                .Width = high.x - low.x + 2,
                                .Length = high.z - low.z + 2};
        if (!best || box.Width * box.Length < best->Width * best->Length)
            best = box;
    }
    // Every group holds a stretch, so there is a heading to box by.
    return best.value(); // NOLINT(bugprone-unchecked-optional-access)
}

bool IsWithin(const YardPlan::Box& box, const Quat& fromBox, const Vec3& point, float margin) {
    const Vec3 local = fromBox * (point - box.Center);
    return std::abs(local.x) <= box.Width / 2 + margin && std::abs(local.z) <= box.Length / 2 + margin;
}

// The places of a track at every step from its start. Finding the entries into every box walks each track many times.
std::vector<Vec3> StepsAlong(const YardPlan::Track& track) {
    std::vector<Vec3> places;
    for (double here = 0; here <= track.Path.Length(); here += k_Step)
        places.push_back(At(track, here).Position);
    return places;
}

std::vector<std::vector<Vec3>> StepsAlong(const std::vector<YardPlan::Track>& tracks) {
    std::vector<std::vector<Vec3>> steps;
    steps.reserve(tracks.size());
    for (const YardPlan::Track& track : tracks)
        steps.push_back(StepsAlong(track));
    return steps;
}

// Where a train's sensor first reaches into the box, as the place of the head plus the sensor's reach.
std::optional<double> EntryOf(const std::vector<Vec3>& steps, const YardPlan::Box& box) {
    const Quat fromBox = glm::inverse(RotationOf(box.Heading));
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (IsWithin(box, fromBox, steps[i], k_SensorHalfWidth))
            return static_cast<double>(i) * k_Step;
    return std::nullopt;
}

std::string PlaceOf(const Vec3& place) {
    return fmt::format("[{:.0f}, {:.0f}]", place.x, place.z);
}

} // namespace

bool YardPlan::Box::Contains(const Vec3& point, float margin) const {
    return IsWithin(*this, glm::inverse(RotationOf(Heading)), point, margin);
}

float YardPlan::Trains::WorstBraking() const {
    const float fastest = 1.9f * TopSpeed;
    return fastest * fastest / 400;
}

namespace {

using Box = YardPlan::Box;
using Track = YardPlan::Track;

std::vector<Box> BoxesAt(const std::vector<Track>& tracks, const std::vector<Merge>& merges,
                         const std::vector<std::vector<Vec3>>& steps, const YardPlan::Trains& trains) {
    // Tracks that join at one place share a box from the start.
    std::vector<std::vector<Stretch>> groups;
    std::vector<Vec3> joins;
    for (const Merge& merge : merges) {
        const SplineSample join = At(tracks[merge.Track], merge.Joined);
        const Stretch stretch{merge.Track, merge.Touching - k_BeforeTouching, merge.Joined + k_AfterJoining,
                              HeadingOf(join.Forward)};
        const auto same = std::ranges::find_if(
            joins, [&](const Vec3& other) { return glm::distance(other, join.Position) < k_SamePlace; });
        if (same == joins.end()) {
            groups.push_back({stretch});
            joins.push_back(join.Position);
        } else {
            groups[static_cast<std::size_t>(same - joins.begin())].push_back(stretch);
        }
    }

    const auto boxesOf = [&] {
        std::vector<Box> boxes;
        boxes.reserve(groups.size());
        for (const auto& stretches : groups)
            boxes.push_back(BoxRound(tracks, stretches));
        return boxes;
    };
    // Two merges that a track meets too soon one after the other are covered as one.
    const auto tooClose = [&](const std::vector<Box>& boxes) -> std::optional<std::pair<std::size_t, std::size_t>> {
        for (const std::vector<Vec3>& track : steps) {
            std::vector<std::pair<double, std::size_t>> entries;
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (const std::optional<double> entry = EntryOf(track, boxes[i]))
                    entries.emplace_back(*entry, i);
            std::ranges::sort(entries);
            for (std::size_t i = 1; i < entries.size(); ++i)
                if (entries[i].first - entries[i - 1].first < trains.JunctionSpacing())
                    return std::pair{entries[i - 1].second, entries[i].second};
        }
        return std::nullopt;
    };

    std::vector<Box> boxes = boxesOf();
    while (const auto pair = tooClose(boxes)) {
        const auto [kept, joined] = std::minmax(pair->first, pair->second);
        std::ranges::move(groups[joined], std::back_inserter(groups[kept]));
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(joined));
        boxes = boxesOf();
    }
    return boxes;
}

std::vector<std::string> FaultsOf(const std::vector<Track>& tracks, const std::vector<Merge>& merges,
                                  const std::vector<std::vector<Vec3>>& steps, const std::vector<Box>& junctions,
                                  const YardPlan::Trains& trains) {
    std::vector<std::string> faults;
    for (const Merge& merge : merges) {
        const Track& track = tracks[merge.Track];
        // A track that left the box at its side before the merge would let the next train in too soon.
        const Vec3 touching = At(track, merge.Touching - k_BeforeTouching).Position;
        const Vec3 joined = At(track, merge.Joined).Position;
        const bool isCovered = std::ranges::any_of(junctions, [&](const Box& box) {
            for (double here = merge.Touching - k_BeforeTouching; here <= merge.Joined; here += k_Step)
                if (!box.Contains(At(track, here).Position))
                    return false;
            return true;
        });
        if (!isCovered)
            faults.push_back(fmt::format("{} merges with {} at {}, but no junction covers the merge from {}", track.Id,
                                         tracks[merge.Other].Id, PlaceOf(joined), PlaceOf(touching)));
    }

    const float braking = trains.WorstBraking();
    for (std::size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = tracks[t];
        std::vector<double> entries;
        for (const Box& box : junctions) {
            const std::optional<double> entry = EntryOf(steps[t], box);
            if (!entry)
                continue;
            entries.push_back(*entry);
            const std::string where = PlaceOf(At(track, *entry).Position);
            // The train is held as its sensor enters, while its head is still this side of the jump.
            if (*entry - trains.Sensor < track.Jump && track.Jump - *entry + trains.Sensor <= braking)
                faults.push_back(fmt::format("a train that the junction at {} holds on {} cannot stop before its jump",
                                             where, track.Id));
            if (track.Stop) {
                for (double here = *track.Stop - trains.Length; here <= *track.Stop + trains.Sensor; here += k_Step)
                    if (box.Contains(At(track, here).Position, k_SensorHalfWidth)) {
                        faults.push_back(
                            fmt::format("the parked train of {} reaches into the junction at {}", track.Id, where));
                        break;
                    }
            }
            if (track.Loading && *entry > *track.Loading && *entry - *track.Loading < trains.Sensor + braking)
                faults.push_back(
                    fmt::format("{} is loaded {:.0f} units before the junction at {}, where {:.0f} are needed",
                                track.Id, *entry - *track.Loading, where, trains.Sensor + braking));
        }
        std::ranges::sort(entries);
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i] - entries[i - 1] < trains.JunctionSpacing())
                faults.push_back(fmt::format("on {} the junctions at {} and {} lie {:.0f} apart, less than {:.0f}",
                                             track.Id, PlaceOf(At(track, entries[i - 1]).Position),
                                             PlaceOf(At(track, entries[i]).Position), entries[i] - entries[i - 1],
                                             trains.JunctionSpacing()));
    }
    return faults;
}

} // namespace

std::vector<YardPlan::Box> YardPlan::JunctionsAtMerges(const std::vector<Track>& tracks, const Trains& trains) {
    return BoxesAt(tracks, AllMerges(tracks), StepsAlong(tracks), trains);
}

std::vector<std::string> YardPlan::JunctionFaults(const std::vector<Track>& tracks, const std::vector<Box>& junctions,
                                                  const Trains& trains) {
    return FaultsOf(tracks, AllMerges(tracks), StepsAlong(tracks), junctions, trains);
}

YardPlan::Junctions YardPlan::PlanJunctions(const std::vector<Track>& tracks, const Trains& trains) {
    const std::vector<Merge> merges = AllMerges(tracks);
    const std::vector<std::vector<Vec3>> steps = StepsAlong(tracks);
    Junctions junctions{.Boxes = BoxesAt(tracks, merges, steps, trains)};
    junctions.Faults = FaultsOf(tracks, merges, steps, junctions.Boxes, trains);
    return junctions;
}

float YardPlan::ShortestTrunk(float radius) {
    return k_ReceptionEnd + 2 * radius;
}

YardPlan::Reception YardPlan::ReceptionOf(const Site& site, int station) const {
    const Quat toZone = AngleAxis(90 - site.Heading, Axis::Up);
    const auto inZone = [&](Vec2 place) { return toZone * OnGround(place - site.Middle); };
    const Platforms& platforms = site.IsGoods ? k_Goods : k_Passengers;
    const float track = k_TrackSpacing * (static_cast<float>(site.StationCount - 1) / 2 - static_cast<float>(station));

    std::vector<Vec3> points{inZone(Along(m_In, k_NextSplineStart)), inZone(m_In[1])};
    std::ranges::transform(site.From, std::back_inserter(points), inZone);
    points.insert(points.end(), {{platforms.FanStart, 0, 0},
                                 {platforms.StraightStart, 0, track},
                                 {platforms.StraightEnd, 0, track},
                                 {platforms.FanEnd, 0, 0}});
    std::ranges::transform(site.To, std::back_inserter(points), inZone);
    points.insert(points.end(), {inZone(m_Out[0]), inZone(Along(m_Out, k_ReceptionEnd))});

    Reception reception{.Points = CornersOnly(points),
                        .Stop = {platforms.Stop, 0, track},
                        .Exit = inZone(Along(m_Out, k_Jump)),
                        .Loading = {platforms.Loading, 0, track}};
    if (station > 0) {
        const Curve curve({.Points = reception.Points, .Radius = m_Radius});
        reception.Laid = {curve.Project({-platforms.Switch, 0, 0}).Percent,
                          curve.Project({platforms.Switch, 0, 0}).Percent};
    }
    return reception;
}

std::vector<Vec3> YardPlan::Line(const std::vector<Vec2>& via) const {
    std::vector<Vec3> points{OnGround(Along(m_Out, k_NextSplineStart)), OnGround(m_Out[1])};
    std::ranges::transform(via, std::back_inserter(points), OnGround);
    points.insert(points.end(), {OnGround(m_In[0]), OnGround(Along(m_In, k_LineEnd))});
    return CornersOnly(points);
}

std::vector<YardPlan::Halt> YardPlan::HaltsOn(const std::vector<Vec3>& line, const std::vector<Vec2>& spots) const {
    const Curve curve({.Points = line, .Radius = m_Radius});
    std::multimap<double, Halt> byPercent;
    for (const Vec2& spot : spots) {
        const SplineSample place = curve.Project(OnGround(spot));
        const int side = glm::dot(OnGround(spot) - place.Position, place.Right()) < 0 ? -1 : 1;
        byPercent.emplace(place.Percent, Halt{{place.Position, HeadingOf(place.Forward)}, side});
    }

    std::vector<Halt> halts;
    for (const auto& [percent, halt] : byPercent)
        halts.push_back(halt);
    return halts;
}

Vec2 YardPlan::Along(const Trunk& trunk, float distance) const {
    return trunk[0] + Normalized(trunk[1] - trunk[0]) * (m_Radius + distance);
}

Vec3 YardPlan::ToWorld(const Site& site, const Vec3& inZone) {
    return AngleAxis(site.Heading - 90, Axis::Up) * inZone + OnGround(site.Middle);
}

} // namespace Tovak
