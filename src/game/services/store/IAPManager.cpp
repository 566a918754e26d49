#include "game/services/store/IAPManager.h"

#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/ProductCatalogue.h"
#include "game/services/store/StarterBundle.h"
#include "game/services/store/ui/IAPUI.h"
#include "platform/Host.h"

namespace Tovak {

REGISTER_CLASS(IAPManager);

using enum IAPProduct;
using EnumInfoExtensions::GetID;
using Platform::StoreProduct;

namespace {

constexpr double k_DailySkipIts = 5;
constexpr int k_RefillHour = 5;
constexpr double k_CentsInADollar = 100;

Platform::StoreService& Store() {
    return World::Current().Host().Services().Store;
}

bool IsGivenByOverride(IAPProduct product) {
    const UserData* user = TovakSDK::CloudDB->UserData();
    if (!user)
        return false;
    switch (product) {
    case PERMANENT_PROFIT_BOOST:
    case PERMANENT_PROFIT_BOOST_OFFER_2: return user->IsProfitBoostOverrideActive();
    case PERMANENT_SPEED_BOOST: return user->IsSpeedBoostOverrideActive();
    case NO_ADS_LITE:
    case STARTUP_BUNDLE_OFFER_2: return user->IsNoAdsOverrideActive();
    default: return false;
    }
}

void InvokePurchaseFailed(const Action& onPurchaseFailed) {
    try {
        onPurchaseFailed.CallUnguarded();
    } catch (const std::exception& error) {
        Log::Error("[IAP] onPurchaseFailed callback threw: {0}", error.what());
    }
}

void OnPurchaseFailed(std::string_view storeId, std::string_view reason, const Action& onPurchaseFailed) {
    Log::Warning("Purchase Failed: {0}, Reason: {1}", storeId, reason);
    InvokePurchaseFailed(onPurchaseFailed);
}

} // namespace

std::string FormatAsDeviceCurrency(double amount) {
    const std::string digits = fmt::format("{:.2f}", std::abs(amount));
    const std::size_t point = digits.find('.');
    std::string grouped;
    for (std::size_t i = 0; i < point; ++i) {
        if (i > 0 && (point - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return (amount < 0 ? "-$" : "$") + grouped + digits.substr(point);
}

std::string DoublePriceText(const StoreProduct& entry) {
    return FormatAsDeviceCurrency(entry.PriceCents * 2 / k_CentsInADollar);
}

// A purchase a minute for a century of play, and the dearest product of the catalogue (49.99 dollars) well below
// the thousand dollars that no store lets one product cost: no player's purchases come near either bound.
constexpr double k_MostPurchases = 100 * 365.25 * 24 * 60;
constexpr double k_MostPurchaseValueUSD = k_MostPurchases * 1000;

void IAPManager::Payload::Describe(Fields& fields) {
    fields("PurchasedProducts", PurchasedProducts);
    fields("TransactionIDs", TransactionIDs);
    // Both only grow, purchase by purchase.
    fields("TotalPurchaseCount", TotalPurchaseCount, Between(0, k_MostPurchases).Growing());
    fields("TotalPurchaseValue", TotalPurchaseValue, Between(0, k_MostPurchaseValueUSD).Growing());
    fields("LastSkipItRefillDate", LastSkipItRefillDate);
}

void IAPManager::Describe(Fields& fields) {
    fields.Required("m_Catalogue", m_Catalogue);
    fields.Required("m_IAPUI", m_IAPUI);
    fields.Required("m_StarterBundle", m_StarterBundle);
    fields("m_VaultIAPHandler", m_VaultIAPHandler);
}

void IAPManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    SetInternalState();
    if (!TovakSDK::CloudDB->UserData())
        TovakSDK::Events->AddListener(this, {TovakEvent::CloudDB::UserReady});
    TovakSDK::Events->AddListener(this, {TovakEvent::Core::GameSceneLoaded});
    TovakSDK::DB->OnCommitted.Connect(this, &IAPManager::ConfirmCommitted);
    m_StarterBundle->Initialize();
    Log::Info("IAPManager.Init: StarterBundle initialized and m_VaultIAPHandler");
    if (m_VaultIAPHandler)
        m_VaultIAPHandler->Initialize();
}

void IAPManager::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::Core::GameSceneLoaded) {
        m_IsSceneLoaded = true;
        return DeliverPendingOnce();
    }
    if (event != TovakEvent::CloudDB::UserReady)
        return;
    SetInternalState();
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::UserDataApplied);
}

