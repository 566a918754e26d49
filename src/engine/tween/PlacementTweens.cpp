/*
 * Builds the tweens that move, turn, scale, punch and shake a game object. A getter and a setter
 * are paired into a property, in world or local space, which goes either to a general tween or to
 * one of the drivers here. A driver reads the start value in its Begin, and its Apply computes the
 * value afresh from that start and the progress, so no error builds up from step to step. Begin
 * therefore has to come before Apply.
 */
#include "engine/tween/TweenDriver.h"

// The tweens of an object's position, rotation and scale.
namespace Engine {

namespace {

TweenProperty<Vec3> PositionOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::Position, &GameObject::SetPosition);
}

TweenProperty<Vec3> LocalPositionOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition);
}

TweenProperty<Vec3> ScaleOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::LocalScale, &GameObject::SetLocalScale);
}

TweenProperty<Quat> RotationOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::Rotation, &GameObject::SetRotation);
}

TweenProperty<Quat> LocalRotationOf(Ref<GameObject> object) {
    return PropertyOf(object, &GameObject::LocalRotation, &GameObject::SetLocalRotation);
}

// Presents a rotation as three angles in degrees, which can be tweened as plain numbers. Getter
// and setter are copied into the result, so it does not depend on the argument staying alive.
TweenProperty<Vec3> AnglesOf(const TweenProperty<Quat>& rotation) {
    // An angle a rounding error below zero would read as 360, and add or lose a whole turn.
    constexpr float nearlyFullTurn = 359.99f;
    return {[get = rotation.Get] {
                const Vec3 angles = ToEuler(get());
                // Works on each axis by itself: 359.995 becomes -0.005, while 350 stays as it is.
                return angles - 360.0f * glm::step(nearlyFullTurn, angles);
            },
            [set = rotation.Set](const Vec3& angles) { set(Euler(angles)); }};
}

// Turns from one orientation to another along the shorter arc, so it does not suit turns of more
// than half a circle.
class ShortestTurnDriver : public TweenDriver {
public:
    ShortestTurnDriver(TweenProperty<Quat> rotation, Quat to) : m_Rotation(std::move(rotation)), m_To(to) {}

    void Begin(bool isRelative) override {
        m_From = m_Rotation.Get();
        // A relative turn is multiplied on the right, so it is about the object's own axes as they
        // stand at the start.
        m_To = isRelative ? m_From * m_To : m_To;
    }
    void Apply(const TweenMoment& moment) override {
        // The end value is set as it was given, without the rounding of the interpolation. In
        // between, normalizing keeps the quaternion at unit length.
        m_Rotation.Set(moment.Progress == 1 ? m_To : glm::normalize(glm::slerp(m_From, m_To, moment.Progress)));
    }
    float Distance() const override { return AngleBetween(m_From, m_To); }

private:
    TweenProperty<Quat> m_Rotation;
    Quat m_From;
    Quat m_To;
};

// Turns by an amount rather than to an orientation, so whole turns are kept. The relative flag
// makes no difference, as the turn is added to the start either way.
class AddedTurnDriver : public TweenDriver {
public:
    AddedTurnDriver(TweenProperty<Quat> rotation, Vec3 degrees) : m_Rotation(std::move(rotation)), m_Degrees(degrees) {}

    void Begin(bool) override { m_From = m_Rotation.Get(); }
    // Scales the degrees before they become a quaternion: 720 at a progress of 0.25 is a half
    // turn. Made into a quaternion first, 720 would be no turn at all.
    void Apply(const TweenMoment& moment) override { m_Rotation.Set(m_From * Euler(m_Degrees * moment.Progress)); }
    float Distance() const override { return glm::length(m_Degrees); }

private:
    TweenProperty<Quat> m_Rotation;
    Quat m_From;
    Vec3 m_Degrees;
};

Tween TurnTo(Owner target, TweenProperty<Quat> rotation, Quat to, float seconds) {
    return Tween::Drive(target, seconds, std::make_unique<ShortestTurnDriver>(std::move(rotation), to));
}

// The modes differ in the way they go. From 0 to 350 about one axis, the shortest way is 10
// degrees back, and the full way runs through the angles up to 350. The remaining mode adds 350 to
// whatever the rotation is at the start.
Tween Turn(Owner target, TweenProperty<Quat> rotation, Vec3 degrees, float seconds, RotateMode mode) {
    if (mode == RotateMode::Shortest)
        return TurnTo(target, std::move(rotation), Euler(degrees), seconds);
    if (mode == RotateMode::Full)
        return TweenTo(target, AnglesOf(rotation), degrees, seconds);
    return Tween::Drive(target, seconds, std::make_unique<AddedTurnDriver>(std::move(rotation), degrees));
}

