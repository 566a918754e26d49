/*
 * Keeps the settings in memory beside a copy of what was last loaded or stored. Comparing the two
 * tells Save whether there is anything to write.
 */
#include "platform/Preferences.h"

namespace Platform {

// Load also fills m_ReadText, so that field must be declared before m_Values.
Preferences::Preferences(std::filesystem::path file)
    : m_File(std::move(file)), m_Values(m_File.Load(&m_ReadText)), m_Saved(m_Values) {}

// Only m_Values is mended; its difference from m_Saved makes the next Save write.
void Preferences::Expect(std::span<const ExpectedField> fields) {
    MendFields(m_File, m_Values, m_ReadText, fields);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key, Value::Kind::Integer);
    // A stored 3000000000 does not fit an int and gives the fallback.
    return value && std::in_range<int>(value->AsInteger()) ? static_cast<int>(value->AsInteger()) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key, Value::Kind::Real);
    return value ? static_cast<float>(value->AsReal()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key, Value::Kind::Text);
    return value ? value->AsText() : std::string(fallback);
}

bool Preferences::Save() {
    if (m_Values != m_Saved && !m_File.Store(m_Values))
        return false;
    // Not reached after a failure, so the difference remains for the next try.
    m_Saved = m_Values;
    return true;
}

const Value* Preferences::Find(std::string_view key, Value::Kind kind) const {
    const Value* value = m_Values.Find(key);
    return value && value->GetKind() == kind ? value : nullptr;
}

} // namespace Platform
