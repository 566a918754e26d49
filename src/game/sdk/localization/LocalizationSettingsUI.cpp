/*
 * Shows the language buttons, passes a click on to the localization manager and marks the button
 * of the selected language. A click and an opening both end in HandleState, which reads the
 * selection back from the manager, so no second copy of it has to be kept in step here.
 */
#include "game/sdk/localization/LocalizationSettingsUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"

namespace Tovak {

REGISTER_CLASS(LocalizationSettingsUI);

void LocalizationSettingsUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_LanguageButtonDict", m_LanguageButtonDict);
    fields.Required("m_SelectedLanguageButtonSprite", m_SelectedLanguageButtonSprite);
    fields.Required("m_UnselectedLanguageButtonSprite", m_UnselectedLanguageButtonSprite);
    fields.Method("Hide", [this] { Hide(); });
}

void LocalizationSettingsUI::Awake() {
    // The language is captured by value, since the loop's own binding is gone by the time a click
    // arrives.
    for (const auto& [language, button] : m_LanguageButtonDict)
        button->OnClick.Connect(this, [this, language] { HandleSetLanguage(language); });
}

void LocalizationSettingsUI::Show() {
    // The marks are brought up to date before the canvas is shown, as the language may have been
    // changed elsewhere while the picker was hidden.
    HandleState();
    m_Canvas->SetEnabled(true);
    m_Panel->SetActive(true);
}

void LocalizationSettingsUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_Panel->SetActive(false);
}

void LocalizationSettingsUI::HandleSetLanguage(Language languageCode) {
    TovakSDK::Localization->SetLanguage(languageCode);
    HandleState();
}

void LocalizationSettingsUI::HandleState() {
    const Language selected = TovakSDK::Localization->SelectedLanguage();
    for (const auto& [language, button] : m_LanguageButtonDict)
        button->GetComponent<Image>()->SetSprite(language == selected ? m_SelectedLanguageButtonSprite
                                                                      : m_UnselectedLanguageButtonSprite);
}

} // namespace Tovak
