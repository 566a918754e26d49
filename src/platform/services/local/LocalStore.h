#pragma once

#include "platform/DurableFile.h"
#include "platform/services/StoreReview.h"
#include "platform/services/StoreService.h"
#include "platform/services/local/StandIn.h"

namespace Platform {

// Sells at the list price and charges nothing; "store.json" remembers what the player owns, which purchases the game
// has not yet confirmed and which it has. It draws nothing itself: a view in the game polls Sheet.
class LocalStore final : public StoreService, public StandIn {
public:
    explicit LocalStore(const StandInContext& context);

    // The product that the player is being asked to buy, or null.
    const StoreProduct* Sheet() const { return m_Offer ? &m_Products.at(m_Offer->Index) : nullptr; }

    // The player's choices. The first closes the sheet; without a sheet they do nothing.
    void Buy();
    void Cancel() { Close({.Error = "UserCancelled"}); }

    // Why the last purchase failed, as the store tells the player until they dismiss it; null when it has nothing to
    // tell. A purchase that the player cancelled needs no word.
    const std::string* Refusal() const { return m_Refusal ? &*m_Refusal : nullptr; }
    void DismissRefusal() { m_Refusal.reset(); }

    void Initialize(std::vector<ProductDefinition> catalogue, Reply<> ready) override;
    const std::vector<StoreProduct>& Products() const override { return m_Products; }
    void Purchase(const std::string& id, Reply<StoreProduct> done) override;
    std::vector<StoreProduct> PendingPurchases() const override { return m_Pending; }
    void Confirm(const std::string& transactionId) override;
    std::vector<StoreProduct> ConfirmedPurchases() const override { return m_Confirmed; }

private:
    struct Offer {
        std::size_t Index;
        Reply<StoreProduct> Done;
    };

    std::string_view ReasonToRefuse(const StoreProduct* product) const;
    void Close(const Result<StoreProduct>& result);
    void Conclude(const std::string& id, const Reply<StoreProduct>& done, const Result<StoreProduct>& result);

    std::vector<StoreProduct> ReadPending(const Value& state) const;
    std::vector<StoreProduct> ReadHistory(const Value& state, const std::vector<Value>& older) const;

    DurableFile m_File;
    std::vector<StoreProduct> m_Products;
    std::vector<StoreProduct> m_Pending;
    std::vector<StoreProduct> m_Confirmed;
    std::optional<Offer> m_Offer;
    std::optional<std::string> m_Refusal;
};

// Asks the player for stars on a prompt of its own, and tells the game nothing of the answer. It draws nothing
// itself: a view in the game polls IsPrompting.
class LocalReview final : public StoreReview, public StandIn {
public:
    static constexpr int k_MostStars = 5;

    explicit LocalReview(const StandInContext& context) : StandIn(context, "review") {}

    bool IsPrompting() const { return m_Prompt.has_value(); }

    // The player's choices. The first closes the prompt; without a prompt they do nothing.
    void Rate(int stars);
    void NotNow();

    void RequestFlow(Reply<ReviewInfo> done) override;
    void LaunchFlow(const ReviewInfo& info, Reply<> done) override;

private:
    void Close(std::string_view call, Details details);

    std::optional<Reply<>> m_Prompt;
    int m_Requests = 0;
};

} // namespace Platform
