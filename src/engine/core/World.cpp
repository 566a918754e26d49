/*
 * Owns the content, scenes, routines and systems, and drives them one frame at a time. Tick moves
 * the clock first and then runs the stages in a fixed order, with routines after the updates and
 * before the late updates. The constructor enters the world in s_Current, through which Time and
 * Scenes::Get reach it.
 */
#include "engine/core/World.h"

#include "engine/content/Content.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "platform/Host.h"

namespace Engine {

namespace {

World* s_Current = nullptr;

} // namespace

World::World(Platform::Host& host, std::filesystem::path contentFolder, std::uint64_t seed)
    : m_Host(host), m_Seed(seed), m_Content(std::make_unique<Content>(std::move(contentFolder))),
      m_Lifecycle(std::make_unique<Lifecycle>()), m_Scheduler(std::make_unique<Scheduler>()),
      m_Scenes(std::make_unique<Scenes>()) {
    // When this throws, s_Current still names the first world, which carries on.
    if (s_Current)
        throw std::logic_error("there can be only one world at a time");
    s_Current = this;
}

// Whatever may use a system in its destructor goes before the systems do.
World::~World() {
    m_Scenes->DestroyEverything();
    m_Lifecycle->FinishFrame();
    m_Scheduler.reset();
    m_Scenes.reset();
    m_Content.reset();
    while (!m_Systems.empty()) {
        // Systems go newest first. Each leaves both lists before its destructor runs at the end of
        // the loop body.
        const std::unique_ptr<System> last = std::move(m_Systems.back());
        m_Systems.pop_back();
        std::ranges::replace(m_SystemsByIndex, last.get(), nullptr);
    }
    // Cleared last, so that the destructors above can still call Current.
    s_Current = nullptr;
}

World& World::Current() {
    if (!s_Current)
        throw std::logic_error("no world is running");
    return *s_Current;
}

void World::Tick(double realSeconds) {
    // Time that passes without focus is dropped, not made up for later.
    if (!m_HasFocus || m_HasQuit)
        return;

    // A negative time counts as zero and a long stall as k_LongestFrame, which also bounds how
    // many fixed steps one frame adds.
    const double unscaled = std::clamp(realSeconds, 0.0, FrameClock::k_LongestFrame);
    const double scaled = unscaled * m_Clock.Scale;
    ++m_Clock.Frame;
    m_Clock.UnscaledNow += unscaled;
    m_Clock.Now += scaled;
    m_Clock.UnscaledDelta = static_cast<float>(unscaled);
    m_Clock.Delta = static_cast<float>(scaled);
    m_UnsteppedSeconds += scaled;

    Guarded("an answer from the platform", [this] { m_Host.Poll(); });
    m_Scenes->LoadRequested();
    RunSystems(Phase::Input);
    RunFixedSteps();
    m_Lifecycle->RunStarts();
    m_Lifecycle->RunUpdates();
    m_Scheduler->Run(Scheduler::Pass::Frame);
    RunSystems(Phase::Tweens);
    // What the updates, routines and tweens made or woke starts now, so that its first LateUpdate is in this frame.
    m_Lifecycle->RunStarts();
    m_Lifecycle->RunLateUpdates();
    RunSystems(Phase::Cameras);
    RunSystems(Phase::Layout);
    m_Scheduler->Run(Scheduler::Pass::EndOfFrame);
    m_Lifecycle->FinishFrame();
}

void World::RunFixedSteps() {
    const float frameDelta = m_Clock.Delta;
    // What is left over carries into the next frame: with a step of 0.02 s, 0.045 s gives two
    // steps and leaves 0.005 s.
    while (m_UnsteppedSeconds >= m_Clock.FixedStep) {
        m_UnsteppedSeconds -= m_Clock.FixedStep;
        m_Clock.Delta = m_Clock.FixedStep;
        m_Lifecycle->RunFixedUpdates();
        RunSystems(Phase::Physics);
        m_Scheduler->Run(Scheduler::Pass::FixedStep);
    }
    // The updates that follow need the frame's own delta again.
    m_Clock.Delta = frameDelta;
}

void World::RunSystems(Phase phase) {
    // By index, because one system may be the first to use another.
    for (std::size_t i = 0; i < m_Systems.size(); ++i) {
        // The reference stays valid when m_Systems grows, since it is the pointers that move and
        // not the systems.
        System& system = *m_Systems[i];
        try {
            system.Run(phase);
        } catch (...) {
            LogCurrentException(TypeName(typeid(system)));
        }
    }
}

void World::SetFocus(bool hasFocus) {
    // After Quit the new focus is not even stored. A repeated value announces nothing.
    if (m_HasQuit || std::exchange(m_HasFocus, hasFocus) == hasFocus)
        return;
    for (std::size_t i = 0; i < m_Systems.size(); ++i)
        Guarded("a change of focus", [&] { m_Systems[i]->OnFocus(hasFocus); });
    m_Lifecycle->AnnounceFocus(m_Scenes->FindAll<Component>(Inactive::Include), hasFocus);
    if (!hasFocus)
        m_Host.Flush();
}

void World::Quit() {
    // Set before the announcement, so a component that calls Quit again in answer returns here.
    if (std::exchange(m_HasQuit, true))
        return;
    m_Lifecycle->AnnounceQuit(m_Scenes->FindAll<Component>(Inactive::Include));
    m_Host.Flush();
}

std::size_t World::NextSystemIndex() {
    // Shared by all worlds and never reset, so an index keeps its meaning from one world to the
    // next.
    static std::size_t count = 0;
    return count++;
}

void World::AddSystem(std::size_t index, std::unique_ptr<System> system) {
    // Grows but never shrinks: index 5 in a list of 3 makes it 6 long, with null at 3 and 4.
    m_SystemsByIndex.resize(std::max(m_SystemsByIndex.size(), index + 1));
    m_SystemsByIndex[index] = m_Systems.emplace_back(std::move(system)).get();
}

} // namespace Engine
