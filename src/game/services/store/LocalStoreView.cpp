#include "game/services/store/LocalStoreView.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/store/ProductCatalogue.h"
#include "platform/Host.h"
#include "platform/services/local/LocalServices.h"

namespace Tovak {

REGISTER_CLASS(LocalStoreView);

namespace {

Platform::LocalStore& StandIn() {
    return World::Current().Host().StandIns().Store;
}

} // namespace

void LocalStoreView::Describe(Fields& fields) {
    fields.Required("m_Catalogue", m_Catalogue);
    fields.Required("m_Sheet", m_Sheet);
    fields.Required("m_Picture", m_Picture);
    fields.Required("m_Title", m_Title);
    fields.Required("m_Price", m_Price);
    fields.Method("Buy", [] { StandIn().Buy(); });
    fields.Method("Cancel", [] { StandIn().Cancel(); });
    fields.Required("m_Refusal", m_Refusal);
    fields.Required("m_Reason", m_Reason);
    fields.Method("Dismiss", [] { StandIn().DismissRefusal(); });
}

void LocalStoreView::Update() {
    const std::string* refusal = StandIn().Refusal();
    m_Refusal->SetActive(refusal != nullptr);
    if (refusal)
        m_Reason->SetKey(*refusal == "PaymentDeclined" ? "a_StorePaymentDeclined" : "a_StorePurchaseFailed");

    const Platform::StoreProduct* offer = StandIn().Sheet();
    m_Sheet->SetActive(offer != nullptr);
    if (!offer)
        return;

    // The store's own title is in the language that the run began with. The store lists only the products that the
    // game gave it, so the id is one of ours.
    const auto& listing = m_Catalogue->Of(
        EnumInfoExtensions::TryParseID<IAPProduct>(offer->Id).value()); // NOLINT(bugprone-unchecked-optional-access)
    m_Picture->SetSprite(listing.Icon);
    m_Title->SetKey(listing.TitleKey);
    m_Price->SetText(offer->PriceText);
}

} // namespace Tovak
