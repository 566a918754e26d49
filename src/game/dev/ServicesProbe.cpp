/*
 * Counts four outcomes, paid and forfeited videos and granted and failed purchases, and shows them
 * on two labels. Counting turns a tally into a callback that adds one and redraws, and Start and
 * Buy hand such callbacks to the video button and the store.
 */
#include "game/dev/ServicesProbe.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/ads/RVButton.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(ServicesProbe);

void ServicesProbe::Describe(Fields& fields) {
    fields.Required("m_Video", m_Video);
    fields.Required("m_VideoTally", m_VideoTally);
    fields.Required("m_PurchaseTally", m_PurchaseTally);
    fields.Method<IAPProduct>("Buy", [this](IAPProduct product) { Buy(product); });
}

void ServicesProbe::Start() {
    const auto onClosed = [forfeit = Counting(m_Forfeits)](bool wasPaid) {
        // Only an unpaid close counts here; the rewarded listener counts the paid ones, so no paid
        // video lands in both tallies.
        if (!wasPaid)
            forfeit();
    };
    m_Video->AddOnRVRewardedListener(Counting(m_Rewards));
    m_Video->AddOnRVClosedListener({this, onClosed});
    Show();
}

void ServicesProbe::Buy(IAPProduct product) {
    const auto grant = [product, count = Counting(m_Grants)] {
        // The other products raise the tally without adding to the wallet.
        if (product == IAPProduct::SKIPITS_PACK_1)
            TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::SkipIt, 2);
        count();
    };
    TovakSDK::IAP->BuyProduct(product, {this, grant}, Counting(m_Failures));
}

// The callback keeps a reference to the tally, so pass a member: a local would be gone when the
// callback comes.
Action ServicesProbe::Counting(int& tally) {
    const auto count = [this, &tally] {
        ++tally;
        Show();
    };
    return {this, count};
}

void ServicesProbe::Show() {
    m_VideoTally->SetText(fmt::format("paid {}, forfeited {}", m_Rewards, m_Forfeits));
    m_PurchaseTally->SetText(fmt::format("granted {}, failed {}", m_Grants, m_Failures));
}

} // namespace Tovak