void IAPManager::OnDestroy() {
    if (TovakSDK::DB)
        TovakSDK::DB->OnCommitted.Disconnect(this);
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void IAPManager::ManualInit() {
    InitializeIAP();
    SetInternalState();
    m_IAPUI->Initialize(this);
}

void IAPManager::InitializeIAP() {
    std::vector<Platform::ProductDefinition> definitions;
    for (const IAPProduct product : EnumValues<IAPProduct>()) {
        const InfoAttribute info = EnumInfoExtensions::GetInfo(product);
        const ProductCatalogue::Listing& listing = m_Catalogue->Of(product);
        const std::string title = TovakSDK::Localization->GetText(listing.TitleKey);
        definitions.push_back({info.ID, info.IsConsumable, title, listing.USDCents});
    }
    Store().Initialize(std::move(definitions), Callback<const Platform::Result<>&>(this, &IAPManager::OnStoreAnswered));
}

void IAPManager::OnStoreAnswered(const Platform::Result<>& ready) {
    if (ready)
        OnInitialized();
    else
        Log::Error("IAP Initialization Failed: {}", ready.Error);
}

void IAPManager::OnInitialized() {
    for (const StoreProduct& entry : Store().Products())
        if (entry.IsAvailable)
            m_Products.Set(entry.Id, entry);
    m_IAPUI->SetLocalizedProduct(m_Products);
    m_IsInitialized = true;
    RecordConfirmedTransactions();
    SetInternalState();
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::Initialized);
    m_IAPUI->PostIAPInit();
    m_StarterBundle->PostIAPInit();
    if (m_VaultIAPHandler)
        m_VaultIAPHandler->PostIAPInit();
    DeliverPendingOnce();
}

// The save records a purchase's transaction with its pay, in the same commit, and counts it there, so that a record
// whose ids are all there (as many as it counted) tells exactly which purchases its copy of the town holds: a purchase
// that the store's history holds as confirmed and such a record lacks was paid into a later copy that is gone (a
// backup taken whole over damaged progress, an older save put back), and it is paid again when the store delivers.
// A record that lost ids, or no record at all, may still hold the pay of any of them: those are recorded as paid, so
// that the loss of the save's ids and of the store's file in one start never pays a purchase twice.
void IAPManager::RecordConfirmedTransactions() {
    const bool areIdsWhole = TovakSDK::DB->HasKey(DB_KEY) &&
                             std::cmp_greater_equal(m_Payload.TransactionIDs.Count(), m_Payload.TotalPurchaseCount);
    m_Owed.clear();
    int recorded = 0;
    for (const StoreProduct& entry : Store().ConfirmedPurchases()) {
        if (m_Payload.TransactionIDs.Contains(entry.TransactionId))
            continue;
        if (areIdsWhole && EnumInfoExtensions::TryParseID<IAPProduct>(entry.Id)) {
            m_Owed.push_back(entry);
            continue;
        }
        m_Payload.TransactionIDs.Add(entry.TransactionId);
        ++recorded;
    }
    if (!m_Owed.empty())
        Log::Warning("[IAP] The save lacks {} of the purchases that the store had confirmed, and their pay; they are "
                     "paid again",
                     m_Owed.size());
    if (recorded == 0)
        return;
    Log::Warning(
        "[IAP] The save did not hold {} of the purchases that the store had confirmed; they are recorded as paid",
        recorded);
    Save();
    TovakSDK::DB->CommitDB();
}

// Once a run, when the store is ready and the town has loaded, so that every seller has said how it pays and the
// town that a pay reads is there.
void IAPManager::DeliverPendingOnce() {
    if (!m_IsInitialized || !m_IsSceneLoaded || m_HasDelivered)
        return;
    m_HasDelivered = true;
    DeliverPending();
    // The day's top-up of tickets, held back until a purchase that pays tickets of its own was paid.
    SetInternalState();
}

