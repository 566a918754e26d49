#pragma once

#include "engine/data/Format.h"
#include "engine/data/OrderedSet.h"
#include "engine/ui/Translation.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/localization/Language.h"

namespace Tovak {

class LocalizationSO;
class LocalizationSettingSO;

struct LanguageChangedEventData : IEventData {
    LanguageChangedEventData(Language previous, Language next) : PreviousLanguage(previous), NewLanguage(next) {}

    Language PreviousLanguage;
    Language NewLanguage;
};

// Gives every text in the player's language: the one they chose, else the device's if the game has it, else English.
// Labels ask it by themselves for what content wrote and for Label::SetKey.
class LocalizationManager : public Component, public ITovakManager, public ITranslator {
public:
    static constexpr std::string_view DBKey() { return "LocalizationManager_Key"; }

    void Describe(Fields& fields) override;
    void Init() override;

    // Where the language has no text for a key, the first gives the key itself, which for most texts is the English.
    std::string GetText(std::string_view key) const override;
    std::string GetTextOrDefault(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;

    // A text whose placeholders do not fit gives way to the key, and stays unfilled if the key's do not fit either.
    template <class... Args>
    std::string GetTextFormat(std::string_view key, const Args&... args) const {
        return FillText(key, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(args)...});
    }

    // A change is saved and raises Localization.LanguageChanged. A language without a table counts as English.
    Language SelectedLanguage() const { return m_SelectedLanguage; }
    void SetLanguage(Language languageCode);

    Ref<LocalizationSettingSO> Settings() const { return m_LocalizationSettings; }

    // Keys with letters in them that were asked for and that the English table lacks.
    std::vector<std::string> MissingKeys() const;

private:
    struct Payload {
        Language SelectedLanguage = Language::Unknown;

        void Describe(Fields& fields);
    };

    void RegisterCJKFallbackFonts();
    Language DeviceLanguage() const;
    Language OrEnglish(Language language) const;
    void LoadLanguage(Language language);
    void SaveChoice();
    std::string FillText(std::string_view key, std::span<const FormatArgument> args) const;

    Ref<LocalizationSettingSO> m_LocalizationSettings;
    Ref<Font> m_PrimaryFontAsset;
    Ref<Font> m_CJKFallbackJP;
    Ref<Font> m_CJKFallbackKR;

    Payload m_Payload;
    Language m_SelectedLanguage = Language::Unknown;
    Ref<LocalizationSO> m_CurrentLanguageFile;
    mutable OrderedSet<std::string> m_KeysWithoutText;
};

} // namespace Tovak
