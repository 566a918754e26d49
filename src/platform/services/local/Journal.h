#pragma once

#include "platform/Value.h"

#include <filesystem>

namespace Platform {

class Clock;

// "services.jsonl": one line of JSON for everything that a stand-in is asked or does. Keys and tokens stay out of it.
class Journal {
public:
    static constexpr std::uintmax_t k_CapBytes = 1 << 20;

    Journal(const Clock& clock, const std::filesystem::path& dataFolder);

    // A line holds "time", "service" and "call", then the details. Failing to write is worth one warning a run.
    void Write(std::string_view service, std::string_view call, std::vector<Value::Entry> details);

    // The lines in the current file for one call of one service, oldest first.
    std::vector<Value> Read(std::string_view service, std::string_view call) const;

    // The same over the older file too ("services.jsonl.old", first), for a stand-in that keeps its history here. A
    // line that a kill cut short, or any other that does not read, is passed over.
    std::vector<Value> ReadHistory(std::string_view service, std::string_view call) const;

private:
    const Clock& m_Clock;
    std::filesystem::path m_Path;
    bool m_HasWarned = false;
};

} // namespace Platform
