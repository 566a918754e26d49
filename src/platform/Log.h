#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The program's log. It goes to standard error and may be written from any thread.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Lines below this level stay off standard error; listeners still hear them.
void SetConsoleLevel(Level level);

// Hears every line for as long as it exists.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level level, std::string_view message);

    std::function<void(Level, std::string_view)> m_Hear;
};

} // namespace Platform::Log
