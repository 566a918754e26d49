#pragma once

#include <string_view>

namespace Tovak {

// A switch between two variants of the game. It reads like a bool, and is back at its default in every new world.
class ABFlag {
public:
    constexpr ABFlag(std::string_view name, bool byDefault) : m_Name(name), m_Default(byDefault) {}
    ABFlag(const ABFlag&) = delete;
    ABFlag& operator=(const ABFlag&) = delete;

    std::string_view Name() const { return m_Name; }
    operator bool() const;

    // For tests and the playtest tool. It holds in this world whatever the experiments assign.
    void Force(bool isOn) const;

private:
    friend class ABTestManager;

    void Assign(bool isOn) const;

    std::string_view m_Name;
    bool m_Default;
};

} // namespace Tovak
