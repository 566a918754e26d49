/*
 * Declares what content has to give for each product's listing, and the rules by which the
 * listings are checked.
 */
#include "game/services/store/ProductCatalogue.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Tovak {

REGISTER_CLASS(ProductCatalogue);

void ProductCatalogue::Listing::Describe(Fields& fields) {
    fields.Required("TitleKey", TitleKey);
    fields.Required("Icon", Icon);
    fields.Required("USDCents", USDCents);
    fields.Check(USDCents > 0, "USDCents", "a price above zero");
    fields("Grants", Grants);
    fields("PaidBySeller", PaidBySeller);
    fields.Check(!PaidBySeller || Grants.IsEmpty(), "PaidBySeller", "no grant of the catalogue's own beside it");
    // Holds for empty Grants too, so a product that pays no currency passes.
    fields.Check(std::ranges::all_of(Grants, [](const auto& grant) { return grant.second > 0; }), "Grants",
                 "amounts above zero");
}

void ProductCatalogue::Describe(Fields& fields) {
    fields.Required("m_Products", m_Products);
    // The check walks the enum and not the map, so a value added to IAPProduct without a listing
    // fails it.
    const auto isListed = [this](IAPProduct product) { return m_Products.Contains(product); };
    fields.Check(std::ranges::all_of(EnumValues<IAPProduct>(), isListed), "m_Products", "every product");
}

} // namespace Tovak