bool IAPManager::IsAwaitingDelivery(IAPProduct product) const {
    if (m_HasDelivered)
        return false;
    const std::string id = GetID(product);
    const auto isUnpaid = [&](const StoreProduct& entry) {
        return entry.Id == id && !m_Payload.TransactionIDs.Contains(entry.TransactionId);
    };
    return std::ranges::any_of(Store().PendingPurchases(), isUnpaid) || std::ranges::any_of(m_Owed, isUnpaid);
}

// A purchase of an earlier run whose grant never reached the save, because the game ended first: the seller who asked
// for it is gone, so the seller's redelivery pays it, or the catalogue's grant when the seller pays nothing in kind.
void IAPManager::DeliverPending() {
    for (const StoreProduct& entry : Store().PendingPurchases())
        Deliver(entry, false);
    // One that the store also held as pending is paid by now. The rest were reported when they were bought.
    for (const StoreProduct& owed : std::exchange(m_Owed, {}))
        if (const StoreProduct* listed = Store().Find(owed.Id);
            listed && !m_Payload.TransactionIDs.Contains(owed.TransactionId)) {
            StoreProduct entry = *listed;
            entry.TransactionId = owed.TransactionId;
            Deliver(entry, true);
        }
}

void IAPManager::Deliver(const StoreProduct& entry, bool isReported) {
    const std::optional<IAPProduct> product = EnumInfoExtensions::TryParseID<IAPProduct>(entry.Id);
    if (!product)
        return;
    const std::optional<Action> pay = RedeliveryOf(*product);
    if (!pay)
        return Log::Info("[IAP] The purchase {} of {} waits for its seller", entry.TransactionId, entry.Id);
    Log::Info("[IAP] Delivering the purchase {} of {} again", entry.TransactionId, entry.Id);
    Grant(entry, *pay, true, isReported);
}

std::optional<Action> IAPManager::RedeliveryOf(IAPProduct product) {
    if (const Action* pay = m_Redeliveries.Find(product); pay && *pay)
        return *pay;
    if (m_Catalogue->Of(product).PaidBySeller)
        return std::nullopt;
    return Action(this, [this, product] { PayFromCatalogue(product); });
}

void IAPManager::SetRedelivery(IAPProduct product, Action pay) {
    m_Redeliveries.Set(product, std::move(pay));
}

void IAPManager::PayFromCatalogue(IAPProduct product) const {
    for (const Bindings::Currency currency : EnumValues<Bindings::Currency>())
        if (const double amount = m_Catalogue->GrantOf(product, currency); amount > 0)
            TovakSDK::Currency->IncrementCurrencyCountBy(currency, amount);
}

void IAPManager::BuyProduct(IAPProduct product, Action onPurchaseDone, Action onPurchaseFailed) {
    if (!m_IsInitialized) {
        Log::Warning("BuyProduct failed. IAP not initialized.");
        return InvokePurchaseFailed(onPurchaseFailed);
    }
    const std::string id = GetID(product);
    if (const StoreProduct* entry = Store().Find(id); !entry || !entry->IsAvailable) {
        Log::Error("Product not found or not available: {}", id);
        return InvokePurchaseFailed(onPurchaseFailed);
    }

    // The actions travel with their request, so that they can neither pay for another nor be displaced by one.
    const auto conclude = [this, id, onPurchaseDone = std::move(onPurchaseDone),
                           onPurchaseFailed =
                               std::move(onPurchaseFailed)](const Platform::Result<StoreProduct>& result) {
        if (result)
            ProcessPurchase(*result.Value, onPurchaseDone);
        else
            OnPurchaseFailed(id, result.Error, onPurchaseFailed);
    };
    Store().Purchase(id, Callback<const Platform::Result<StoreProduct>&>(this, conclude));
}

void IAPManager::RestorePurchases() {
    Log::Info("RestorePurchases is not supported on this platform.");
}

