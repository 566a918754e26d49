/*
 * Slides a resource count in and out through a UI transition. Showing and hiding are also exposed
 * to content by name, while UpdateCount only changes the text and can be called whether or not the
 * count is in view.
 */
#include "game/ui/world/dormant/ResourceCollectedUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTransition.h"

namespace Tovak {

REGISTER_CLASS(ResourceCollectedUI);

void ResourceCollectedUI::Describe(Fields& fields) {
    fields.Required("m_ResourceCountText", m_ResourceCountText);
    fields.Required("m_ResourcesTransitionBase", m_ResourcesTransitionBase);
    fields.Method("ShowResourceCount", [this] { ShowResourceCount(); });
    fields.Method("HideResourceCount", [this] { HideResourceCount(); });
}

// Going out leaves the object active, so activating it would not bring it back.
void ResourceCollectedUI::ShowResourceCount() {
    // Still needed for an object that starts inactive, which must be on before it can slide in.
    m_ResourcesTransitionBase->Object().SetActive(true);
    m_ResourcesTransitionBase->TransitionIn();
}

void ResourceCollectedUI::HideResourceCount() {
    m_ResourcesTransitionBase->TransitionOut();
}

void ResourceCollectedUI::UpdateCount(int amt) {
    m_ResourceCountText->SetText(std::to_string(amt));
}

} // namespace Tovak
