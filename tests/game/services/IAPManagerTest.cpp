#include "game/services/store/IAPManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/CloudDBManager.h"
#include "platform/DurableFile.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "support/ServicesTest.h"

#include <optional>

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
    // What the town's loading tells the store: with the store ready, this is when it delivers what an earlier run left.
    static void LoadTown() { TovakSDK::Events->TriggerEvent(TovakEvent::Core::GameSceneLoaded); }
    void StartTown() {
        StartSdk();
        LoadTown();
        Run(1);
    }
    static double Gems() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel); }
    // The purchases that store.json holds until the game confirms them.
    std::size_t PendingInTheStoreFile() const {
        const Platform::Value state =
            Platform::ParseJson(Platform::ReadFile(DataFolder.Path() / "store.json").value_or("{}"));
        const Platform::Value* pending = state.Find("pending");
        return pending && pending->IsList() ? pending->Items().size() : 0;
    }
    // As the shop's button sells it: its done action pays the 80 gems.
    void BuyEightyGems() {
        TovakSDK::IAP->BuyProduct(
            GEMS_PACK_1, {&Owner, [] { TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Jewel, 80); }});
        Step(3);
        Confirm();
    }
    static void Complete(IAPProduct product, std::string transaction = "") {
        TovakSDK::IAP->ProcessPurchase(
            {.Id = EnumInfoExtensions::GetID(product), .TransactionId = std::move(transaction)});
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

// The price list and the kinds of the products, as the catalogue is published to the stores.
TEST_F(Purchases, TheStoreListsEveryProductAtItsListPrice) {
    const std::tuple<IAPProduct, const char*, bool, int> catalogue[] = {
        {GEMS_PACK_1, "gems_pack_1", true, 199},
        {GEMS_PACK_2, "gems_pack_2", true, 499},
        {GEMS_PACK_3, "gems_pack_3", true, 999},
        {GEMS_PACK_4, "gems_pack_4", true, 1999},
        {GEMS_PACK_5, "gems_pack_5", true, 2999},
        {GEMS_PACK_6, "gems_pack_6", true, 4999},
        {OFFLINE_BOOST_1, "offline_boost_1", false, 999},
        {PERMANENT_PROFIT_BOOST, "permanent_profit_boost", false, 999},
        {PERMANENT_SPEED_BOOST, "permanent_speed_boost", false, 699},
        {NO_ADS_LITE, "no_ads_lite", false, 699},
        {SKIPITS_PACK_1, "skipits_pack_1", true, 299},
        {SKIPITS_PACK_2, "skipits_pack_2", true, 999},
        {SKIPITS_PACK_3, "skipits_pack_3", true, 1999},
        {STARTUP_BUNDLE_OFFER_1, "startup_bundle_offer_1", false, 299},
        {STARTUP_BUNDLE_OFFER_2, "startup_bundle_offer_2", false, 999},
        {PIGGY_BREAK_1, "piggy_break_1", true, 299},
        {NO_ADS_ROYAL, "no_ads_royal", false, 1999},
        {PERMANENT_PROFIT_BOOST_OFFER_2, "permanent_profit_boost_offer_2", false, 999},
        {TIME_TRAVELLER, "time_traveller", false, 699},
        {VAULT_FASTLANE_OFFER_1, "vault_fastlane_offer_1", false, 399},
        {VAULT_FASTLANE_OFFER_2, "vault_fastlane_offer_2", false, 999},
        {VAULT_FASTLANE_OFFER_3, "vault_fastlane_offer_3", false, 1999},
        {VAULT_ERA_START_OFFER, "vault_era_start_offer", true, 499},
        {VAULT_FASTLANE_BUNDLE_ALL, "vault_fastlane_bundle_all", false, 2499},
    };
    for (const auto& [product, name, isConsumable, cents] : catalogue) {
        SCOPED_TRACE(name);
        const Platform::StoreProduct* listed = TovakSDK::IAP->GetProductDetailFor(product);
        ASSERT_TRUE(listed);
        EXPECT_EQ(listed->Id, std::string("com.tovak.orvalia.") + name);
        EXPECT_EQ(listed->IsConsumable, isConsumable);
        EXPECT_EQ(listed->PriceCents, cents);
        EXPECT_EQ(TovakSDK::IAP->GetDisplayPrice(product), fmt::format("${}.{:02}", cents / 100, cents % 100));
        EXPECT_EQ(TovakSDK::IAP->GetProductUSDPrice(product), cents / 100.0);
    }
    EXPECT_EQ(StandIns().Store.Products().size(), std::size(catalogue));
}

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
    EXPECT_THAT(events.Heard, ElementsAre("IAP.ProductPurchased", "IAP.ProductPurchasedUnique"));
    EXPECT_THAT(Journal("attribution", "purchase", "product"), ElementsAre("com.tovak.orvalia.gems_pack_1"));
    EXPECT_THAT(Journal("gameplay", "business", "itemId"), ElementsAre("com.tovak.orvalia.gems_pack_1"));

    RestartSdk();
    TovakSDK::IAP->ProcessPurchase(bought);
    Complete(GEMS_PACK_4, "second");
    EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), 2);
    EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseValueUSD(), 21.98);
}

