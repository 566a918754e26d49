#include "game/sdk/localization/LocalizationSettingSO.h"

#include "engine/content/Fields.h"
#include "engine/data/Strings.h"

namespace Tovak {

namespace {

constexpr std::string_view k_ConstantsOpening = R"(// This file is auto-generated. Do not edit manually.
// Generated from LocalizationSettingSO (only keys prefixed with 'a_')
// These keys represent strings where the key differs from the display value.

#pragma once

namespace Tovak::Tech {

struct LocalizationKeys {
)";
constexpr std::string_view k_ConstantsClosing = "};\n\n} // namespace Tovak::Tech\n";

constexpr bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}
constexpr bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}
constexpr bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

} // namespace

REGISTER_CLASS(LocalizationSettingSO);

void LanguageFilesConfig::Describe(Fields& fields) {
    fields("LocalizationFile", LocalizationFile);
}

void LocalizationSettingSO::Describe(Fields& fields) {
    fields("m_LanguageFiles", m_LanguageFiles);
}

Ref<LocalizationSO> LocalizationSettingSO::GetLanguageFile(Language languageCode) const {
    return m_LanguageFiles.GetOr(languageCode).LocalizationFile;
}

std::vector<std::string> LocalizationSettingSO::StringKeys() const {
    const Ref<LocalizationSO> english = EnglishFile();
    return english ? english->Translations().Keys() : std::vector<std::string>();
}

bool LocalizationSettingSO::HasKey(std::string_view key) const {
    const Ref<LocalizationSO> english = EnglishFile();
    return english && english->Translations().Contains(key);
}

std::string LocalizationSettingSO::GenerateConstantsClass() const {
    std::vector<std::string> keys = StringKeys();
    std::erase_if(keys, [](const std::string& key) { return !key.starts_with("a_"); });
    return GenerateConstantsCode(keys);
}

std::string LocalizationSettingSO::GenerateConstantsCode(const std::vector<std::string>& keysToGenerate) {
    std::string code(k_ConstantsOpening);
    for (const std::string& key : keysToGenerate)
        if (!key.empty())
            code += fmt::format("    static constexpr const char* {} = {:?};\n", ToValidIdentifier(key), key);
    return code.append(k_ConstantsClosing);
}

std::string LocalizationSettingSO::ToValidIdentifier(std::string_view input) {
    if (input.empty())
        return "EMPTY_KEY";
    std::string name;
    char previous = ' ';
    for (const char letter : input) {
        if (IsUpper(letter) && IsLower(previous))
            name += '_';
        if (IsUpper(letter) || IsLower(letter) || IsDigit(letter))
            name += letter;
        else if (std::string_view(" -._").find(letter) != std::string_view::npos)
            name += '_';
        previous = letter;
    }
    if (name.empty())
        return "INVALID_KEY";
    return (IsDigit(name.front()) ? "_" : "") + Strings::ToUpper(name);
}

} // namespace Tovak
