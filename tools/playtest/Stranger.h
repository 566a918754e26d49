#pragma once

#include "engine/data/Random.h"
#include "platform/Value.h"
#include "playtest/Driver.h"

namespace Playtest {

// A new player who has never seen the game: it follows the hand while there is one, and otherwise taps any enabled
// target at random, one move every 0.7 s of game time. Now and then, as people do, it drags or pinches the town, leaves
// and comes back, starts the game again, or closes what it has opened. It knows nothing of the game. It sees only what
// `look` answers, and is told only which targets never to tap.
class Stranger {
public:
    Stranger(Driver& driver, std::vector<std::string> shunned);

    // Plays until the first coins have been earned and the onboarding has finished, or the time is up, and says when
    // each happened.
    struct Outcome {
        std::optional<double> FirstCoins;
        std::optional<double> Onboarded;
        int HintsFollowed = 0;
        int RandomTaps = 0;
        int Asides = 0; // drags, pinches, absences and restarts
    };
    Outcome Play(double seconds);

private:
    // What the player does once: true when it followed a hint.
    bool Move(const Platform::Value& look);
    // Something besides, at a random moment: true when it did something.
    bool LookAround(const Platform::Value& look);
    Vec2 AnyPixelOfTheMiddle();
    std::optional<Vec2> AnyTarget(const Platform::Value& look);
    static std::optional<Vec2> CloseButton(const Platform::Value& look);
    void Note(const Platform::Value& look, Outcome& outcome);

    Driver& m_Driver;
    std::vector<std::string> m_Shunned;
    Engine::RandomGenerator m_Random;
    std::optional<double> m_StartingCoins;
};

} // namespace Playtest
