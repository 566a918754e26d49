/*
 * Holds the table of the current language and looks texts up in it. Init picks the language from
 * the saved choice or the device, and SetLanguage changes it later; both go through LoadLanguage,
 * which swaps the table and registers this object as the translator. Lookups fall back to the key
 * or a given default and note keys that English lacks as well. The saved payload holds the
 * player's choice, which can differ from the language in use.
 */
#include "game/sdk/localization/LocalizationManager.h"

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationSettingSO.h"
#include "platform/Device.h"
#include "platform/Host.h"

namespace Tovak {

namespace {

// An empty text counts as none.
const std::string* FindText(const Ref<LocalizationSO>& file, std::string_view key) {
    // A missing table is treated like one without the key.
    const std::string* text = file ? file->Translations().Find(key) : nullptr;
    return text && !text->empty() ? text : nullptr;
}

bool HasLetters(std::string_view key) {
    // Unsigned, because std::isalpha is undefined for negative values, which the bytes of UTF-8
    // text can have as plain char. A key such as 12/30 has no letters.
    return std::ranges::any_of(PlainTextOf(key), [](unsigned char letter) { return std::isalpha(letter) != 0; });
}

} // namespace

REGISTER_CLASS(LocalizationManager);

void LocalizationManager::Payload::Describe(Fields& fields) {
    fields("SelectedLanguage", SelectedLanguage);
}

void LocalizationManager::Describe(Fields& fields) {
    fields.Required("m_LocalizationSettings", m_LocalizationSettings);
    fields("m_PrimaryFontAsset", m_PrimaryFontAsset);
    fields("m_CJKFallbackJP", m_CJKFallbackJP);
    fields("m_CJKFallbackKR", m_CJKFallbackKR);
}

void LocalizationManager::Init() {
    RegisterCJKFallbackFonts();
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
    const Language chosen = m_Payload.SelectedLanguage;
    // Neither fallback is written to the payload. Without a choice the device is asked again at
    // the next start, and a chosen language that has no table now is used again once it has one.
    LoadLanguage(chosen == Language::Unknown ? DeviceLanguage() : OrEnglish(chosen));

    // The record is no account record, and yet the choice has to outlast era travel.
    TovakSDK::DB->OnWiped.Connect(this, &LocalizationManager::SaveChoice);
}

void LocalizationManager::RegisterCJKFallbackFonts() {
    if (!m_PrimaryFontAsset) {
        Log::Error("[LocalizationManager] Primary font asset not assigned — CJK fallbacks not registered.");
        return;
    }
    try {
        for (const Ref<Font>& fallback : {m_CJKFallbackJP, m_CJKFallbackKR})
            if (fallback)
                m_PrimaryFontAsset->AddFallback(fallback);
    } catch (const std::exception& error) {
        Log::Error("[LocalizationManager] Failed to register CJK fallback fonts: {}", error.what());
    }
}

// Only the languages that the game was translated into at first are taken from the device; any other starts in
// English until the player picks it.
Language LocalizationManager::DeviceLanguage() const {
    static constexpr std::pair<std::string_view, Language> k_Detected[] = {
        {"fr", Language::French}, {"de", Language::German},  {"ja", Language::Japanese},
        {"ko", Language::Korean}, {"ru", Language::Russian},
    };
    const std::string& code = World::Current().Host().GetDevice().Facts().Language;
    // The device's code has to equal an entry exactly, and even then the language needs a table.
    for (const auto& [detected, language] : k_Detected)
        if (code == detected)
            return OrEnglish(language);
    return Language::English;
}

Language LocalizationManager::OrEnglish(Language language) const {
    return m_LocalizationSettings->GetLanguageFile(language) ? language : Language::English;
}

void LocalizationManager::LoadLanguage(Language language) {
    m_SelectedLanguage = language;
    m_CurrentLanguageFile = m_LocalizationSettings->GetLanguageFile(language);
    // Comes after the table is set, so that texts asked for from here on are in the new language.
    Translation::Get().Use(this);
}

void LocalizationManager::SetLanguage(Language languageCode) {
    // The fallback is applied before the comparison: asking for a language without a table while
    // English is in use changes nothing and raises no event.
    const LanguageChangedEventData change(m_SelectedLanguage, OrEnglish(languageCode));
    if (change.NewLanguage == change.PreviousLanguage)
        return;
    m_Payload.SelectedLanguage = change.NewLanguage;
    SaveChoice();
    LoadLanguage(change.NewLanguage);
    // Raised last, so that listeners who fetch their texts again get the new language.
    TovakSDK::Events->TriggerEvent(TovakEvent::Localization::LanguageChanged, change);
}

void LocalizationManager::SaveChoice() {
    // Unknown means that the player has not chosen, and it is not stored as if it were a choice,
    // not even after a wipe.
    if (m_Payload.SelectedLanguage != Language::Unknown)
        TovakSDK::DB->SetPayload(DBKey(), m_Payload);
}

std::string LocalizationManager::GetText(std::string_view key) const {
    if (const std::string* text = FindText(m_CurrentLanguageFile, key))
        return *text;
    // A key that just the current language lacks is not noted. The English text is not returned in
    // its place; the caller gets the key.
    if (!FindText(m_LocalizationSettings->EnglishFile(), key))
        m_KeysWithoutText.Add(std::string(key));
    return std::string(key);
}

std::string LocalizationManager::GetTextOrDefault(std::string_view key, std::string_view defaultValue) const {
    // Does not note the key as missing, since the caller has brought a text for that case.
    const std::string* text = FindText(m_CurrentLanguageFile, key);
    return text ? *text : std::string(defaultValue);
}

bool LocalizationManager::HasKey(std::string_view key) const {
    // Also true for a key whose text is empty, although GetText would return the key for it.
    return m_CurrentLanguageFile && m_CurrentLanguageFile->Translations().Contains(key);
}

std::string LocalizationManager::FillText(std::string_view key, std::span<const FormatArgument> args) const {
    std::string format = GetText(key);
    // The translation is tried first, then the key. If the key Level {0} is translated as Stufe
    // {1} and the one argument is 7, the translation fails and the key gives Level 7.
    for (const std::string_view pattern : {std::string_view(format), key}) {
        try {
            return FormatList(pattern, args);
        } catch (const FormatError&) {
            continue;
        }
    }
    return format;
}

std::vector<std::string> LocalizationManager::MissingKeys() const {
    std::vector<std::string> keys = m_KeysWithoutText.ToVector();
    // Filtered in a copy, so the notes themselves stay complete.
    std::erase_if(keys, [](const std::string& key) { return !HasLetters(key); });
    return keys;
}

} // namespace Tovak