void IAPManager::ProcessPurchase(const StoreProduct& entry, const Action& onPurchaseDone) {
    Grant(entry, onPurchaseDone, false);
}

// A purchase that an earlier run made sets the flags as a start with it owned does, not as a purchase in this run.
void IAPManager::Grant(const StoreProduct& entry, const Action& onPurchaseDone, bool isDeliveredAgain,
                       bool isReported) {
    const std::optional<IAPProduct> product = EnumInfoExtensions::TryParseID<IAPProduct>(entry.Id);
    if (!product)
        return;
    const bool hasTransaction = !entry.TransactionId.empty();
    if (hasTransaction && m_Payload.TransactionIDs.Contains(entry.TransactionId)) {
        // Paid in this run, but no commit has held since: the store keeps it until one does.
        if (m_Unconfirmed.Contains(entry.TransactionId))
            return Log::Info("[IAP] The purchase {} waits for a commit", entry.TransactionId);
        Log::Info("[IAP] The purchase {} was granted before", entry.TransactionId);
        return Store().Confirm(entry.TransactionId);
    }
    // The record of the purchase is in the save before the seller pays, so that a commit of the seller's own, which
    // holds the pay, holds it too: a save whose next commit fails must not read as unpaid at the next start.
    m_Payload.PurchasedProducts.Add(*product);
    const bool isNewTransaction = hasTransaction && m_Payload.TransactionIDs.Add(entry.TransactionId);
    if (isNewTransaction)
        CountTransaction(*product);
    Save();
    onPurchaseDone();
    if (isDeliveredAgain)
        SetInternalState();
    else
        HandlePurchase(*product);
    m_Products.Set(entry.Id, entry);
    Save();
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::ProductPurchased, IAPProductPurchasedEventData(*product));
    if (isNewTransaction && !isReported)
        ReportTransaction(*product, entry);
    // Paid for with money: what the seller granted must outlive the app being killed a moment later. Until a commit
    // has held, this one or a later one of the same run, the store keeps the purchase and delivers it again at the
    // next start.
    if (hasTransaction)
        m_Unconfirmed.Add(entry.TransactionId);
    if (!TovakSDK::DB->CommitDB() && hasTransaction)
        Log::Warning("[IAP] The purchase {} is paid but not yet saved; the store keeps it until a commit holds",
                     entry.TransactionId);
}

// The records of every purchase paid so far in this run are in the file now.
void IAPManager::ConfirmCommitted() {
    for (const std::string& transaction : std::exchange(m_Unconfirmed, {}))
        Store().Confirm(transaction);
}

void IAPManager::CountTransaction(IAPProduct product) {
    // Adding in cents keeps the total exact.
    const double centsSoFar = RoundToEven(m_Payload.TotalPurchaseValue * k_CentsInADollar);
    m_Payload.TotalPurchaseValue = (centsSoFar + m_Catalogue->USDCentsOf(product)) / k_CentsInADollar;
    ++m_Payload.TotalPurchaseCount;
}

void IAPManager::ReportTransaction(IAPProduct product, const StoreProduct& entry) {
    TovakSDK::MMP->LogPurchase(entry, false);
    TovakSDK::Stats->PublishIAPPurchase(entry.CurrencyCode, entry.PriceCents, entry.Id);
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::ProductPurchasedUnique, IAPProductPurchasedEventData(product));
}

bool IAPManager::IsPurchased(IAPProduct product) const {
    return IsGivenByOverride(product) || IsIncludedInAnother(product) ||
           m_Payload.PurchasedProducts.Contains(product) || IsPurchasedFromStore(GetID(product));
}

bool IAPManager::IsIncludedInAnother(IAPProduct product) const {
    if (product == PERMANENT_PROFIT_BOOST_OFFER_2)
        return IS_ROYAL_NO_ADS_ACQUIRED || IS_PERMANENT_PROFIT_BOOST_ACQUIRED;
    return IS_ROYAL_NO_ADS_ACQUIRED && (product == PERMANENT_PROFIT_BOOST || product == PERMANENT_SPEED_BOOST);
}

