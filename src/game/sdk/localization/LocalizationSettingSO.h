#pragma once

#include "game/sdk/localization/Language.h"
#include "game/sdk/localization/LocalizationSO.h"

namespace Tovak {

struct LanguageFilesConfig {
    Ref<LocalizationSO> LocalizationFile;

    void Describe(Fields& fields);
};

using LanguageConfigDict = SerializedDictionary<Language, LanguageFilesConfig>;

// The game's languages, each with its table.
class LocalizationSettingSO : public Asset {
public:
    void Describe(Fields& fields) override;

    // A language without a table gives an empty handle.
    const LanguageConfigDict& LanguageFiles() const { return m_LanguageFiles; }
    Ref<LocalizationSO> GetLanguageFile(Language languageCode) const;
    Ref<LocalizationSO> EnglishFile() const { return GetLanguageFile(Language::English); }

    // The keys of the game are those of the English table.
    std::vector<std::string> StringKeys() const;
    bool HasKey(std::string_view key) const;

    // Authoring: the text of a header with a constant for each key that is not its own English text, or each given one.
    std::string GenerateConstantsClass() const;
    static std::string GenerateConstantsCode(const std::vector<std::string>& keysToGenerate);
    static std::string ToValidIdentifier(std::string_view input);

private:
    LanguageConfigDict m_LanguageFiles;
};

} // namespace Tovak
