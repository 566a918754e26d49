#include "game/town/yard/YardPlan.h"

#include <algorithm>

namespace Tovak {

namespace {

// Along a trunk, from the end of its first bend. They suit the trains of templates/town/train.yaml.
constexpr float k_JunctionMiddle = 10;
constexpr float k_NextSplineStart = 20;
constexpr float k_Jump = 110;
constexpr float k_LineEnd = 122; // trains leave a line at 99.5% of it
constexpr float k_ReceptionEnd = 135;

// In a zone, from the middle of its platforms.
constexpr float k_TrackSpacing = 26;
constexpr float k_Stop = 24;
constexpr float k_Loading = 72;
constexpr float k_StraightEnd = 82;
constexpr float k_FanEnd = 160;
constexpr float k_SwitchEnd = 180;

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

} // namespace

float YardPlan::ShortestTrunk(float radius) {
    return k_ReceptionEnd + 2 * radius;
}

YardPlan::Reception YardPlan::ReceptionOf(const Site& site, int station) const {
    const Quat toZone = AngleAxis(90 - site.Heading, Axis::Up);
    const auto inZone = [&](Vec2 place) { return toZone * OnGround(place - site.Middle); };
    const float track = k_TrackSpacing * (static_cast<float>(site.StationCount - 1) / 2 - static_cast<float>(station));

    std::vector<Vec3> points{inZone(Along(m_In, k_NextSplineStart)), inZone(m_In[1])};
    std::ranges::transform(site.From, std::back_inserter(points), inZone);
    points.insert(points.end(),
                  {{-k_FanEnd, 0, 0}, {-k_StraightEnd, 0, track}, {k_StraightEnd, 0, track}, {k_FanEnd, 0, 0}});
    std::ranges::transform(site.To, std::back_inserter(points), inZone);
    points.insert(points.end(), {inZone(m_Out[0]), inZone(Along(m_Out, k_ReceptionEnd))});

    Reception reception{.Points = CornersOnly(points),
                        .Stop = {k_Stop, 0, track},
                        .Exit = inZone(Along(m_Out, k_Jump)),
                        .Loading = {k_Loading, 0, track}};
    if (station > 0) {
        const Curve curve({.Points = reception.Points, .Radius = m_Radius});
        reception.Laid = {curve.Project({-k_SwitchEnd, 0, 0}).Percent, curve.Project({k_SwitchEnd, 0, 0}).Percent};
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

YardPlan::Placement YardPlan::JunctionOn(const Trunk& trunk) const {
    return {OnGround(Along(trunk, k_JunctionMiddle)), HeadingOf(OnGround(trunk[1] - trunk[0]))};
}

} // namespace Tovak
