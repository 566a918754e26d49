#include "platform/services/local/LocalCloud.h"

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/services/Accounts.h"

#include <fmt/format.h>

namespace Platform {

namespace {

std::string TextOf(const DocumentPath& path) {
    return fmt::to_string(fmt::join(path, "/"));
}

Value ReadDocument(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    try {
        return text ? Value::Map(ParseJson(*text).Entries()) : Value();
    } catch (const DataError& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

std::filesystem::path LocalDocuments::FileOf(const DocumentPath& path) const {
    std::filesystem::path file = Context().DataFolder / "cloud";
    for (const std::string& name : path)
        file /= FileNameFor(name);
    return WithSuffix(file, ".json");
}

void LocalDocuments::Get(DocumentPath path, Reply<Value> done) {
    Serve({"get", {{"path", TextOf(path)}}}, std::move(done), [this, path] {
        CheckAccess(path);
        return ReadDocument(FileOf(path));
    });
}

void LocalDocuments::Set(DocumentPath path, Value document, Reply<> done) {
    Serve({"set", {{"path", TextOf(path)}}}, std::move(done), [this, path, document = std::move(document)]() mutable {
        CheckAccess(path);
        for (auto& [name, field] : document.Entries())
            if (field == ServerTimestamp())
                field = Now();
        WriteFileAtomically(FileOf(path), WriteJson(document, JsonStyle::Indented) + '\n');
        return std::monostate();
    });
}

void LocalDocuments::CheckAccess(const DocumentPath& path) const {
    if (path.empty() || path.size() % 2 != 0)
        throw std::runtime_error(fmt::format("\"{}\" names no document", TextOf(path)));
    const std::optional<CloudUser> user = m_Accounts.CurrentUser();
    if (!user || path[0] != "users" || path[1] != user->Id)
        throw std::runtime_error("permission denied");
}

Value LocalDocuments::Now() const {
    const std::int64_t ticks = Context().Clock.UtcTicks() - Clock::k_UnixEpochTicks;
    return Value::Map(
        {{"seconds", ticks / Clock::k_TicksPerSecond}, {"nanoseconds", ticks % Clock::k_TicksPerSecond * 100}});
}

} // namespace Platform
