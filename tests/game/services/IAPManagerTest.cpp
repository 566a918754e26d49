#include "game/services/store/IAPManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/CloudDBManager.h"
#include "support/ServicesTest.h"

namespace Tovak {
namespace {

using enum IAPProduct;
using testing::ElementsAre;

class Purchases : public Testing::ServicesTest {
protected:
    Purchases() { Run(1); }

    void Ask(IAPProduct product, const std::string& name) {
        TovakSDK::IAP->BuyProduct(product, Note(name + " done"), Note(name + " failed"));
        Step(3);
    }
    void Confirm() {
        StandIns().Store.Buy();
        Step(3);
    }
    static void Complete(IAPProduct product, std::string transaction = "") {
        TovakSDK::IAP->ProcessPurchase({.Id = EnumInfoExtensions::GetID(product), .TransactionId = transaction});
    }

    // The initials of the flags that are set: profit, offline, speed, no ads, bundle, royal, traveller, fast lane.
    static std::string Owned() {
        const IAPManager& store = *TovakSDK::IAP;
        const bool flags[] = {store.IS_PERMANENT_PROFIT_BOOST_ACQUIRED, store.IS_OFFLINE_BOOST_ACQUIRED,
                              store.IS_PERMANENT_SPEED_BOOST_ACQUIRED,  store.IS_NO_ADS_ACQUIRED,
                              store.IS_STARTER_BUNDLE_ACQUIRED,         store.IS_ROYAL_NO_ADS_ACQUIRED,
                              store.IS_TIME_TRAVELLER_ACQUIRED,         store.IS_VAULT_FASTLANE_ACQUIRED};
        std::string initials;
        for (std::size_t i = 0; i < std::size(flags); ++i)
            if (flags[i])
                initials += "posnbrtf"[i];
        return initials;
    }
};

TEST_F(Purchases, ADoneActionPaysOnlyForItsOwnRequest) {
    Ask(GEMS_PACK_6, "cancelled");
    StandIns().Store.Cancel();
    Step(3);
    Complete(GEMS_PACK_1);
    Complete(GEMS_PACK_6);

    Ask(GEMS_PACK_2, "first");
    Ask(GEMS_PACK_2, "impatient");
    Confirm();
    Complete(GEMS_PACK_2);
    EXPECT_THAT(Calls, ElementsAre("cancelled failed", "impatient failed", "first done"));
}

TEST_F(Purchases, ATransactionIsCountedAndReportedOnce) {
    const Testing::EventRecorder events({TovakEvent::IAP::ProductPurchased, TovakEvent::IAP::ProductPurchasedUnique});
    Ask(GEMS_PACK_1, "gems");
    Confirm();
    const Platform::StoreProduct bought = *TovakSDK::IAP->GetProductDetailFor(GEMS_PACK_1);
    TovakSDK::IAP->ProcessPurchase(bought);
    TovakSDK::IAP->ProcessPurchase({.Id = "com.tovak.orvalia.unknown", .TransactionId = "other"});
    EXPECT_THAT(events.Heard,
                ElementsAre("IAP.ProductPurchased", "IAP.ProductPurchasedUnique", "IAP.ProductPurchased"));
    EXPECT_THAT(Journal("attribution", "purchase", "product"), ElementsAre("com.tovak.orvalia.gems_pack_1"));
    EXPECT_THAT(Journal("gameplay", "business", "itemId"), ElementsAre("com.tovak.orvalia.gems_pack_1"));

    RestartSdk();
    TovakSDK::IAP->ProcessPurchase(bought);
    Complete(GEMS_PACK_4, "second");
    EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), 2);
    EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseValueUSD(), 21.98);
}

