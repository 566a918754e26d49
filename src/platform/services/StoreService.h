#pragma once

#include "platform/services/Reply.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A product as the game offers it. The list price is in US cents.
struct ProductDefinition {
    std::string Id;
    bool IsConsumable = false;
    std::string Title;
    int ListPriceCents = 0;
};

// A product as the store sells it to this player. The price is in hundredths of its currency.
struct StoreProduct {
    std::string Id;
    bool IsConsumable = false;
    bool IsAvailable = false;
    std::string Title;
    std::string PriceText;
    std::string CurrencyCode;
    int PriceCents = 0;

    // Of this run's latest purchase; empty before it.
    std::string TransactionId;

    // Never true of a consumable.
    bool IsOwned = false;
};

// Paid products. An error is the name of its reason, such as "UserCancelled".
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(std::vector<ProductDefinition> catalogue, Reply<> ready) = 0;

    // Empty until the store is ready.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    const StoreProduct* Find(std::string_view id) const {
        for (const StoreProduct& product : Products())
            if (product.Id == id)
                return &product;
        return nullptr;
    }

    // Asks the player to pay. A purchase that `done` receives stays pending with the store, also across restarts,
    // until the game confirms it.
    virtual void Purchase(const std::string& id, Reply<StoreProduct> done) = 0;

    // What was paid for in an earlier run and never confirmed, oldest first, each with its transaction id: a game that
    // ended before it had saved the grant pays it now. Empty until the store is ready.
    virtual std::vector<StoreProduct> PendingPurchases() const = 0;

    // Once the grant of a purchase is saved: the store forgets the purchase and never delivers it again. An id that
    // is not pending does nothing.
    virtual void Confirm(const std::string& transactionId) = 0;

    // The purchases that the game has confirmed, as the store's history keeps them, each with its transaction id and,
    // where the history names it, its product: the game's own record of what it paid may be lost, and a purchase here
    // was paid into the save of the moment. Empty until the store is ready.
    virtual std::vector<StoreProduct> ConfirmedPurchases() const = 0;
};

} // namespace Platform
