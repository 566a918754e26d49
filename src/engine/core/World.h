#pragma once

#include "engine/core/Ref.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {
class Host;
}

namespace Engine {

class Content;
class Lifecycle;
class Scenes;
class Scheduler;

// The places in a frame where systems run. World::Tick shows what lies between them.
enum class Phase { Input, Physics, Tweens, Cameras, Layout };

// State that an engine module keeps for the whole world, such as all tweens or all colliders. It is made on first use
// and outlives every object.
class System : public Tracked {
public:
    virtual void Run(Phase) {}

    // Comes before any component hears of it.
    virtual void OnFocus(bool /*hasFocus*/) {}
};

struct FrameClock {
    static constexpr double k_LongestFrame = 1.0 / 3;

    double Now = 0;
    double UnscaledNow = 0;
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    float FixedStep = 0.02f;
    std::int64_t Frame = 0;
};

// One running game: its scenes, content, time and systems. There is one at a time.
class World {
public:
    World(Platform::Host& host, std::filesystem::path contentFolder, std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World& Current();

    // Runs one frame, without drawing. Does nothing while the game has no focus.
    void Tick(double realSeconds);

    // Losing focus suspends the game, as on a phone.
    void SetFocus(bool hasFocus);
    bool HasFocus() const { return m_HasFocus; }

    // Announces the quit to every component, once. No frame runs after it.
    void Quit();

    Platform::Host& Host() const { return m_Host; }
    Content& GetContent() const { return *m_Content; }
    Scenes& GetScenes() const { return *m_Scenes; }
    Scheduler& GetScheduler() const { return *m_Scheduler; }
    Lifecycle& GetLifecycle() const { return *m_Lifecycle; }
    FrameClock& Clock() { return m_Clock; }
    std::uint64_t Seed() const { return m_Seed; }

    template <std::derived_from<System> T>
    T& Get() {
        static const std::size_t index = NextSystemIndex();
        if (index >= m_SystemsByIndex.size() || !m_SystemsByIndex[index])
            AddSystem(index, std::make_unique<T>());
        return static_cast<T&>(*m_SystemsByIndex[index]);
    }

private:
    static std::size_t NextSystemIndex();
    void AddSystem(std::size_t index, std::unique_ptr<System> system);
    void RunSystems(Phase phase);
    void RunFixedSteps();

    Platform::Host& m_Host;
    std::uint64_t m_Seed;
    FrameClock m_Clock;
    double m_UnsteppedSeconds = 0;
    bool m_HasFocus = true;
    bool m_HasQuit = false;

    std::vector<std::unique_ptr<System>> m_Systems;
    std::vector<System*> m_SystemsByIndex;
    std::unique_ptr<Content> m_Content;
    std::unique_ptr<Lifecycle> m_Lifecycle;
    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<Scenes> m_Scenes;
};

// The current world's one system of that class.
template <std::derived_from<System> T>
T& GetSystem() {
    return World::Current().Get<T>();
}

} // namespace Engine
