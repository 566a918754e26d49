#pragma once

#include <cstdint>

namespace Engine::TreeVersion {

// Raised whenever what takes part in the scene may have changed: an object made, destroyed, activated, given a new
// parent or a new place among its siblings, a component added, enabled or disabled, and the UI's own settings that
// decide what is drawn in front and what takes a finger. What keeps a walk of the tree takes it anew once this has
// moved.
std::uint64_t Now();
void Raise();

// A setting that raises the version when it changes.
template <class T>
struct Watched {
    T Value;

    Watched(T value) : Value(value) {} // NOLINT(google-explicit-constructor): it stands for the value
    Watched& operator=(T value) {
        if (value != Value) {
            Value = value;
            Raise();
        }
        return *this;
    }
    operator T() const { return Value; } // NOLINT(google-explicit-constructor)
};

} // namespace Engine::TreeVersion
