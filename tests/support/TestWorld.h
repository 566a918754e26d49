#pragma once

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "platform/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace Testing {

// Any logged error fails its test, unless it is logged while one of these expects it. An expected error that does not
// come fails the test as well.
class ExpectedError {
public:
    explicit ExpectedError(std::string fragment);
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;
    ~ExpectedError();

    int Count() const { return m_Count; }

    // True when some expectation takes this error.
    static bool Claim(std::string_view message);

private:
    std::string m_Fragment;
    int m_Count = 0;
};

// While one exists, no logged error fails the test: for a test that looks at the log itself.
class ToleratedErrors {
public:
    ToleratedErrors();
    ToleratedErrors(const ToleratedErrors&) = delete;
    ToleratedErrors& operator=(const ToleratedErrors&) = delete;
    ~ToleratedErrors();
};

// A new empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }

    // The text of every file below the folder, by its path below it: what a test compares to see that nothing changed.
    std::map<std::string, std::string> Files() const;

private:
    std::filesystem::path m_Path;
};

// A running world on the game's own content, a throw-away data folder and a clock that only the test moves.
class TestWorld : public ::testing::Test {
protected:
    static constexpr double k_FrameSeconds = 1.0 / 30;

    TestWorld();
    ~TestWorld() override;

    // Content of the test's own, in the content language.
    void AddFile(std::string path, std::string text);
    Engine::Ref<Engine::GameObject> Spawn(std::string_view objectYaml, Engine::Ref<Engine::GameObject> parent = {});
    void LoadScene(std::string sceneYaml);

    void Step(int frames = 1);
    void Run(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& test, double limitSeconds);

    // Focus is lost, the wall clock moves, focus returns.
    void Away(double seconds);

    // A new, empty world on the same data folder: after an orderly quit, or as if the program had been killed.
    void Restart();
    void Crash();

    Engine::World& World() { return *m_World; }

    Platform::ManualClock Clock;
    TemporaryFolder DataFolder;

private:
    std::unique_ptr<Platform::Host> m_Host;
    std::unique_ptr<Engine::World> m_World;
    int m_SceneCount = 0;
};

} // namespace Testing
