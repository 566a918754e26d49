/*
 * Registers the flying icon as a component and binds its two references, both of which its content
 * has to supply.
 */
#include "game/sdk/wallet/CurrencyItemUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTransition.h"

namespace Tovak {

REGISTER_CLASS(CurrencyItemUI);

void CurrencyItemUI::Describe(Fields& fields) {
    fields.Required("ScaleTransition", ScaleTransition);
    fields.Required("CurrencyImage", CurrencyImage);
}

} // namespace Tovak
