#pragma once

#include "platform/Value.h"

#include <filesystem>

namespace Platform {

// A JSON map on disk that survives a kill at any moment, a full disk and damage to the file.
//
// A write goes to "<name>.new", then the current file becomes "<name>.bak" and the new one takes its place. A file
// that cannot be read is renamed to "<name>.damaged-N" and is never written over.
class DurableFile {
public:
    explicit DurableFile(std::filesystem::path path) : m_Path(std::move(path)) {}

    const std::filesystem::path& Path() const { return m_Path; }

    // The newest good copy, which is put back in place if need be; an empty map when there is none. `text` gets that
    // copy as it was read.
    Value Load(std::string* text = nullptr) const;

    // The backup as a map, read and left where it is; an empty map when there is none or it cannot be read.
    Value LoadBackup() const;

    // Writes `text`, a copy that reads and still holds something unusable, beside the file as "<name>.damaged-N", and
    // logs why. Gives the copy's name; a failure is logged and gives nothing.
    std::optional<std::filesystem::path> KeepAside(std::string_view text, std::string_view reason) const;

    // A failure is logged as an error, gives false and leaves the old contents whole.
    bool Store(const Value& map) const;

private:
    std::filesystem::path m_Path;
};

} // namespace Platform
