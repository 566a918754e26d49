#pragma once

#include "platform/DurableFile.h"

#include <span>

namespace Platform {

// A field of a small file of the game, and what the game writes there.
struct ExpectedField {
    std::string_view Key;
    // For the log: "a text that is not empty".
    std::string_view Sound;
    bool (*IsSound)(const Value&);
    // A field that is written from the file's first copy on, so that a copy without it is damaged.
    bool IsAlwaysWritten = true;
};

bool IsNonEmptyText(const Value& value);
// An integer from 0.
bool IsCount(const Value& value);

// Each field that `records`, read from `file` as `text`, lacks although the game always writes it, or holds in a form
// that the game never writes, is damage. Each is named in the log with the file and the field, and is taken from the
// newest copy among the draft and the backups that holds it soundly, or, if none does, left out for its owner to start
// afresh. The file as it was read is then kept as "<name>.damaged-N". Nothing is named when no copy was read at all,
// as on a first start. Gives whether anything was mended.
bool MendFields(const DurableFile& file, Value& records, std::string_view text, std::span<const ExpectedField> fields);

} // namespace Platform