TEST_F(Purchases, EachProductSetsItsFlagsNowAndAtTheNextStart) {
    const std::tuple<IAPProduct, std::string, std::string> cases[] = {
        {GEMS_PACK_1, "", ""},
        {OFFLINE_BOOST_1, "o", "o"},
        {PERMANENT_PROFIT_BOOST, "p", "p"},
        {PERMANENT_PROFIT_BOOST_OFFER_2, "p", "p"},
        {PERMANENT_SPEED_BOOST, "s", "s"},
        {NO_ADS_LITE, "nb", "n"},
        {STARTUP_BUNDLE_OFFER_1, "b", "b"},
        {STARTUP_BUNDLE_OFFER_2, "nb", "nb"},
        {NO_ADS_ROYAL, "psnr", "psnr"},
        {TIME_TRAVELLER, "t", "t"},
        {VAULT_FASTLANE_BUNDLE_ALL, "", "f"},
        {VAULT_ERA_START_OFFER, "", ""},
    };
    for (const auto& [product, now, later] : cases) {
        SCOPED_TRACE(EnumName(product));
        Complete(product);
        EXPECT_EQ(Owned(), now);
        RestartSdk();
        EXPECT_EQ(Owned(), later);
        TovakSDK::DB->SetPayload(IAPManager::DB_KEY, Value::Map());
        RestartSdk();
    }
}

TEST_F(Purchases, TheStoreRemembersWhatALostSaveDoesNot) {
    Ask(NO_ADS_ROYAL, "royal");
    Confirm();
    Crash();
    StartSdk();
    Run(1);
    EXPECT_EQ(Owned(), "psnr");
    EXPECT_TRUE(TovakSDK::IAP->IsPurchased(PERMANENT_SPEED_BOOST));
    EXPECT_FALSE(TovakSDK::IAP->IsPurchased(NO_ADS_LITE));
}

TEST_F(Purchases, AnOverrideInTheCloudCountsAsOwning) {
    const Value overrides = Value::Map({{"noAds", true}, {"speedBoost", true}, {"profitBoost", false}});
    StandIns().Documents.Set({"users", TovakSDK::CloudDB->UserId()}, Value::Map({{"overrides", overrides}}), {});
    Run(1);
    RestartSdk();
    const Testing::EventRecorder events({TovakEvent::IAP::UserDataApplied});
    Run(2);
    EXPECT_THAT(events.Heard, ElementsAre("IAP.UserDataApplied"));
    EXPECT_EQ(Owned(), "snb");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SkipIt), 5);
}

TEST_F(Purchases, TicketsAreToppedUpOnceInADayThatBeginsAtFive) {
    struct Visit {
        int Day, Hour;
        double Before, After;
    };
    Complete(NO_ADS_LITE);
    for (const Visit& visit :
         {Visit{2, 4, 0, 5}, {2, 5, 3, 5}, {2, 23, 0, 0}, {5, 4, 0, 0}, {5, 6, 7, 7}, {5, 7, 0, 0}}) {
        Clock.Advance((DateTime(2030, 1, visit.Day, visit.Hour, 1) - DateTime::Now()).TotalSeconds());
        TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SkipIt, visit.Before);
        TovakSDK::IAP->SetInternalState();
        EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SkipIt), visit.After)
            << "day " << visit.Day << " at " << visit.Hour;
    }
}

TEST_F(Purchases, ARequestThatCannotBeMadeFailsAtOnce) {
    const Testing::ExpectedError unknown("Product not found or not available");
    Ask(static_cast<IAPProduct>(15), "unknown");
    RestartSdk();
    Ask(GEMS_PACK_1, "early");
    EXPECT_THAT(Calls, ElementsAre("unknown failed", "early failed"));
    EXPECT_EQ(TovakSDK::IAP->GetDisplayPrice(GEMS_PACK_1), "");
    EXPECT_EQ(TovakSDK::IAP->GetProductUSDPrice(GEMS_PACK_1), 1.99);

    const Testing::ExpectedError thrown("[IAP] onPurchaseFailed callback threw: broken");
    TovakSDK::IAP->BuyProduct(GEMS_PACK_1, {}, [] { throw std::runtime_error("broken"); });
}

} // namespace
} // namespace Tovak
