#include "platform/DurableFile.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view k_Draft = ".new";
constexpr std::string_view k_Backup = ".bak";

// The first name of the kind that no earlier damage has taken.
fs::path FreeDamagedName(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = WithSuffix(path, fmt::format(".damaged-{}", number));
    return aside;
}

void SetAside(const fs::path& path, std::string_view reason) {
    const fs::path aside = FreeDamagedName(path);
    RenameSynced(path, aside);
    Log::Warning("{} is damaged and was set aside as {}: {}", path.string(), aside.filename().string(), reason);
}

// Nothing when the file is missing, or was damaged and is now out of the way. Throws when it cannot be moved.
std::optional<Value> ReadOrSetAside(const fs::path& path, std::string* text = nullptr) {
    if (!fs::exists(path))
        return std::nullopt;
    try {
        std::string read = ReadFile(path).value_or("");
        Value map = Value::Map(ParseJson(read).Entries());
        if (text)
            *text = std::move(read);
        return map;
    } catch (const std::runtime_error& error) {
        SetAside(path, error.what());
        return std::nullopt;
    }
}

void Restore(const fs::path& copy, const fs::path& path) {
    Log::Warning("Restoring {} from {}", path.string(), copy.filename().string());
    // A damaged file that could not be moved keeps its place.
    if (fs::exists(path))
        return;
    if (copy.extension() == k_Draft)
        RenameSynced(copy, path);
    else
        WriteFileAtomically(path, ReadFile(copy).value_or(""));
}

// Runs a step whose failure must not keep the other copies from being tried.
template <class Step>
bool Attempt(std::string_view action, const fs::path& path, Step step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("Could not {} {}: {}", action, path.string(), error.what());
        return false;
    }
}

} // namespace

Value DurableFile::Load(std::string* text) const {
    // A whole draft is left by a kill between the two renames, and is newer than the backup.
    for (const fs::path& copy : {m_Path, WithSuffix(m_Path, k_Draft), WithSuffix(m_Path, k_Backup)}) {
        std::optional<Value> map;
        Attempt("read", copy, [&] { map = ReadOrSetAside(copy, text); });
        if (!map)
            continue;
        if (copy != m_Path)
            Attempt("restore", m_Path, [&] { Restore(copy, m_Path); });
        return std::move(*map);
    }
    return Value::Map();
}

Value DurableFile::LoadBackup() const {
    const fs::path backup = WithSuffix(m_Path, k_Backup);
    try {
        if (std::optional<std::string> text = ReadFile(backup))
            return Value::Map(ParseJson(*text).Entries());
    } catch (const std::runtime_error& error) {
        Log::Warning("The backup {} cannot be read: {}", backup.string(), error.what());
    }
    return Value::Map();
}

std::optional<fs::path> DurableFile::KeepAside(std::string_view text, std::string_view reason) const {
    fs::path aside;
    if (!Attempt("keep a damaged copy of", m_Path, [&] {
            aside = FreeDamagedName(m_Path);
            WriteFileAtomically(aside, text);
        }))
        return std::nullopt;
    Log::Warning("{} holds damage, and a copy of it was kept as {}: {}", m_Path.string(), aside.filename().string(),
                 reason);
    return aside;
}

bool DurableFile::Store(const Value& map) const {
    return Attempt("save", m_Path, [&] {
        const fs::path draft = WithSuffix(m_Path, k_Draft);
        WriteFileSynced(draft, WriteJson(map, JsonStyle::Indented) + '\n');
        // Only a file that still reads may replace the backup.
        if (ReadOrSetAside(m_Path))
            fs::rename(m_Path, WithSuffix(m_Path, k_Backup));
        RenameSynced(draft, m_Path);
    });
}

} // namespace Platform
