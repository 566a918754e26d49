/*
 * Holds the texts of one language by key. On loading, the files of a folder are merged into the
 * table; for translators it is written out as JSON and read back, with TranslationWrapper as the
 * shape of the file. Both exports end in ExportToJSON and both imports in ApplyWrapper, which
 * replaces the table instead of adding to it.
 */
#include "game/sdk/localization/LocalizationSO.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "game/sdk/localization/LocalizationSettingSO.h"
#include "platform/Json.h"

namespace Tovak {

namespace {

// Translators' tools write null for a text that is not filled in.
void DescribeNullable(Fields& fields, std::string_view name, std::string& text) {
    // The same description serves writing and reading, so the current text goes in first and
    // whatever is there afterwards comes out, with null as an empty text.
    std::optional<std::string> nullable = text;
    fields(name, nullable);
    text = nullable.value_or("");
}

} // namespace

REGISTER_CLASS(LocalizationSO);

void LocalizationSO::TranslationEntry::Describe(Fields& fields) {
    DescribeNullable(fields, "key", key);
    DescribeNullable(fields, "value", value);
}

void LocalizationSO::TranslationWrapper::Describe(Fields& fields) {
    fields("languageCode", languageCode);
    fields("languageName", languageName);
    fields("translationCount", translationCount);
    fields("translations", translations);
}

void LocalizationSO::Describe(Fields& fields) {
    fields("LanguageCode", LanguageCode);
    fields("LanguageName", LanguageName);
    fields("m_Folder", m_Folder);
    fields("m_Translations", m_Translations);
}

void LocalizationSO::OnLoaded() {
    if (m_Folder.empty())
        return;
    Content& content = Content::Get();
    for (const std::string& name : content.List(m_Folder)) {
        const Value& file = content.Require(name);
        if (file.IsNull())
            continue;
        for (const auto& [key, entry] : file.Entries()) {
            // Null here means that the key is its own text, unlike in an import, where null
            // becomes an empty text.
            const std::string& text = entry.IsNull() ? key : entry.AsText();
            // The same key with the same text may appear in several files. A different text
            // throws, so the result does not depend on which file is read first.
            if (!m_Translations.TryAdd(key, text) && m_Translations.At(key) != text)
                throw DataError(entry, fmt::format("another file of {} gives '{}' a different text", m_Folder, key));
        }
    }
}

void LocalizationSO::SortByKey() {
    std::vector<std::string> keys = m_Translations.Keys();
    std::ranges::sort(keys);
    // The table is built anew with its keys added in order. The order is that of bytes, so Zone
    // comes before apple.
    LocalizationEntriesDict sorted;
    for (const std::string& key : keys)
        sorted.Add(key, m_Translations.At(key));
    m_Translations = std::move(sorted);
}

std::string LocalizationSO::GenerateCurrentTranslationsJSON() const {
    std::vector<TranslationEntry> entries;
    for (const auto& [key, text] : m_Translations)
        entries.push_back({key, text});
    return ExportToJSON(m_Translations.Count(), std::move(entries));
}

std::string LocalizationSO::GenerateCompleteTemplateJSON(const LocalizationSettingSO& settings) const {
    const std::vector<std::string> keys = settings.StringKeys();
    std::vector<TranslationEntry> entries;
    for (const std::string& key : keys)
        if (!key.empty())
            entries.push_back({key, m_Translations.GetOr(key, key)});
    return ExportToJSON(static_cast<int>(keys.size()), std::move(entries));
}

std::string LocalizationSO::ExportToJSON(int count, std::vector<TranslationEntry> entries) const {
    const TranslationWrapper wrapper{LanguageCode, LanguageName, count, std::move(entries)};
    return Platform::WriteJson(ToSaved(wrapper), Platform::JsonStyle::Indented);
}

int LocalizationSO::ApplyWrapper(const TranslationWrapper& wrapper, bool updateLanguageInfo) {
    // Without a list nothing changes, not even the language's code and name. An empty list also
    // returns 0, but it clears the table.
    if (!wrapper.translations)
        return 0;
    if (updateLanguageInfo) {
        LanguageCode = wrapper.languageCode;
        LanguageName = wrapper.languageName;
    }
    ClearAllTranslations();
    for (const auto& [key, value] : *wrapper.translations)
        if (!key.empty())
            m_Translations.Set(key, value);
    return m_Translations.Count();
}

int LocalizationSO::ImportFromJSON(std::string_view json) {
    // The text is parsed in full before the table is touched, so an exception from parsing leaves
    // the old translations in place.
    return ImportTranslations(*this, FromSaved<TranslationWrapper>(Platform::ParseJson(json)));
}

int LocalizationSO::ImportTranslations(LocalizationSO& targetSO, const TranslationWrapper& wrapper) {
    return targetSO.ApplyWrapper(wrapper, true);
}

} // namespace Tovak
