#pragma once

#include "playtest/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

// The real game, played through the playtest driver in the test's own process. Set Options, then use Game(); engine and
// game objects can be inspected between the moves.
//
//     Options.Scene = "gallery";
//     Game().Tap("Shop");
//     Game().WaitForText("Gems", 2);
class PlayedGame : public ::testing::Test {
protected:
    // The narrator would take every tap, so this file of Options.ExtraFiles starts as an empty list.
    static constexpr char k_OnboardingFile[] = "eras/1/onboarding.yaml";

    PlayedGame() { Options.ExtraFiles[k_OnboardingFile] = "Steps: []"; }

    // Starts the game when it is first asked for.
    Playtest::Driver& Game();

    // Waits for the splash and the loading panel to pass.
    void EnterTown();

    // Enters the town and grows it as the playtest's "grow" does, which restarts the game, and enters the town again.
    void EnterGrownTown();

    // Runs lines of the playtest language. The test fails when one of them does.
    void Play(const std::string& script);

    Playtest::Options Options;

private:
    std::optional<Playtest::Driver> m_Driver;
};

} // namespace Testing
