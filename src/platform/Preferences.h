#pragma once

#include "platform/DurableFile.h"
#include "platform/SoundFields.h"

namespace Platform {

// Small settings by key, kept apart from the save file.
class Preferences {
public:
    explicit Preferences(std::filesystem::path file);

    // A key that is missing, or holds another kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return m_Values.Find(key) != nullptr; }

    // Changes stay in memory until Save, which the host also calls at focus loss and quit.
    void SetInt(std::string_view key, int value) { m_Values.Set(key, value); }
    void SetFloat(std::string_view key, float value) { m_Values.Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) { m_Values.Set(key, value); }
    void DeleteKey(std::string_view key) { m_Values.Take(key); }
    void DeleteAll() { m_Values = Value::Map(); }

    // Names the keys that the game always writes, and what it writes there. One that the file lacks, or holds in a
    // form that the game never writes, is named in the log and taken from the newest backup that holds it soundly, and
    // the file as it was read is kept aside; the next Save writes the mended copy.
    void Expect(std::span<const ExpectedField> fields);

    // Writes only when something changed. A failure is logged and gives false, and the next call tries again.
    bool Save();

private:
    const Value* Find(std::string_view key, Value::Kind kind) const;

    DurableFile m_File;
    std::string m_ReadText;
    Value m_Values;
    Value m_Saved;
};

} // namespace Platform
