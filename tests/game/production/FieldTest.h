#pragma once

#include "game/cards/gacha/GachaManager.h"
#include "game/production/collectors/GoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/IStock.h"
#include "game/town/stations/IStation.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "support/GameTest.h"

namespace Testing {

using namespace Tovak;

// A goods line of its own, far from the first town and served by its managers, which pool every kind of produce for
// it. Its first growth takes 5 seconds and later ones 60, less 15 for each level.
class FieldTest : public TownTest {
protected:
    // The first three are content laid over the field's components, over its parts, and over its ZoneSO.
    struct Plan {
        Item::Type Produce = Item::Type::Wheat;
        std::string Components;
        std::string Overrides;
        std::string Economy;
        std::string Capacities = "[100]";
        IBAvailabilityState FirstStation = IBAvailabilityState::AVAILABLE;
    };

    void Build(const Plan& plan);
    void RestartAndBuild(const Plan& plan, double secondsAway = 0);

    template <class State>
    bool IsIn() const {
        return Field->CurrentState().Is<State>();
    }
    template <class State>
    [[nodiscard]] bool Reaches(double limitSeconds = 30) {
        return RunUntil([this] { return IsIn<State>(); }, limitSeconds);
    }

    // Skips the growth and holds the collect button until the collector sets off for home.
    [[nodiscard]] bool Harvest();

    int Stored() const { return Field->ResourceAvailableAtWarehouse(); }
    GoodsCollector& Collector() const { return *Field->GetGoodsCollector(); }
    static void RaiseCard(GachaCard card, int levels);
    // Levels the zone of the town's station with that id until it has reached that many Income milestones.
    static void ReachMilestones(std::string_view stationId, int milestones);

    Ref<GoodsTrainZone> Line;
    Ref<GoodsZoneV2> Field;

private:
    void PoolAllProduce();
};

} // namespace Testing
