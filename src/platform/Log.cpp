/*
 * Passes each line to standard error and then to the living listeners, all under one lock. A
 * Listener enters its own address in the shared list when made and removes it when destroyed.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace Platform::Log {

namespace {

struct State {
    State() { Console.set_pattern("%T %^%l%$: %v"); }

    // Recursive, so that a listener may write to the log while it hears a line. It also guards the
    // console sink, which does no locking itself.
    std::recursive_mutex Mutex;
    std::vector<Listener*> Listeners;
    spdlog::logger Console{"orvalia", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

// Built at first use, so logging works even during static initialisation.
State& Shared() {
    static State state;
    return state;
}

spdlog::level::level_enum ToLibraryLevel(Level level) {
    return level == Level::Error     ? spdlog::level::err
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::info;
}

} // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(Shared().Mutex);
    Shared().Console.log(ToLibraryLevel(level), message);
    for (Listener* listener : Shared().Listeners)
        listener->m_Hear(level, message);
}

void SetConsoleLevel(Level level) {
    Shared().Console.set_level(ToLibraryLevel(level));
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : m_Hear(std::move(hear)) {
    const std::scoped_lock lock(Shared().Mutex);
    Shared().Listeners.push_back(this);
}

// Waits for a Write in progress on another thread, so m_Hear is not destroyed while it runs.
Listener::~Listener() {
    const std::scoped_lock lock(Shared().Mutex);
    std::erase(Shared().Listeners, this);
}

} // namespace Platform::Log
