/*
 * Puts a sprite into the bubble's icon and enables the image only if there is one.
 */
#include "game/ui/world/customers/CustomerRequestUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"

namespace Tovak {

REGISTER_CLASS(CustomerRequestUI);

void CustomerRequestUI::Describe(Fields& fields) {
    fields.Required("m_IconUI", m_IconUI);
}

void CustomerRequestUI::Configure(Ref<Sprite> sprite) {
    m_IconUI->SetSprite(sprite);
    // Set on both outcomes, so a reused bubble that was last empty shows its icon again.
    m_IconUI->SetEnabled(static_cast<bool>(sprite));
}

} // namespace Tovak
