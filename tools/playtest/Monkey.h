#pragma once

#include "engine/data/Random.h"
#include "playtest/Driver.h"

namespace Playtest {

// Plays at random, mostly on things that can be tapped. It has random numbers of its own, so the game's are those of a
// script that made the same moves.
class Monkey {
public:
    explicit Monkey(Driver& driver) : m_Driver(driver), m_Random(~driver.GetOptions().Seed) {}

    void Play(int moves);

private:
    void MakeMove();
    Vec2 AnyPixel();
    Vec2 AnyTarget();

    Driver& m_Driver;
    Engine::RandomGenerator m_Random;
};

} // namespace Playtest
