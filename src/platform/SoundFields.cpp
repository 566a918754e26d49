/*
 * Checks loaded records against the fields that the game expects and repairs them one by one.
 * MendFields takes a sound value from the first copy that ReadBackups lists with one, or else
 * removes the field. It changes only the records in memory, so the caller has to store them; the
 * text as read is kept aside.
 */
#include "platform/SoundFields.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t k_ShownValueBytes = 40;

struct Backup {
    fs::path Path;
    Value Records;
};

// The draft, then the backups from the newest; those that cannot be read are left out, and where they are.
std::vector<Backup> ReadBackups(const fs::path& path) {
    std::vector<Backup> backups;
    std::vector<fs::path> names{WithSuffix(path, ".new"), WithSuffix(path, ".bak")};
    // The first backup has no number, so with three generations the names end in .new, .bak, .bak2
    // and .bak3.
    for (int generation = 2; generation <= DurableFile::k_Backups; ++generation)
        names.push_back(WithSuffix(path, fmt::format(".bak{}", generation)));
    for (const fs::path& name : names) {
        try {
            if (const std::optional<std::string> text = ReadFile(name))
                if (Value records = ParseJson(*text); records.IsMap())
                    backups.push_back({name, std::move(records)});
        } catch (const std::runtime_error&) { // NOLINT(bugprone-empty-catch)
            // A copy that does not read holds nothing to take; the file's own load has named it.
        }
    }
    return backups;
}

// Written as JSON, the text "5" keeps its quotes and differs from the number 5. A value of 60
// bytes is cut to 40 and three points.
std::string Shown(const Value& value) {
    std::string text = WriteJson(value);
    if (text.size() > k_ShownValueBytes)
        text = text.substr(0, k_ShownValueBytes) + "...";
    return text;
}

} // namespace

bool IsNonEmptyText(const Value& value) {
    return value.IsText() && !value.AsText().empty();
}

// Zero counts, but a Real does not, even a whole one such as 3.0.
bool IsCount(const Value& value) {
    return value.IsInteger() && value.AsInteger() >= 0;
}

bool MendFields(const DurableFile& file, Value& records, std::string_view text, std::span<const ExpectedField> fields) {
    // Empty text means that nothing was read; a fresh start would otherwise look like a file that
    // lacks every field.
    if (text.empty() || !records.IsMap())
        return false;
    std::optional<std::vector<Backup>> backups;
    std::vector<std::string> mended;
    for (const ExpectedField& field : fields) {
        const Value* value = records.Find(field.Key);
        // A value that is present must pass its test. An absent one is a fault only if the game
        // always writes it.
        if (value ? field.IsSound(*value) : !field.IsAlwaysWritten)
            continue;
        // Worded before the records change, because value points into them.
        const std::string fault =
            value ? fmt::format("holds {} as \"{}\", where the game writes {}", Shown(*value), field.Key, field.Sound)
                  : fmt::format("lacks \"{}\", which the game always writes", field.Key);
        // Read at the first fault and reused, so sound records cost no file access.
        if (!backups)
            backups = ReadBackups(file.Path());
        // Each field searches on its own, so two fields may come from different backups.
        const auto sound = std::ranges::find_if(*backups, [&](const Backup& backup) {
            const Value* kept = backup.Records.Find(field.Key);
            return kept && field.IsSound(*kept);
        });
        if (sound != backups->end()) {
            records.Set(field.Key, sound->Records.At(field.Key));
            Log::Warning("{} {}; it was taken from {}", file.Path().string(), fault, sound->Path.filename().string());
        } else {
            // An unsound value is removed, so that later readers find the key missing.
            records.Take(field.Key);
            Log::Warning("{} {}; no copy holds it soundly, so it starts afresh", file.Path().string(), fault);
        }
        mended.push_back(fmt::format("\"{}\"", field.Key));
    }
    if (mended.empty())
        return false;
    // One copy covers all the faults, and its reason names each mended field.
    file.KeepAside(text, fmt::format("it lacked or held unsound {}", fmt::join(mended, ", ")));
    return true;
}

} // namespace Platform
