/*
 * Checks how a station of the business template counts its customers and treats their documents. A
 * minimal zone with one counter stands in for a real shop: building the zone builds the counter,
 * and documents are then assigned to the counter and ended by hand. The counter runs each callback
 * before returning, so no game time has to pass.
 */
#include "game/town/business/BusinessStation.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;

// A counter that serves at once, as the business executor expects of its stations.
class Counter : public IBusinessStation {
public:
    using IBusinessStation::AssignService;
    using IBusinessStation::EndService;

    // The overrides with a callback would hide the base's versions without one, so the using
    // declarations above are what lets this call reach the base.
    void AssignService(std::shared_ptr<IServiceDocument> document, Action onReady) override {
        AssignService(document);
        onReady();
    }
    void BeginService(std::shared_ptr<IServiceDocument> /*document*/, Action onCompleted) override { onCompleted(); }
    void EndService(std::shared_ptr<IServiceDocument> document, Action onCompleted) override {
        EndService(document);
        onCompleted();
    }
};

class Shop : public IBusinessZone {
public:
    Ref<Counter> Till;

    std::vector<Ref<IStation>> Stations() const override { return {Till}; }

protected:
    // Till must be set before the zone is built, since it is used here unchecked.
    void OnBuild() override { Till->Build(this); }
    void OnInitialize() override {}
};

class BusinessTemplate : public TestWorld {};

TEST_F(BusinessTemplate, AStationCountsTheCustomersItIsServingAndCarriesTheirDocuments) {
    const Ref<Shop> shop = GameObject::Create("Shop")->AddComponent<Shop>();
    shop->Till = GameObject::Create("Till", shop->Object())->AddComponent<Counter>();
    shop->Build();
    EXPECT_EQ(shop->Till->AssociatedZone, shop.As<IStationZone>());
    EXPECT_EQ(shop->Till->Occupancy(), Occupancy::Free);

    auto first = std::make_shared<BusinessServiceDocument>();
    first->Station = shop->Till;
    first->ActualServiceType = IBServiceType::Service1;
    auto second = std::make_shared<BusinessServiceDocument>();
    int ready = 0;
    shop->Till->AssignService(first, {shop, [&] { ++ready; }});
    shop->Till->AssignService(second, {shop, [&] { ++ready; }});
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(shop->Till->ActiveCustomerCount, 2);

    shop->Till->EndService(first, {});
    EXPECT_EQ(shop->Till->ActiveCustomerCount, 1);
    // Station and service type were filled in by hand above, so these lines check that assigning
    // and ending leave them alone.
    EXPECT_EQ(first->Station, shop->Till.As<IStation>());
    EXPECT_EQ(first->ActualServiceType, IBServiceType::Service1);
    EXPECT_EQ(second->CurrentServiceType, IBServiceType::NONE);
    EXPECT_FALSE(second->IsExiting);
}

} // namespace
} // namespace Testing