// A purchase that the game never received, because it ended in the frame after Buy, is paid from the catalogue at the
// next start; one whose confirmation never reached the store is only confirmed again. Each transaction pays once.
TEST_F(Purchases, APurchaseOfAnEndedRunIsPaidAtTheNextStartAndOnlyOnce) {
    const auto gems = [] { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel); };
    const std::filesystem::path storeFile = DataFolder.Path() / "store.json";
    const double before = gems();
    Ask(GEMS_PACK_3, "gems");
    StandIns().Store.Buy();
    const std::string unconfirmed = Platform::ReadFile(storeFile).value();
    Crash();
    StartTown();
    EXPECT_EQ(gems(), before + 500);
    EXPECT_TRUE(StandIns().Store.PendingPurchases().empty());
    EXPECT_THAT(Journal("store", "confirmed", "transaction"), testing::SizeIs(1));

    Platform::WriteFileAtomically(storeFile, unconfirmed);
    for (int start = 0; start < 2; ++start) {
        Crash();
        StartTown();
        EXPECT_EQ(gems(), before + 500);
        EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), 1);
    }
    EXPECT_THAT(Journal("store", "confirmed", "transaction"), testing::SizeIs(2));
    EXPECT_THAT(Calls, testing::IsEmpty());
}

// A seller only says how it pays: the purchase that an earlier run left is paid once in the run, when the store is
// ready and the town has loaded, whenever sellers speak.
TEST_F(Purchases, APurchaseOfAnEndedRunIsPaidOnceTheTownHasLoaded) {
    Ask(GEMS_PACK_3, "gems");
    StandIns().Store.Buy();
    Crash();
    StartSdk();
    Run(1);
    TovakSDK::IAP->SetRedelivery(GEMS_PACK_3, Note("paid by its seller"));
    EXPECT_THAT(Calls, testing::IsEmpty());
    LoadTown();
    TovakSDK::IAP->SetRedelivery(GEMS_PACK_3, Note("paid again"));
    LoadTown();
    Run(1);
    EXPECT_THAT(Calls, ElementsAre("paid by its seller"));
    EXPECT_EQ(PendingInTheStoreFile(), 0);
}

// The store is told of a purchase only once a commit that holds its grant has succeeded. While the save cannot be
// written, the store keeps the purchase through every later delivery of the run; a kill then pays it once at the next
// start, and a commit that succeeds later in the run confirms it.
TEST_F(Purchases, APurchaseIsConfirmedOnlyAfterACommitThatHeld) {
    const std::filesystem::path draft = DataFolder.Path() / (std::string(DBManager::DB_FILE_NAME) + ".new");
    const double before = Gems();
    Ask(GEMS_PACK_3, "gems");
    StandIns().Store.Buy();
    Crash();
    {
        const Platform::WriteFault refused(draft, EROFS);
        const Testing::ExpectedError expected("Read-only");
        StartTown();
        EXPECT_EQ(Gems(), before + 500);
        const std::vector<Platform::StoreProduct> pending = StandIns().Store.PendingPurchases();
        ASSERT_EQ(pending.size(), 1);
        // Asked again in the run: by a seller, by the store's answer, by a second delivery.
        TovakSDK::IAP->SetRedelivery(GEMS_PACK_3, {});
        TovakSDK::IAP->ProcessPurchase(pending[0]);
        LoadTown();
        TovakSDK::DB->CommitDB();
        Run(1);
        EXPECT_EQ(Gems(), before + 500);
        EXPECT_EQ(PendingInTheStoreFile(), 1);
    }
    Crash();
    StartTown();
    EXPECT_EQ(Gems(), before + 500);
    EXPECT_EQ(PendingInTheStoreFile(), 0);

    {
        const Platform::WriteFault refused(draft, ENOSPC);
        const Testing::ExpectedError expected("No space left");
        BuyEightyGems();
        EXPECT_EQ(Gems(), before + 580);
        EXPECT_EQ(PendingInTheStoreFile(), 1);
    }
    TovakSDK::DB->CommitDB();
    EXPECT_EQ(PendingInTheStoreFile(), 0);
    Crash();
    StartTown();
    EXPECT_EQ(Gems(), before + 580);
    EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), 2);
}

