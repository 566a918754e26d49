/*
 * Drives the game with weighted random gestures, letting a random stretch of game time pass after
 * each one. Gestures aim at reachable targets or at bare pixels.
 */
#include "playtest/Monkey.h"

namespace Playtest {

void Monkey::Play(int moves) {
    for (int move = 0; move < moves; ++move) {
        MakeMove();
        m_Driver.Step(m_Random.Range(0, 10));
    }
}

void Monkey::MakeMove() {
    // One roll picks the move by cumulative bounds: 60 is past 55 but below 67, so it taps a bare
    // pixel, a 12 in 100 chance.
    const int percent = m_Random.Range(0, 100);
    if (percent < 55) {
        m_Driver.Tap(AnyTarget());
    } else if (percent < 67) {
        m_Driver.Tap(AnyPixel());
    } else if (percent < 75) {
        const Vec2 pixel = AnyTarget();
        m_Driver.Hold(pixel, m_Random.Range(0.3, 3.0));
    } else if (percent < 85) {
        // Drawn in its own statement because C++ leaves the order of arguments open, and a seed
        // must replay the same drag.
        const Vec2 from = AnyPixel();
        m_Driver.Drag(from, AnyPixel());
    } else if (percent < 88) {
        m_Driver.Pinch(std::exp2(m_Random.Range(-1.0f, 1.0f)));
    } else if (percent < 98) {
        m_Driver.Wait(m_Random.Range(0.5, 10.0));
    } else {
        m_Driver.Away(std::pow(10.0, m_Random.Range(0.0, 5.0)));
    }
}

Vec2 Monkey::AnyPixel() {
    const auto [width, height] = m_Driver.GetOptions().Size;
    return {m_Random.Range(0, width), m_Random.Range(0, height)};
}

Vec2 Monkey::AnyTarget() {
    const std::vector<Target> targets = ReachableTargets();
    return targets.empty() ? AnyPixel() : targets.at(m_Random.Range(0, static_cast<int>(targets.size()))).Pixel;
}

} // namespace Playtest
