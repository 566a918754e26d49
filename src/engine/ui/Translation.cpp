/*
 * Passes keys to the current translator, and invalidates the labels that show a key, inactive ones
 * included, whenever a translator is set.
 */
#include "engine/ui/Translation.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"

namespace Engine {

void Translation::Use(Ref<ITranslator> translator) {
    m_Translator = translator;
    for (const Ref<Label>& label : Scenes::Get().FindAll<Label>(Inactive::Include))
        if (label->ShowsKey())
            label->Invalidate();
}

std::string Translation::TextOf(std::string_view key) const {
    return m_Translator ? m_Translator->GetText(key) : std::string(key);
}

} // namespace Engine
