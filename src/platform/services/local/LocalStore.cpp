#include "platform/services/local/LocalStore.h"

#include "platform/Dispatcher.h"
#include "platform/SoundFields.h"
#include "platform/services/local/Journal.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {

namespace {

// The file maps the id of each owned product to the transaction that bought it, lists under the first key the
// purchases that wait for the game's confirmation, and under the second the transactions that it confirmed.
constexpr std::string_view k_Pending = "pending";
constexpr std::string_view k_Confirmed = "confirmed";

StoreProduct Listed(const ProductDefinition& definition, const Value& state) {
    const int cents = definition.ListPriceCents;
    return {.Id = definition.Id,
            .IsConsumable = definition.IsConsumable,
            .IsAvailable = true,
            .Title = definition.Title,
            .PriceText = fmt::format("${}.{:02}", cents / 100, cents % 100),
            .CurrencyCode = "USD",
            .PriceCents = cents,
            .IsOwned = !definition.IsConsumable && state.Find(definition.Id)};
}

constexpr std::string_view k_IdsIssued = "idsIssued";

bool IsPendingList(const Value& pending) {
    return pending.IsList() && std::ranges::all_of(pending.Items(), [](const Value& entry) {
               const Value* product = entry.IsMap() ? entry.Find("product") : nullptr;
               const Value* transaction = entry.IsMap() ? entry.Find("transaction") : nullptr;
               return product && product->IsText() && transaction && transaction->IsText();
           });
}

// Both are written at the first purchase and at every one after. A file without them, as `{}`, is damaged, and the
// store's state is taken from the newest backup that holds it.
const ExpectedField k_AlwaysWritten[] = {
    {k_IdsIssued, "a count", IsCount},
    {k_Pending, "a list of purchases, each with its product and transaction", IsPendingList},
};

// The entries under k_Pending; a file of an older kind, or a damaged one, has none.
std::vector<Value> ReadPendingEntries(const Value& state) {
    const Value* pending = state.Find(k_Pending);
    if (!pending || !pending->IsList())
        return {};
    std::vector<Value> entries = pending->Items();
    std::erase_if(entries, [](const Value& entry) { return !entry.IsMap(); });
    return entries;
}

// Once for each transaction; a product that an entry of an earlier version did not name is taken from a later one.
void AddConfirmed(std::vector<StoreProduct>& confirmed, const std::string& product, const std::string& transaction) {
    const auto known = std::ranges::find(confirmed, transaction, &StoreProduct::TransactionId);
    if (known == confirmed.end())
        confirmed.push_back({.Id = product, .TransactionId = transaction});
    else if (known->Id.empty())
        known->Id = product;
}

// The purchases under k_Confirmed, each as its product and transaction; an earlier version kept the transaction alone,
// and anything else there is left out.
void ReadConfirmed(const Value& state, std::vector<StoreProduct>& confirmed) {
    const Value* list = state.Find(k_Confirmed);
    if (!list || !list->IsList())
        return;
    for (const Value& entry : list->Items()) {
        const Value* transaction = entry.IsMap() ? entry.Find("transaction") : &entry;
        const Value* product = entry.IsMap() ? entry.Find("product") : nullptr;
        if (!transaction || !transaction->IsText())
            continue;
        AddConfirmed(confirmed, product && product->IsText() ? product->AsText() : "", transaction->AsText());
    }
}

Value WriteConfirmed(const std::vector<StoreProduct>& confirmed) {
    Value list = Value::List();
    for (const StoreProduct& entry : confirmed)
        list.Append(entry.Id.empty() ? Value(entry.TransactionId)
                                     : Value::Map({{"product", entry.Id}, {"transaction", entry.TransactionId}}));
    return list;
}

} // namespace

LocalStore::LocalStore(const StandInContext& context)
    : StandIn(context, "store"), m_File(context.DataFolder / "store.json", {std::string(k_IdsIssued)}) {}

void LocalStore::Initialize(std::vector<ProductDefinition> catalogue, Reply<> ready) {
    const Request request{
        .Call = "initialize", .Arguments = {{"products", catalogue.size()}}, .ScriptedError = "PurchasingUnavailable"};
    Serve(request, std::move(ready), [this, catalogue = std::move(catalogue)] {
        Cancel();
        std::string text;
        std::vector<Value> older;
        Value state = m_File.Load(&text, &older);
        if (MendFields(m_File, state, text, k_AlwaysWritten))
            m_File.Store(state);
        m_Products.clear();
        for (const ProductDefinition& definition : catalogue)
            m_Products.push_back(Listed(definition, state));
        m_Pending = ReadPending(state);
        m_Confirmed = ReadHistory(state, older);
        return std::monostate();
    });
}

void LocalStore::Purchase(const std::string& id, Reply<StoreProduct> done) {
    const Request request{.Call = "purchase", .Arguments = {{"product", id}}, .Seconds = 0, .IsCancellable = true};
    Answer(request, [this, id, done = std::move(done)](Outcome outcome) {
        const StoreProduct* product = Find(id);
        const std::string_view refusal = outcome == Outcome::Fail ? "PaymentDeclined" : ReasonToRefuse(product);
        if (!refusal.empty())
            return Conclude(id, done, {.Error = std::string(refusal)});
        m_Offer = {static_cast<std::size_t>(product - m_Products.data()), done};
        if (outcome == Outcome::Cancel)
            Cancel();
    });
}

