#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Platform {

// What a request came to: its value, or why there is none.
template <class T = std::monostate>
struct Result {
    std::optional<T> Value;
    std::string Error;

    explicit operator bool() const { return Value.has_value(); }
};

// Hears a result on the main thread, in a later frame than the request: once, or never when the service stays silent.
// Services outlive the game's objects, so game code passes an Engine::Callback, which ends with its owner.
template <class T = std::monostate>
using Reply = std::function<void(const Result<T>&)>;

} // namespace Platform
