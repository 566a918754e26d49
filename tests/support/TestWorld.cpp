/*
 * Gives each test a world of its own and moves it frame by frame on a manual clock. Every start,
 * the first included, goes through Crash, which builds a new host and world over the same clock
 * and data folder, so only what was written to the folder carries over. Logged errors are matched
 * against a list of the expectations alive at the moment.
 */
#include "support/TestWorld.h"

#include "engine/content/Content.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/Yaml.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Installation.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Testing {

namespace {

constexpr std::uint64_t k_Seed = 1;

// Holds plain pointers to living objects: the constructor adds one and the destructor takes it
// out, which is why an ExpectedError cannot be copied.
std::vector<ExpectedError*> s_Expectations;
// A count and not a flag, so that nested tolerations end only with the outermost.
int s_Tolerations = 0;

} // namespace

ExpectedError::ExpectedError(std::string fragment) : m_Fragment(std::move(fragment)) {
    s_Expectations.push_back(this);
}

ExpectedError::~ExpectedError() {
    std::erase(s_Expectations, this);
    EXPECT_GT(m_Count, 0) << "no error was logged with: " << m_Fragment;
}

bool ExpectedError::Claim(std::string_view message) {
    // The oldest match takes the error alone. With "disk" and then "disk full" expected, one "disk
    // full" error counts for the first, and the second fails its test.
    for (ExpectedError* expectation : s_Expectations) {
        if (message.find(expectation->m_Fragment) != std::string_view::npos) {
            ++expectation->m_Count;
            return true;
        }
    }
    return s_Tolerations > 0;
}

ToleratedErrors::ToleratedErrors() {
    ++s_Tolerations;
}

ToleratedErrors::~ToleratedErrors() {
    --s_Tolerations;
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the six X's in place, so the string has to be writable
    // and becomes the path.
    std::string pattern = Platform::TemporaryFolder() / "orvalia-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::map<std::string, std::string> TemporaryFolder::Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Path))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files[entry.path().lexically_relative(m_Path).string()] = text.str();
        }
    return files;
}

TestWorld::TestWorld() {
    Crash();
}

TestWorld::~TestWorld() = default;

void TestWorld::AddFile(std::string path, std::string text) {
    m_World->GetContent().AddFile(std::move(path), std::move(text));
}

Engine::Ref<Engine::GameObject> TestWorld::Spawn(std::string_view objectYaml, Engine::Ref<Engine::GameObject> parent) {
    return Engine::Spawn(Engine::ParseYaml(objectYaml, "test.yaml"), parent);
}

void TestWorld::LoadScene(std::string sceneYaml) {
    // A new number for each scene keeps a second LoadScene in one test from reusing the first
    // one's file name.
    const std::string name = fmt::format("test/scene{}", ++m_SceneCount);
    AddFile(name + ".yaml", std::move(sceneYaml));
    m_World->GetScenes().LoadNow(name);
}

void TestWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Clock.Advance(k_FrameSeconds);
        m_World->Tick(k_FrameSeconds);
    }
}

void TestWorld::Run(double seconds) {
    // Rounds to the nearest frame: 1.5 seconds are 45 frames, and 0.01 seconds are none.
    Step(Engine::RoundToInt(seconds / k_FrameSeconds));
}

bool TestWorld::RunUntil(const std::function<bool()>& test, double limitSeconds) {
    // The test is asked before each frame and once more after the last, so a limit of 0 still asks
    // it once.
    for (int frames = Engine::RoundToInt(limitSeconds / k_FrameSeconds); !test(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void TestWorld::Away(double seconds) {
    m_World->SetFocus(false);
    // No frame is ticked in between, so the world meets the whole absence at once when focus
    // returns.
    Clock.Advance(seconds);
    m_World->SetFocus(true);
}

void TestWorld::Restart() {
    m_World->Quit();
    Crash();
}

void TestWorld::Crash() {
    // The world goes before the host that it was given by reference, and both go before their
    // successors open the same data folder.
    m_World.reset();
    m_Host.reset();
    m_Host = std::make_unique<Platform::Host>(Clock, DataFolder.Path());
    m_World = std::make_unique<Engine::World>(*m_Host, Platform::FindContentFolder(), k_Seed);
}

} // namespace Testing
