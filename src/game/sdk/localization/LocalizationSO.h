#pragma once

#include "game/sdk/support/SerializedDictionary.h"

#include <optional>

namespace Tovak {

class LocalizationSettingSO;

using LocalizationEntriesDict = SerializedDictionary<std::string, std::string>;

// One language's texts by key: those written into the asset, then those of every file in its folder.
class LocalizationSO : public Asset {
public:
    // A table as translators exchange it in JSON.
    struct TranslationEntry {
        std::string key;
        std::string value;

        void Describe(Fields& fields);
    };
    struct TranslationWrapper {
        std::string languageCode;
        std::string languageName;
        int translationCount = 0;
        std::optional<std::vector<TranslationEntry>> translations;

        void Describe(Fields& fields);
    };

    std::string LanguageCode = "en";
    std::string LanguageName = "English";

    void Describe(Fields& fields) override;

    const LocalizationEntriesDict& Translations() const { return m_Translations; }
    void ClearAllTranslations() { m_Translations.Clear(); }
    void SortByKey();

    // For translators: this table as it is, or every key of the game with the key itself where this table has no text.
    std::string GenerateCurrentTranslationsJSON() const;
    std::string GenerateCompleteTemplateJSON(const LocalizationSettingSO& settings) const;

    // Replace the table and give its new size. A wrapper without a list changes nothing, and bad JSON throws.
    int ApplyWrapper(const TranslationWrapper& wrapper, bool updateLanguageInfo);
    int ImportFromJSON(std::string_view json);
    static int ImportTranslations(LocalizationSO& targetSO, const TranslationWrapper& wrapper);

protected:
    void OnLoaded() override;

private:
    std::string ExportToJSON(int count, std::vector<TranslationEntry> entries) const;

    std::string m_Folder;
    LocalizationEntriesDict m_Translations;
};

} // namespace Tovak
