#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/services/store/IAPProduct.h"

namespace Tovak {

// What each product is called, looks like and costs. Every product is in it.
class ProductCatalogue : public Asset {
public:
    struct Listing {
        std::string TitleKey;
        Ref<Sprite> Icon;
        int USDCents = 0;
        // What a pack pays into the wallet, however it is delivered: none for a product whose seller pays in kind.
        SerializedDictionary<Bindings::Currency, double> Grants;
        // The seller pays it in kind (gems of its own, cards, a bundle's contents): a purchase delivered again at the
        // next start waits for the seller's own redelivery.
        bool PaidBySeller = false;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    // Throws for a number that is no product's.
    const Listing& Of(IAPProduct product) const { return m_Products.At(product); }

    // The list price; zero for such a number.
    int USDCentsOf(IAPProduct product) const { return m_Products.GetOr(product).USDCents; }

    // What the product pays of a currency; zero when it pays none.
    double GrantOf(IAPProduct product, Bindings::Currency currency) const {
        return m_Products.GetOr(product).Grants.GetOr(currency);
    }

private:
    SerializedDictionary<IAPProduct, Listing> m_Products;
};

} // namespace Tovak
