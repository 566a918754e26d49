/*
 * Draws the ticket count it is handed and spends tickets from the wallet; UseSkiptIt does not
 * redraw, so the caller runs Setup again with the new balance.
 */
#include "game/services/ads/SkipItUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(SkipItUI);

void SkipItUI::Describe(Fields& fields) {
    fields.Required("m_CounterTM", m_CounterTM);
}

void SkipItUI::Setup(int available) {
    // Zero and the negative count that stands for an endless supply both hide the counter.
    Object().SetActive(available >= 1 && !TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED);
    m_CounterTM->SetText(Format("x{0}", available));
}

void SkipItUI::UseSkiptIt() {
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::SkipIt, 1);
}

} // namespace Tovak
