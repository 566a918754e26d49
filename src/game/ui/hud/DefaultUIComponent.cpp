/*
 * Reads the element's kind, which its data must give, and its optional button.
 */
#include "game/ui/hud/DefaultUIComponent.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace Tovak {

REGISTER_CLASS(DefaultUIComponent);

void DefaultUIComponent::Describe(Fields& fields) {
    fields.Required("m_UICompType", m_UICompType);
    fields("m_Btn", m_Btn);
}

} // namespace Tovak
