/*
 * Appends calls to a file as lines of JSON and finds them again by service and call. Write stamps
 * the details with the time and those two names, and both readers match on the names, so a reader
 * must ask with the same words that were written. No line is held in memory: every read goes
 * through the file again.
 */
#include "platform/services/local/Journal.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <fmt/chrono.h>

#include <sstream>

namespace Platform {

Journal::Journal(const Clock& clock, const std::filesystem::path& dataFolder)
    : m_Clock(clock), m_Path(dataFolder / "services.jsonl") {}

void Journal::Write(std::string_view service, std::string_view call, std::vector<Value::Entry> details) {
    // The division drops the part of a second, so lines of the same second carry the same time and
    // only their order in the file tells them apart.
    const std::time_t now = (m_Clock.UtcTicks() - Clock::k_UnixEpochTicks) / Clock::k_TicksPerSecond;
    details.insert(details.begin(),
                   {{"time", fmt::format("{:%FT%T}Z", fmt::gmtime(now))}, {"service", service}, {"call", call}});
    try {
        if (const std::optional<std::string> kind =
                AppendLineCapped(m_Path, WriteJson(Value::Map(std::move(details))), k_CapBytes))
            Log::Warning("{} was {}, not a regular file, and was moved to {} so that the journal goes on",
                         m_Path.string(), *kind, m_Path.filename().string() + ".old");
    } catch (const std::runtime_error& error) {
        // The exchange sets the flag and yields its old value, so the first failed append warns
        // and later ones pass in silence.
        if (!std::exchange(m_HasWarned, true))
            Log::Warning("The services' journal is incomplete: {}", error.what());
    }
}

std::vector<Value> Journal::Read(std::string_view service, std::string_view call) const {
    std::vector<Value> lines;
    std::istringstream file(ReadFile(m_Path).value_or(""));
    for (std::string text; std::getline(file, text);)
        if (Value line = ParseJson(text); line.At("service") == service && line.At("call") == call)
            lines.push_back(std::move(line));
    return lines;
}

std::vector<Value> Journal::ReadHistory(std::string_view service, std::string_view call) const {
    std::vector<Value> lines;
    for (const std::filesystem::path& path : {WithSuffix(m_Path, ".old"), m_Path}) {
        std::istringstream file(ReadFile(path).value_or(""));
        for (std::string text; std::getline(file, text);) {
            Value line;
            try {
                line = ParseJson(text);
            } catch (const DataError&) {
                continue;
            }
            // Checks the type before the text, since a line can be sound JSON and still lack the
            // key or hold a number there.
            const auto holds = [&line](std::string_view key, std::string_view expected) {
                const Value* value = line.Find(key);
                return value && value->IsText() && value->AsText() == expected;
            };
            if (holds("service", service) && holds("call", call))
                lines.push_back(std::move(line));
        }
    }
    return lines;
}

} // namespace Platform
