#pragma once

#include "platform/DurableFile.h"
#include "platform/services/StoreReview.h"
#include "platform/services/StoreService.h"
#include "platform/services/local/StandIn.h"

namespace Platform {

// Sells at the list price and charges nothing; "store.json" remembers what the player owns. It draws nothing itself:
// a view in the game polls Sheet.
class LocalStore final : public StoreService, public StandIn {
public:
    explicit LocalStore(const StandInContext& context);

    // The product that the player is being asked to buy, or null.
    const StoreProduct* Sheet() const { return m_Offer ? &m_Products.at(m_Offer->Index) : nullptr; }

    // The player's choices. The first closes the sheet; without a sheet they do nothing.
    void Buy();
    void Cancel() { Close({.Error = "UserCancelled"}); }

    void Initialize(std::vector<ProductDefinition> catalogue, Reply<> ready) override;
    const std::vector<StoreProduct>& Products() const override { return m_Products; }
    void Purchase(const std::string& id, Reply<StoreProduct> done) override;

private:
    struct Offer {
        std::size_t Index;
        Reply<StoreProduct> Done;
    };

    std::string_view ReasonToRefuse(const StoreProduct* product) const;
    void Close(const Result<StoreProduct>& result);
    void Conclude(const std::string& id, const Reply<StoreProduct>& done, const Result<StoreProduct>& result) const;

    DurableFile m_File;
    std::vector<StoreProduct> m_Products;
    std::optional<Offer> m_Offer;
};

// Shows no prompt.
class LocalReview final : public StoreReview, public StandIn {
public:
    explicit LocalReview(const StandInContext& context) : StandIn(context, "review") {}

    void RequestFlow(Reply<ReviewInfo> done) override { Serve({"request"}, std::move(done)); }
    void LaunchFlow(const ReviewInfo&, Reply<> done) override { Serve({"launch"}, std::move(done)); }
};

} // namespace Platform
