#include "platform/services/local/LocalCloud.h"

#include "platform/Clock.h"
#include "platform/DurableFile.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/services/Accounts.h"

#include <fmt/format.h>

namespace Platform {

namespace {

std::string TextOf(const DocumentPath& path) {
    return fmt::to_string(fmt::join(path, "/"));
}

// The newest backup of a document as it reads, or nothing.
std::optional<Value> NewestBackupOf(const std::filesystem::path& file) {
    try {
        if (const std::optional<std::string> text = ReadFile(WithSuffix(file, ".bak")))
            return ParseJson(*text);
    } catch (const std::runtime_error&) { // NOLINT(bugprone-empty-catch)
        // A backup that does not read is replaced by the sound copy.
    }
    return std::nullopt;
}

// A document that the game has read or written keeps backups as the save does: one that is damaged is set aside as
// "NAME.damaged-N", named in the log, and the newest backup that reads takes its place. A sound document that its
// newest backup does not hold yet, as one written or changed by hand, becomes that backup. Null when no copy of it is
// there.
Value ReadDocument(const std::filesystem::path& file) {
    const DurableFile durable(file);
    std::string text;
    Value document = durable.Load(&text);
    if (text.empty())
        return Value();
    if (const std::optional<Value> backup = NewestBackupOf(file); !backup || !(*backup == document))
        durable.Store(document);
    return document;
}

// A write over a document also leaves the new copy as its newest backup, so that a copy damaged later never falls
// back to one from before the write: that one may hold as pending a grant that this write marked as applied, and it
// would be paid twice.
void WriteDocument(const std::filesystem::path& file, const Value& document) {
    const DurableFile durable(file);
    std::error_code missing;
    const bool isOverAnother = std::filesystem::exists(std::filesystem::symlink_status(file, missing));
    if (!durable.Store(document) || (isOverAnother && !durable.Store(document)))
        throw std::runtime_error(fmt::format("{} could not be written", file.string()));
}

} // namespace

// A document is read and written through "cloud" and the folders under it. Whatever is no folder in the place of one,
// a file, a FIFO or a link to a device, would hide every document and fail every write, so it is set aside.
void LocalDocuments::ClearTheWayTo(const std::filesystem::path& file) const {
    const std::filesystem::path& top = Context().DataFolder;
    std::filesystem::path folder = top;
    for (const std::filesystem::path& name : file.parent_path().lexically_relative(top)) {
        folder /= name;
        std::error_code missing;
        const std::filesystem::file_status status = std::filesystem::status(folder, missing);
        const std::filesystem::file_status itself = std::filesystem::symlink_status(folder, missing);
        if (!std::filesystem::exists(itself) || std::filesystem::is_directory(status))
            continue;
        const std::string kind =
            std::filesystem::is_symlink(itself)
                ? fmt::format("a link to {}",
                              std::filesystem::exists(status) ? KindOfFile(status) : std::string_view("nothing"))
                : std::string(KindOfFile(status));
        const std::filesystem::path aside = MoveAside(folder);
        Log::Warning("{} was {}, not a folder, and was set aside as {} so that the cloud documents can be kept",
                     folder.string(), kind, aside.filename().string());
        return;
    }
}

std::filesystem::path LocalDocuments::FileOf(const DocumentPath& path) const {
    std::filesystem::path file = Context().DataFolder / "cloud";
    for (const std::string& name : path)
        file /= FileNameFor(name);
    return WithSuffix(file, ".json");
}

void LocalDocuments::Get(DocumentPath path, Reply<Value> done) {
    Serve({"get", {{"path", TextOf(path)}}}, std::move(done), [this, path] {
        CheckAccess(path);
        ClearTheWayTo(FileOf(path));
        return ReadDocument(FileOf(path));
    });
}

void LocalDocuments::Set(DocumentPath path, Value document, Reply<> done) {
    Serve({"set", {{"path", TextOf(path)}}}, std::move(done), [this, path, document = std::move(document)]() mutable {
        CheckAccess(path);
        for (auto& [name, field] : document.Entries())
            if (field == ServerTimestamp())
                field = Now();
        ClearTheWayTo(FileOf(path));
        WriteDocument(FileOf(path), document);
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