bool IAPManager::IsPurchasedFromStore(std::string_view storeId) const {
    const StoreProduct* entry = m_Products.Find(storeId);
    return entry && !entry->IsConsumable && entry->IsOwned;
}

void IAPManager::SetInternalState() {
    for (const IAPProduct product :
         {PERMANENT_PROFIT_BOOST, PERMANENT_PROFIT_BOOST_OFFER_2, OFFLINE_BOOST_1, PERMANENT_SPEED_BOOST,
          STARTUP_BUNDLE_OFFER_2, STARTUP_BUNDLE_OFFER_1, NO_ADS_ROYAL, TIME_TRAVELLER})
        if (IsPurchased(product))
            HandlePurchase(product);

    for (const IAPProduct product :
         {VAULT_FASTLANE_OFFER_1, VAULT_FASTLANE_OFFER_2, VAULT_FASTLANE_OFFER_3, VAULT_FASTLANE_BUNDLE_ALL})
        IS_VAULT_FASTLANE_ACQUIRED |= IsPurchased(product);

    // This one counts as the starter bundle only in the run in which it was bought. A purchase of it that the store
    // is to deliver again pays its own tickets first, as a purchase in the run would, and the day's top-up follows.
    if (IsPurchased(NO_ADS_LITE)) {
        IS_NO_ADS_ACQUIRED = true;
        if (!IsAwaitingDelivery(NO_ADS_LITE))
            HandleFreeSkipItsEveryDay();
    }
}

void IAPManager::HandlePurchase(IAPProduct product) {
    switch (product) {
    case OFFLINE_BOOST_1: IS_OFFLINE_BOOST_ACQUIRED = true; break;
    case PERMANENT_PROFIT_BOOST:
    case PERMANENT_PROFIT_BOOST_OFFER_2: IS_PERMANENT_PROFIT_BOOST_ACQUIRED = true; break;
    case PERMANENT_SPEED_BOOST: IS_PERMANENT_SPEED_BOOST_ACQUIRED = true; break;
    case NO_ADS_LITE:
    case STARTUP_BUNDLE_OFFER_2: IS_NO_ADS_ACQUIRED = IS_STARTER_BUNDLE_ACQUIRED = true; break;
    case STARTUP_BUNDLE_OFFER_1: IS_STARTER_BUNDLE_ACQUIRED = true; break;
    case NO_ADS_ROYAL:
        IS_ROYAL_NO_ADS_ACQUIRED = IS_NO_ADS_ACQUIRED = true;
        IS_PERMANENT_PROFIT_BOOST_ACQUIRED = IS_PERMANENT_SPEED_BOOST_ACQUIRED = true;
        break;
    case TIME_TRAVELLER: IS_TIME_TRAVELLER_ACQUIRED = true; break;
    default: break;
    }
}

void IAPManager::HandleFreeSkipItsEveryDay() {
    const DateTime now = DateTime::Now();
    const std::string refillDay = now.AddHours(-k_RefillHour).ToText("yyyy-MM-dd");
    const std::string& lastDay = m_Payload.LastSkipItRefillDate;
    if (!lastDay.empty() && (lastDay == refillDay || now.Hour() < k_RefillHour))
        return;
    if (TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SkipIt) < k_DailySkipIts)
        TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SkipIt, k_DailySkipIts);
    m_Payload.LastSkipItRefillDate = refillDay;
    Save();
}

const StoreProduct* IAPManager::GetProductDetailFor(IAPProduct product) const {
    return m_Products.Find(GetID(product));
}

std::string IAPManager::GetDisplayPrice(IAPProduct product) const {
    return m_Products.GetOr(GetID(product)).PriceText;
}

void IAPManager::ShowPriceAndDouble(IAPProduct product, Label& price, Label& struck) const {
    if (const StoreProduct* entry = GetProductDetailFor(product)) {
        price.SetText(entry->PriceText);
        struck.SetText(DoublePriceText(*entry));
    }
}

double IAPManager::GetProductUSDPrice(IAPProduct product) const {
    return m_Catalogue->USDCentsOf(product) / k_CentsInADollar;
}

void IAPManager::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

} // namespace Tovak
