/*
 * Brings the coin balance up to m_Coins when the scene starts, then keeps the label in step with
 * the wallet through a listener that Start adds and OnDestroy removes.
 */
#include "game/dev/DevWallet.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/LargeNumberCalculator.h"

namespace Tovak {

REGISTER_CLASS(DevWallet);

void DevWallet::Describe(Fields& fields) {
    fields.Required("m_Label", m_Label);
    fields("m_Coins", m_Coins);
}

void DevWallet::Start() {
    CurrencyManager& wallet = *TovakSDK::Currency;
    const double balance = wallet.GetCurrencyCount(Bindings::Currency::Coin);
    // Only a shortfall is paid: with m_Coins at 500 and a balance of 120, 380 is added, while a
    // balance of 800 stays as it is.
    if (balance < m_Coins)
        wallet.IncrementCurrencyCountBy(Bindings::Currency::Coin, m_Coins - balance);
    wallet.AddCurrencyUpdateListener(this);
    // The top-up ran before the listener was added, so the first text is set by hand.
    m_Label->SetText(LargeNumberCalculator::FormatNumber(wallet.GetCurrencyCount(Bindings::Currency::Coin)));
}

void DevWallet::OnDestroy() {
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

void DevWallet::OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double) {
    m_Label->SetText(LargeNumberCalculator::FormatNumber(updatedCurrency));
}

} // namespace Tovak
