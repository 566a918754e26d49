/*
 * Drives the whole game for a test through one driver, which the script lines and the town helpers
 * share.
 */
#include "support/PlayedGame.h"

#include "engine/data/Strings.h"
#include "playtest/Interpreter.h"
#include "support/GameTest.h"

namespace Testing {

Playtest::Driver& PlayedGame::Game() {
    // The driver takes its own copy of Options here, so later changes to them do not reach it.
    if (!m_Driver)
        m_Driver.emplace(Options);
    return *m_Driver;
}

void PlayedGame::EnterTown() {
    ASSERT_TRUE(Game().WaitUntil(IsInTown, 10)) << "the town did not load";
}

void PlayedGame::EnterGrownTown() {
    EnterTown();
    Play("grow");
    EnterTown();
}

void PlayedGame::Play(const std::string& script) {
    Playtest::Interpreter interpreter(Game());
    for (const std::string& line : Engine::Strings::Split(script, '\n')) {
        const std::optional<Platform::Value> answer = interpreter.Run(line);
        // A line that gives no answer passes; the first that fails ends the script.
        if (answer && !answer->At("ok").AsBool())
            FAIL() << line << ": " << answer->At("error").AsText();
    }
}

} // namespace Testing