// Moves in a straight line and lays equal parabolic hops over it.
class JumpDriver : public TweenDriver {
public:
    JumpDriver(TweenProperty<Vec3> position, Vec3 to, float height, int jumps)
        : m_Position(std::move(position)), m_To(to), m_Height(height), m_Jumps(static_cast<float>(std::max(jumps, 1))) {
    }

    void Begin(bool isRelative) override {
        m_From = m_Position.Get();
        // Overwrites the offset with the resolved target, so a second relative call would no
        // longer find the offset.
        m_To = isRelative ? m_From + m_To : m_To;
    }
    void Apply(const TweenMoment& moment) override {
        // The share of the current hop. With two jumps, a progress of 0.75 gives fract(1.5) = 0.5,
        // and 4 * 0.5 * 0.5 = 1 puts the object at full height. At a progress of 1 it is 0 again,
        // so the last hop lands on the target.
        const float hop = glm::fract(moment.Progress * m_Jumps);
        m_Position.Set(glm::mix(m_From, m_To, moment.Progress) + Axis::Up * (4 * m_Height * hop * (1 - hop)));
    }
    // The straight way, without the height of the hops.
    float Distance() const override { return glm::distance(m_From, m_To); }

private:
    TweenProperty<Vec3> m_Position;
    Vec3 m_From;
    Vec3 m_To;
    float m_Height;
    float m_Jumps;
};

// A Catmull-Rom curve through the points, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    // Three points give two spans, so 2 * 16 + 1 = 33 points. The list must not be empty; a single
    // point comes back alone.
    constexpr int piecesPerSpan = 16;
    std::vector<Vec3> smooth;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3& from = points[i];
        const Vec3& to = points[i + 1];
        // The direction at a point is half the way from its neighbor before to its neighbor after.
        // The first and last points lack one of these and use the span itself.
        const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
        const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
        for (int piece = 0; piece < piecesPerSpan; ++piece) {
            const float t = static_cast<float>(piece) / piecesPerSpan;
            // A cubic Hermite curve. At t = 0 it is exactly the span's first point, so the path
            // goes through the points given. The end of a span is left to the next one, or to the
            // line after the loop, so that no point appears twice.
            smooth.push_back(glm::mix(from, to, t * t * (3 - 2 * t)) +
                             t * (1 - t) * ((1 - t) * leaving - t * arriving));
        }
    }
    smooth.push_back(points.back());
    return smooth;
}

// Follows the points by distance covered, not by their number, so unevenly spaced points do not
// change the speed.
class PathDriver : public TweenDriver {
public:
    PathDriver(TweenProperty<Vec3> position, std::vector<Vec3> points, PathType type)
        : m_Position(std::move(position)), m_Points(std::move(points)), m_Type(type) {}

    void Begin(bool isRelative) override {
        const Vec3 start = m_Position.Get();
        // Relative points are offsets from the start, not from the point before. The start itself
        // goes in afterwards, or it would be shifted too.
        for (Vec3& point : m_Points)
            point += isRelative ? start : Vec3(0);
        m_Points.insert(m_Points.begin(), start);
        // Merges neighbors only, so a path may come back to a place it has been. A first point at
        // the start also goes away here.
        m_Points.erase(std::unique(m_Points.begin(), m_Points.end(), IsSamePlace), m_Points.end());
        if (m_Type == PathType::CatmullRom)
            m_Points = Smoothed(m_Points);

        // Measured after the smoothing, as distances and points must match one to one. Pieces of
        // length 3 and 4 give 0, 3 and 7.
        m_Distances = {0};
        for (std::size_t i = 1; i < m_Points.size(); ++i)
            m_Distances.push_back(m_Distances.back() + glm::distance(m_Points[i - 1], m_Points[i]));
    }

    // The clamp holds an overshooting ease at the ends of the path.
    void Apply(const TweenMoment& moment) override { m_Position.Set(PointAt(Clamp01(moment.Progress) * Distance())); }
    float Distance() const override { return m_Distances.back(); }

private:
    static bool IsSamePlace(const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-4f; }

    Vec3 PointAt(float distance) const {
        // Finds the first point farther along than the distance. With 0, 3 and 7, a distance of
        // 3.5 gives point 2, an eighth of the way along the second piece. It is at least 1,
        // because the first distance is 0, and at the very end it is past the last point.
        const auto next =
            static_cast<std::size_t>(std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin());
        if (next == m_Points.size())
            return m_Points.back();
        return Lerp(m_Points[next - 1], m_Points[next],
                    InverseLerp(m_Distances[next - 1], m_Distances[next], distance));
    }

