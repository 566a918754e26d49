/*
 * Plays punches and shakes as a chain of eased swings around a resting value. TweenPunch and
 * TweenShake supply a rule for the offsets, Swing calls it up front and shrinks the results, and a
 * SwingDriver owns the finished list. As the offsets are fixed when the tween is made, further
 * loops repeat the same motion.
 */
#include "engine/tween/TweenDriver.h"

#include "engine/data/Random.h"

namespace Engine {

namespace {

constexpr int k_MostSwings = 1000;

// Swings through offsets from the start value and back to it. Each swing is eased, and slower than the one before.
class SwingDriver : public TweenDriver {
public:
    SwingDriver(TweenProperty<Vec3> property, std::vector<Vec3> offsets)
        : m_Property(std::move(property)), m_Offsets(std::move(offsets)) {}

    void Begin(bool) override { m_Rest = m_Property.Get(); }

    void Apply(const TweenMoment& moment) override {
        // The nth swing lasts n beats.
        const std::size_t swings = m_Offsets.size() + 1;
        // With 3 offsets there are 4 swings and 1 + 2 + 3 + 4 = 10 beats. Time 0.5 is beat 5: less
        // 1 and 2 it leaves 2, so swing 3 is two thirds through.
        float beat = moment.Time * static_cast<float>(swings * (swings + 1)) / 2;
        std::size_t swing = 1;
        for (; swing < swings && beat > static_cast<float>(swing); ++swing)
            beat -= static_cast<float>(swing);
        const float progress = Eased(moment.Curve, beat / static_cast<float>(swing));
        m_Property.Set(m_Rest + LerpUnclamped(OffsetAfter(swing - 1), OffsetAfter(swing), progress));
    }

private:
    Vec3 OffsetAfter(std::size_t swing) const {
        return swing == 0 || swing > m_Offsets.size() ? Vec3(0) : m_Offsets[swing - 1];
    }

    TweenProperty<Vec3> m_Property;
    std::vector<Vec3> m_Offsets;
    Vec3 m_Rest;
};

// The offsets that `fullOffset(swing)` gives, dying away.
template <class FullOffset>
Tween Swing(Owner target, TweenProperty<Vec3> property, float seconds, int vibrato, FullOffset fullOffset) {
    // A vibrato of 10 over 0.5 seconds makes 5 swings, so 4 offsets at 1, 0.8, 0.6 and 0.4 of full
    // size; the fifth swing returns to rest.
    const int swings = std::clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, k_MostSwings);
    std::vector<Vec3> offsets;
    offsets.reserve(static_cast<std::size_t>(swings - 1));
    for (int swing = 0; swing < swings - 1; ++swing)
        offsets.push_back(fullOffset(swing) * (1 - static_cast<float>(swing) / static_cast<float>(swings)));
    return Tween::Drive(target, seconds, std::make_unique<SwingDriver>(std::move(property), std::move(offsets)));
}

} // namespace

Tween TweenPunch(Owner target, TweenProperty<Vec3> property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(target, std::move(property), seconds, vibrato,
                 [&](int swing) { return swing % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween TweenShake(Owner target, TweenProperty<Vec3> property, float seconds, Vec3 strength, int vibrato,
                 float randomness) {
    Vec3 direction = Random::OnUnitSphere();
    return Swing(target, std::move(property), seconds, vibrato, [&](int) {
        const float stray = Random::Range(-randomness, randomness);
        // Turns back from the direction of the call before, so the calls must come in swing order.
        direction = AngleAxis(stray, Random::OnUnitSphere()) * -direction;
        return Normalized(direction * strength) * strength;
    });
}

} // namespace Engine