std::string_view LocalStore::ReasonToRefuse(const StoreProduct* product) const {
    if (!product)
        return "ProductUnavailable";
    if (product->IsOwned)
        return "AlreadyOwned";
    return m_Offer ? "ExistingPurchasePending" : "";
}

void LocalStore::Buy() {
    if (!m_Offer)
        return;
    StoreProduct bought = *Sheet();
    Value state = m_File.Load();
    bought.TransactionId = NewId(state);
    bought.IsOwned = !bought.IsConsumable;
    if (bought.IsOwned)
        state.Set(bought.Id, bought.TransactionId);
    Value pending = Value::List(ReadPendingEntries(state));
    pending.Items().push_back(Value::Map({{"product", bought.Id}, {"transaction", bought.TransactionId}}));
    state.Set(k_Pending, std::move(pending));
    if (!m_File.Store(state))
        return Close({.Error = "PurchasingUnavailable"});
    m_Products.at(m_Offer->Index) = bought;
    Close({bought});
}

void LocalStore::Confirm(const std::string& transactionId) {
    Value state = m_File.Load();
    std::vector<Value> pending = ReadPendingEntries(state);
    std::string product;
    const std::size_t erased = std::erase_if(pending, [&](const Value& entry) {
        const Value* transaction = entry.Find("transaction");
        if (!transaction || !transaction->IsText() || transaction->AsText() != transactionId)
            return false;
        if (const Value* id = entry.Find("product"); id && id->IsText())
            product = id->AsText();
        return true;
    });
    std::erase_if(m_Pending, [&](const StoreProduct& entry) { return entry.TransactionId == transactionId; });
    if (erased == 0)
        return;
    ReadConfirmed(state, m_Confirmed);
    AddConfirmed(m_Confirmed, product, transactionId);
    state.Set(k_Pending, Value::List(std::move(pending)));
    state.Set(k_Confirmed, WriteConfirmed(m_Confirmed));
    Note("confirmed", {{"product", product}, {"transaction", transactionId}});
    m_File.Store(state);
}

// The store's file, the older copies of it and the journal each keep the confirmed purchases, so that the loss of
// one of them, or a file that falls back to a copy from before it was told, forgets none.
std::vector<StoreProduct> LocalStore::ReadHistory(const Value& state, const std::vector<Value>& older) const {
    std::vector<StoreProduct> confirmed;
    ReadConfirmed(state, confirmed);
    for (const Value& copy : older)
        ReadConfirmed(copy, confirmed);
    for (const Value& line : Context().Journal.ReadHistory(Name(), "confirmed")) {
        const Value* transaction = line.Find("transaction");
        const Value* product = line.Find("product");
        if (transaction && transaction->IsText())
            AddConfirmed(confirmed, product && product->IsText() ? product->AsText() : "", transaction->AsText());
    }
    return confirmed;
}

std::vector<StoreProduct> LocalStore::ReadPending(const Value& state) const {
    std::vector<StoreProduct> pending;
    for (const Value& entry : ReadPendingEntries(state)) {
        const Value* id = entry.Find("product");
        const Value* transaction = entry.Find("transaction");
        const StoreProduct* product = id && id->IsText() ? Find(id->AsText()) : nullptr;
        if (!product || !transaction || !transaction->IsText())
            continue;
        pending.push_back(*product);
        pending.back().TransactionId = transaction->AsText();
    }
    return pending;
}

void LocalStore::Close(const Result<StoreProduct>& result) {
    if (!m_Offer)
        return;
    Conclude(Sheet()->Id, m_Offer->Done, result);
    m_Offer.reset();
}

void LocalStore::Conclude(const std::string& id, const Reply<StoreProduct>& done, const Result<StoreProduct>& result) {
    if (result.Value)
        Note("purchased", {{"product", id}, {"transaction", result.Value->TransactionId}});
    else
        Note("purchase-failed", {{"product", id}, {"reason", result.Error}});
    m_Refusal.reset();
    if (!result.Value && result.Error != "UserCancelled")
        m_Refusal = result.Error;
    Context().Dispatcher.Post([done, result] { Call(done, result); });
}

void LocalReview::RequestFlow(Reply<ReviewInfo> done) {
    Serve({"request"}, std::move(done), [this] { return ReviewInfo{fmt::format("local-review-{}", ++m_Requests)}; });
}

void LocalReview::LaunchFlow(const ReviewInfo& info, Reply<> done) {
    const Request request{.Call = "launch", .Seconds = 0, .IsCancellable = true};
    Answer(request, [this, hasInfo = !info.Token.empty(), done = std::move(done)](Outcome outcome) {
        if (outcome == Outcome::Fail || !hasInfo) {
            Note("launch-failed");
            return Context().Dispatcher.Post([done] { Call(done, Result<>{.Error = "the review flow cannot start"}); });
        }
        // A second prompt takes the place of one that is still up, as on a phone.
        Close("replaced", {});
        m_Prompt = done;
        if (outcome == Outcome::Cancel)
            NotNow();
    });
}

void LocalReview::Rate(int stars) {
    Close("rated", {{"stars", std::clamp(stars, 1, k_MostStars)}});
}

void LocalReview::NotNow() {
    Close("dismissed", {});
}

void LocalReview::Close(std::string_view call, Details details) {
    if (!m_Prompt)
        return;
    Note(call, std::move(details));
    Reply<> done = std::move(*m_Prompt);
    m_Prompt.reset();
    Context().Dispatcher.Post([done = std::move(done)] { Call(done, Result<>{std::monostate()}); });
}

} // namespace Platform