    TweenProperty<Vec3> m_Position;
    std::vector<Vec3> m_Points;
    std::vector<float> m_Distances; // from the start to each point
    PathType m_Type;
};

} // namespace

Tween Tween::Move(Ref<GameObject> target, Vec3 to, float seconds) {
    return TweenTo(target, PositionOf(target), to, seconds);
}

Tween Tween::MoveX(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(PositionOf(target), 0), to, seconds);
}

Tween Tween::MoveY(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(PositionOf(target), 1), to, seconds);
}

Tween Tween::MoveZ(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(PositionOf(target), 2), to, seconds);
}

Tween Tween::LocalMove(Ref<GameObject> target, Vec3 to, float seconds) {
    return TweenTo(target, LocalPositionOf(target), to, seconds);
}

Tween Tween::LocalMoveX(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(LocalPositionOf(target), 0), to, seconds);
}

Tween Tween::LocalMoveY(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(LocalPositionOf(target), 1), to, seconds);
}

Tween Tween::LocalMoveZ(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(LocalPositionOf(target), 2), to, seconds);
}

Tween Tween::Scale(Ref<GameObject> target, Vec3 to, float seconds) {
    return TweenTo(target, ScaleOf(target), to, seconds);
}

Tween Tween::ScaleX(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(ScaleOf(target), 0), to, seconds);
}

Tween Tween::ScaleY(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(ScaleOf(target), 1), to, seconds);
}

Tween Tween::ScaleZ(Ref<GameObject> target, float to, float seconds) {
    return TweenTo(target, AxisOf(ScaleOf(target), 2), to, seconds);
}

Tween Tween::Rotate(Ref<GameObject> target, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(target, RotationOf(target), degrees, seconds, mode);
}

// A quaternion cannot tell a full turn from none, so there is no mode to choose and the shorter
// way is taken.
Tween Tween::Rotate(Ref<GameObject> target, Quat to, float seconds) {
    return TurnTo(target, RotationOf(target), to, seconds);
}

Tween Tween::LocalRotate(Ref<GameObject> target, Vec3 degrees, float seconds, RotateMode mode) {
    return Turn(target, LocalRotationOf(target), degrees, seconds, mode);
}

Tween Tween::LocalRotate(Ref<GameObject> target, Quat to, float seconds) {
    return TurnTo(target, LocalRotationOf(target), to, seconds);
}

// Linear keeps the hops equally long. An ease set by the caller afterwards replaces it. The
// enumeration needs its namespace here, as the method of the same name hides it.
Tween Tween::Jump(Ref<GameObject> target, Vec3 to, float height, int jumps, float seconds) {
    return Drive(target, seconds, std::make_unique<JumpDriver>(PositionOf(target), to, height, jumps))
        .Ease(Engine::Ease::Linear);
}

Tween Tween::LocalJump(Ref<GameObject> target, Vec3 to, float height, int jumps, float seconds) {
    return Drive(target, seconds, std::make_unique<JumpDriver>(LocalPositionOf(target), to, height, jumps))
        .Ease(Engine::Ease::Linear);
}

Tween Tween::Path(Ref<GameObject> target, std::vector<Vec3> points, float seconds, PathType type) {
    return Drive(target, seconds, std::make_unique<PathDriver>(PositionOf(target), std::move(points), type));
}

Tween Tween::LocalPath(Ref<GameObject> target, std::vector<Vec3> points, float seconds, PathType type) {
    return Drive(target, seconds, std::make_unique<PathDriver>(LocalPositionOf(target), std::move(points), type));
}

Tween Tween::PunchPosition(Ref<GameObject> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPunch(target, LocalPositionOf(target), punch, seconds, vibrato, elasticity);
}

// The punch is in degrees about the local axes. It swings around the starting angles, which is
// where reading a tiny negative angle as 360 would hurt.
Tween Tween::PunchRotation(Ref<GameObject> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPunch(target, AnglesOf(LocalRotationOf(target)), punch, seconds, vibrato, elasticity);
}

Tween Tween::PunchScale(Ref<GameObject> target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TweenPunch(target, ScaleOf(target), punch, seconds, vibrato, elasticity);
}

// Works on the local position, as the position punch does, so the object still follows a moving
// parent.
Tween Tween::ShakePosition(Ref<GameObject> target, float seconds, Vec3 strength, int vibrato, float randomness) {
    return TweenShake(target, LocalPositionOf(target), seconds, strength, vibrato, randomness);
}

} // namespace Engine
