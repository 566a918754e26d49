#pragma once

#include "game/sdk/localization/Language.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

using LocalizationSettingsUIButtonDict = SerializedDictionary<Language, Ref<Button>>;

// The language picker. It stays open after a choice, with the chosen language's button marked.
class LocalizationSettingsUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void HandleSetLanguage(Language languageCode);

protected:
    void Awake() override;

private:
    void HandleState();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Panel;
    LocalizationSettingsUIButtonDict m_LanguageButtonDict;
    Ref<Sprite> m_SelectedLanguageButtonSprite;
    Ref<Sprite> m_UnselectedLanguageButtonSprite;
};

} // namespace Tovak
