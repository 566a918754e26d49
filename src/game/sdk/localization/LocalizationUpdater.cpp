/*
 * Remembers the untranslated text of each listed label as its key in Awake, then hands those keys
 * back to the labels on waking, on enabling and on a language change.
 */
#include "game/sdk/localization/LocalizationUpdater.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(LocalizationUpdater);

void LocalizationUpdater::Describe(Fields& fields) {
    fields("m_TextsToUpdate", m_TextsToUpdate);
}

void LocalizationUpdater::Awake() {
    // A label that is empty now gets no key, so text given to it later is not localized here.
    for (const Ref<Label>& label : m_TextsToUpdate)
        if (label && !label->Untranslated().empty())
            m_Keys.TryAdd(label, label->Untranslated());
    LocalizeAllTexts();
}

void LocalizationUpdater::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::Localization::LanguageChanged});
    LocalizeAllTexts();
}

void LocalizationUpdater::OnDisable() {
    // Without an event manager there is nothing to unregister from.
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void LocalizationUpdater::LocalizeAllTexts() {
    for (const auto& [label, key] : m_Keys)
        if (label && !label->Untranslated().empty())
            label->SetKey(key);
}

} // namespace Tovak