// A seller that commits its pay itself commits the record of the purchase with it: should the commit that follows
// fail, the next start knows the purchase as paid and only confirms it.
TEST_F(Purchases, ASellersOwnCommitHoldsThePurchaseWithItsPay) {
    const std::filesystem::path draft = DataFolder.Path() / (std::string(DBManager::DB_FILE_NAME) + ".new");
    const double before = Gems();
    std::optional<Platform::WriteFault> refused;
    std::optional<Testing::ExpectedError> expected;
    TovakSDK::IAP->BuyProduct(GEMS_PACK_1, {&Owner, [&] {
                                                TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Jewel,
                                                                                             80);
                                                TovakSDK::DB->CommitDB();
                                                refused.emplace(draft, ENOSPC);
                                                expected.emplace("No space left");
                                            }});
    Step(3);
    Confirm();
    EXPECT_EQ(PendingInTheStoreFile(), 1);
    expected.reset();
    refused.reset();
    for (int start = 0; start < 2; ++start) {
        Crash();
        StartTown();
        EXPECT_EQ(Gems(), before + 80);
        EXPECT_EQ(PendingInTheStoreFile(), 0);
        EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), 1);
    }
}

// Two purchases paid while the folder refuses writes both wait in the store; the next start pays each once.
TEST_F(Purchases, TwoPurchasesThatNoCommitHeldArePaidOnceEach) {
    const std::filesystem::path draft = DataFolder.Path() / (std::string(DBManager::DB_FILE_NAME) + ".new");
    const double before = Gems();
    {
        const Platform::WriteFault refused(draft, EROFS);
        const Testing::ExpectedError expected("Read-only");
        BuyEightyGems();
        BuyEightyGems();
        EXPECT_EQ(Gems(), before + 160);
        EXPECT_EQ(PendingInTheStoreFile(), 2);
    }
    for (int start = 0; start < 2; ++start) {
        Crash();
        StartTown();
        EXPECT_EQ(Gems(), before + 160);
        EXPECT_EQ(PendingInTheStoreFile(), 0);
        EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), 2);
    }
}

// The save's record of the transactions it paid and the store's history of those it was told of keep each other
// whole: whichever of the two files loses a purchase, the other still knows it as paid. The save loses its ids, or
// their key to a flipped bit; the store's file falls back to its backup, from before it was told.
TEST_F(Purchases, APurchaseIsPaidOnceWhicheverFileLosesIt) {
    const std::filesystem::path saveFile = DataFolder.Path() / DBManager::DB_FILE_NAME;
    const std::filesystem::path storeFile = DataFolder.Path() / "store.json";
    const auto loseTheSaveIds = [&](std::string_view renamed) {
        Platform::Value save = Platform::ParseJson(Platform::ReadFile(saveFile).value());
        Platform::Value& record = *save.Find(IAPManager::DB_KEY);
        std::optional<Platform::Value> ids = record.Take("TransactionIDs");
        if (!renamed.empty())
            record.Set(renamed, std::move(ids).value());
        Platform::WriteFileAtomically(saveFile, Platform::WriteJson(save));
    };
    const auto restoreTheStoreFile = [&] {
        Platform::WriteFileAtomically(storeFile, Platform::ReadFile(storeFile.string() + ".bak").value());
    };
    const std::string_view renames[] = {"", "TransactionIDr"};
    for (const bool isTheSaveFirst : {true, false}) {
        for (const std::string_view renamed : renames) {
            SCOPED_TRACE(fmt::format("the save {} its ids {}", renamed.empty() ? "loses" : "renames",
                                     isTheSaveFirst ? "first" : "second"));
            const double before = Gems();
            const int count = TovakSDK::IAP->GetTotalPurchaseCount();
            BuyEightyGems();
            EXPECT_EQ(Gems(), before + 80);
            for (int loss = 0; loss < 4; ++loss) {
                Crash();
                if ((loss % 2 == 0) == isTheSaveFirst)
                    loseTheSaveIds(renamed);
                else
                    restoreTheStoreFile();
                // What the damaged save logs is not what this test looks at.
                const Testing::ToleratedErrors tolerated;
                StartTown();
                EXPECT_EQ(Gems(), before + 80) << "after loss " << loss;
                EXPECT_EQ(PendingInTheStoreFile(), 0);
            }
            EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), count + 1);
        }
    }
}

