#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/services/store/IAPProduct.h"
#include "platform/services/StoreService.h"

namespace Tovak {

class IAPUI;
class ProductCatalogue;
class StarterBundle;
class VaultIAPHandler;

// Of IAP::ProductPurchased and IAP::ProductPurchasedUnique.
struct IAPProductPurchasedEventData : IEventData {
    explicit IAPProductPurchasedEventData(IAPProduct productId) : ProductId(productId) {}

    IAPProduct ProductId;
};

// Of IAP::NoAdsUpsellChoiceSelected.
struct NoAdsUpsellChoiceSelectedEventData : IEventData {
    explicit NoAdsUpsellChoiceSelectedEventData(bool isWatchAdsSelected) : IsWatchAdsSelected(isWatchAdsSelected) {}

    bool IsWatchAdsSelected;
};

// An amount of money in the device's currency format. The game runs in the en-US culture: "$1,039.98".
std::string FormatAsDeviceCurrency(double amount);

// Twice the price that the store shows, so written: the struck-through price of an offer.
std::string DoublePriceText(const Platform::StoreProduct& entry);

// The paid products: what they cost, which the player owns, and the road of a purchase. Lasting benefits are the flags
// here; currencies and items are paid by whoever asks for the purchase.
//
//     TovakSDK::IAP->BuyProduct(IAPProduct::GEMS_PACK_1, {this, &GemOffer::Pay}, {this, &GemOffer::Unlock});
class IAPManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "IAPManager_DB_Key";
    static constexpr std::string_view DBKey() { return DB_KEY; }

    // What the player owns. Read them at the moment of use; in a run they only ever turn true.
    bool IS_PERMANENT_PROFIT_BOOST_ACQUIRED = false;
    bool IS_OFFLINE_BOOST_ACQUIRED = false;
    bool IS_PERMANENT_SPEED_BOOST_ACQUIRED = false;
    bool IS_NO_ADS_ACQUIRED = false;
    bool IS_STARTER_BUNDLE_ACQUIRED = false;
    bool IS_ROYAL_NO_ADS_ACQUIRED = false;
    bool IS_TIME_TRAVELLER_ACQUIRED = false;
    bool IS_VAULT_FASTLANE_ACQUIRED = false;

    void Describe(Fields& fields) override;

    // Init reads what was bought. The store itself is started by ManualInit, once the ad service is ready.
    void Init() override;
    void ManualInit();
    bool IsInitialized() const override { return m_IsInitialized; }

    // At most one of the two actions runs, once, and for this request alone. The first runs before any flag is set.
    void BuyProduct(IAPProduct product, Action onPurchaseDone, Action onPurchaseFailed = {});
    void RestorePurchases();

    // How a seller pays a product of its own: the same as it pays on Buy. A seller only says so, once the store is
    // ready (IAP::Initialized); a purchase that an earlier run left unconfirmed, because the game ended before its
    // grant was committed, is paid so once in a run, when the store is ready and the town has loaded. A product that
    // the catalogue marks as paid by its seller and that no seller has claimed by then waits in the store for the
    // next start; any other is paid the catalogue's grant.
    void SetRedelivery(IAPProduct product, Action pay);
    bool IsIapDisplayEnabled() const { return true; }

    // The shop.
    Ref<IAPUI> UI() const { return m_IAPUI; }
    Ref<Tovak::StarterBundle> StarterBundle() const { return m_StarterBundle; }

    // The vault's offers; there may be none.
    Ref<Tovak::VaultIAPHandler> VaultIAPHandler() const { return m_VaultIAPHandler; }

    // Grants, records, announces and commits a completed purchase, and confirms it to the store once a commit has
    // held, this one or a later one. A transaction that a saved record holds as granted is only confirmed again.
    void ProcessPurchase(const Platform::StoreProduct& entry, const Action& onPurchaseDone = {});

    // What each product is called, costs and grants.
    const ProductCatalogue& Catalogue() const { return *m_Catalogue; }

    // Bought at some time, included in another product, or given by the player's cloud document.
    bool IsPurchased(IAPProduct product) const;
    bool IsPurchasedFromStore(std::string_view storeId) const;

    // Set the flags: of everything that is owned, and of one product that was just bought.
    void SetInternalState();
    void HandlePurchase(IAPProduct product);

    // Tops the tickets up, once in each day that begins at five in the morning.
    void HandleFreeSkipItsEveryDay();

    // As the store lists the product: null and empty until it is ready, and for one that it does not sell.
    const Platform::StoreProduct* GetProductDetailFor(IAPProduct product) const;
    std::string GetDisplayPrice(IAPProduct product) const;
    // An offer's price as the store gives it, and twice that for the struck-through tag beside it. Both stay as they
    // are while the store does not know the product.
    void ShowPriceAndDouble(IAPProduct product, Label& price, Label& struck) const;

    // By the fixed list prices, whatever the player was charged.
    double GetProductUSDPrice(IAPProduct product) const;
    double GetTotalPurchaseValueUSD() const { return m_Payload.TotalPurchaseValue; }
    int GetTotalPurchaseCount() const { return m_Payload.TotalPurchaseCount; }
    bool HasMadeAnyPurchase() const { return GetTotalPurchaseCount() > 0; }

    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnDestroy() override;

private:
    struct Payload {
        OrderedSet<IAPProduct> PurchasedProducts;
        OrderedSet<std::string> TransactionIDs;
        int TotalPurchaseCount = 0;
        double TotalPurchaseValue = 0;
        std::string LastSkipItRefillDate;

        void Describe(Fields& fields);
    };

    void InitializeIAP();
    void OnStoreAnswered(const Platform::Result<>& ready);
    void OnInitialized();
    void RecordConfirmedTransactions();
    void DeliverPendingOnce();
    void DeliverPending();
    // `isReported` for a purchase that was reported when it was bought and is now paid into a copy that lacks it.
    void Deliver(const Platform::StoreProduct& entry, bool isReported);
    bool IsAwaitingDelivery(IAPProduct product) const;
    void ConfirmCommitted();
    std::optional<Action> RedeliveryOf(IAPProduct product);
    void PayFromCatalogue(IAPProduct product) const;
    void Grant(const Platform::StoreProduct& entry, const Action& onPurchaseDone, bool isDeliveredAgain,
               bool isReported = false);
    // A new transaction: counted and valued with the record of the purchase, reported once it is paid.
    void CountTransaction(IAPProduct product);
    void ReportTransaction(IAPProduct product, const Platform::StoreProduct& entry);
    bool IsIncludedInAnother(IAPProduct product) const;
    void Save() const;

    Ref<ProductCatalogue> m_Catalogue;
    Ref<IAPUI> m_IAPUI;
    Ref<Tovak::StarterBundle> m_StarterBundle;
    Ref<Tovak::VaultIAPHandler> m_VaultIAPHandler;

    Payload m_Payload;
    OrderedMap<std::string, Platform::StoreProduct> m_Products;
    OrderedMap<IAPProduct, Action> m_Redeliveries;
    // Paid in this run, and not yet in a commit that held.
    OrderedSet<std::string> m_Unconfirmed;
    // Confirmed by the store, and missing with their pay from the save that this start read
    // (RecordConfirmedTransactions).
    std::vector<Platform::StoreProduct> m_Owed;
    bool m_IsInitialized = false;
    bool m_IsSceneLoaded = false;
    bool m_HasDelivered = false;
};

} // namespace Tovak