// Both records of a paid purchase may be lost in one start: the save's ids (removed, renamed, emptied, the whole record
// gone, or the save put back from its backup, from before the purchase) and the store's file (put back from its backup,
// from before it was told, or without its confirmed list), and the journal besides. Whatever pair is lost, the
// purchase is paid once and in full: where the save that is read lost its pay with its record (a backup taken whole
// over its damaged progress, or the older save), it is paid again, and otherwise it is recorded as paid. A start cut
// short after a commit, before the town loads, changes nothing of that.
TEST_F(Purchases, APurchaseIsPaidOnceAndInFullWhateverBothFilesLost) {
    const std::filesystem::path saveFile = DataFolder.Path() / DBManager::DB_FILE_NAME;
    const std::filesystem::path storeFile = DataFolder.Path() / "store.json";
    const auto edit = [](const std::filesystem::path& file, const std::function<void(Platform::Value&)>& change) {
        Platform::Value state = Platform::ParseJson(Platform::ReadFile(file).value());
        change(state);
        Platform::WriteFileAtomically(file, Platform::WriteJson(state));
    };
    const auto putBack = [](const std::filesystem::path& file) {
        Platform::WriteFileAtomically(file, Platform::ReadFile(file.string() + ".bak").value());
    };
    const auto ofPurchases = [](Platform::Value& save) -> Platform::Value& { return *save.Find(IAPManager::DB_KEY); };
    using Loss = std::function<void()>;
    const std::pair<const char*, Loss> saveLosses[] = {
        {"keeps its ids", [] {}},
        {"loses its ids",
         [&] { edit(saveFile, [&](Platform::Value& save) { ofPurchases(save).Take("TransactionIDs"); }); }},
        {"renames its ids",
         [&] {
             edit(saveFile, [&](Platform::Value& save) {
                 ofPurchases(save).Set("TransactionIDr", ofPurchases(save).Take("TransactionIDs").value());
             });
         }},
        {"empties its ids",
         [&] {
             edit(saveFile, [&](Platform::Value& save) { ofPurchases(save).Set("TransactionIDs", Value::List()); });
         }},
        {"loses the record of purchases",
         [&] { edit(saveFile, [](Platform::Value& save) { save.Take(IAPManager::DB_KEY); }); }},
        {"is put back from its backup", [&] { putBack(saveFile); }},
    };
    const std::pair<const char*, Loss> storeLosses[] = {
        {"keeps its file", [] {}},
        {"is put back from its backup", [&] { putBack(storeFile); }},
        {"loses its confirmed list", [&] { edit(storeFile, [](Platform::Value& state) { state.Take("confirmed"); }); }},
        {"loses the journal", [&] { std::filesystem::remove(DataFolder.Path() / "services.jsonl"); }},
    };
    // An earlier purchase, so that the backups hold a record of purchases.
    BuyEightyGems();
    for (const auto& [saveLoss, loseInTheSave] : saveLosses) {
        for (const auto& [storeLoss, loseInTheStore] : storeLosses) {
            SCOPED_TRACE(fmt::format("the save {}, the store {}", saveLoss, storeLoss));
            ASSERT_TRUE(TovakSDK::DB->CommitDB());
            const double before = Gems();
            const int count = TovakSDK::IAP->GetTotalPurchaseCount();
            BuyEightyGems();
            ASSERT_EQ(Gems(), before + 80);
            Crash();
            loseInTheSave();
            loseInTheStore();
            // What the damaged save logs is not what this test looks at.
            const Testing::ToleratedErrors tolerated;
            StartSdk();
            Run(1);
            TovakSDK::DB->CommitDB();
            Crash();
            for (int start = 0; start < 2; ++start) {
                StartTown();
                EXPECT_EQ(Gems(), before + 80) << "start " << start;
                EXPECT_EQ(TovakSDK::IAP->GetTotalPurchaseCount(), count + 1);
                EXPECT_EQ(PendingInTheStoreFile(), 0);
                Crash();
            }
            StartTown();
        }
    }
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
        // The game writes every field of its records, and an empty one is taken for a lost record that the backup
        // still holds, and an emptied list of purchases for one that lost them, so the next case starts from a record
        // that owns nothing in the save and in every backup.
        Value nothingOwned = TovakSDK::DB->GetPayload<Value>(IAPManager::DB_KEY);
        nothingOwned.Set("PurchasedProducts", Value::List());
        nothingOwned.Set("TransactionIDs", Value::List());
        nothingOwned.Set("TotalPurchaseCount", 0);
        nothingOwned.Set("TotalPurchaseValue", 0);
        nothingOwned.Set("LastSkipItRefillDate", "");
        TovakSDK::DB->SetPayload(IAPManager::DB_KEY, nothingOwned);
        for (int backup = 0; backup <= Platform::DurableFile::k_Backups; ++backup)
            ASSERT_TRUE(TovakSDK::DB->CommitDB());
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
