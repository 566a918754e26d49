/*
 * Decides what appears in a goods zone while its produce grows, and when. A table ties each kind
 * of produce to its state: MakeGrowStates builds the states from it, and GrowStateOf finds the
 * type to switch to. Crops fill the field on entry and are finished on exit, ore fills it on exit,
 * swimmers are set along the collector's path on entry, and oranges are left to the tree. Fields
 * and swimmers both get their items through SpawnProduce, which makes them touchable for the
 * collector.
 */
#include "game/production/goods_zones/GoodsZoneGrowStates.h"

#include "engine/spline/Spline.h"
#include "game/production/goods_zones/GoodsZoneOrangeTree.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/FixedPositionStockSystem.h"
#include "game/production/items/GoodsItems.h"
#include "game/production/items/ResourceItems.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

namespace {

// Places are percents of the collector's way, and heights are the world's.
constexpr float k_FishStretch = 0.98f;
constexpr float k_FishHeight = -12;
constexpr float k_FirstShrimp = 0.3f;
constexpr float k_ShrimpStretch = 0.65f;
constexpr float k_ShrimpLimit = 0.9f;
constexpr float k_ShrimpHeight = 2;

// Type can be a reference because type_info objects last as long as the program. Make is a plain
// function pointer, so no state exists until it is called.
struct GrowState {
    Item::Type Produce;
    const std::type_info& Type;
    std::unique_ptr<IState> (*Make)();
};

template <class State>
constexpr GrowState Grows(Item::Type produce) {
    return {produce, typeid(State), []() -> std::unique_ptr<IState> { return std::make_unique<State>(); }};
}

constexpr GrowState k_GrowStates[] = {
    Grows<GoodsZoneGrowWheat>(Item::Type::Wheat),
    Grows<GoodsZoneGrowFish>(Item::Type::Fish),
    Grows<GoodsZoneGrowCoal>(Item::Type::Coal),
    Grows<GoodsZoneGrowIron>(Item::Type::Iron),
    Grows<GoodsZoneGrowWatermelon>(Item::Type::Watermelon),
    Grows<GoodsZoneGrowCotton>(Item::Type::Cotton),
    Grows<GoodsZoneGrowOrangeState>(Item::Type::Orange),
    Grows<GoodsZoneGrowOatsState>(Item::Type::Oats),
    Grows<GoodsZoneGrowStrawberryState>(Item::Type::Strawberry),
    Grows<GoodsZoneGrowCarScrap>(Item::Type::CarScrapProduced),
    Grows<GoodsZoneGrowOil>(Item::Type::OilProduced),
    Grows<GoodsZoneGrowWoodState>(Item::Type::WoodProduced),
    Grows<GoodsZoneGrowComputer>(Item::Type::ComputerProduced),
    Grows<GoodsZoneGrowWeed>(Item::Type::WeedCrop),
    Grows<GoodsZoneGrowShrimp>(Item::Type::Shrimp),
    Grows<GoodsZoneGrowCellphone>(Item::Type::CellphoneProduced),
    Grows<GoodsZoneGrowTree>(Item::Type::TreeProduced),
};

// A pooled item may have been taken off the collectors' layer by its last harvest.
Ref<Item> SpawnProduce(GoodsZoneV2& zone, Vec3 position) {
    const Ref<Item> item = zone.StateDoc.LevelPool->Spawn(zone.ItemToGrow(), position);
    item->Object().SetLayer(Bindings::LayerNumber(Bindings::Layers::Resource));
    return item;
}

// Gives what it has added.
template <class Produce>
std::vector<Ref<Produce>> FillField(GoodsZoneV2& zone) {
    // The loop ends when the stock reports full, so it relies on AddItemWithoutTween taking up a
    // place. Items that stood there before are not in the result, and a field already full gives
    // an empty one.
    FixedPositionStockSystem& field = *zone.GetResourceStockSystem();
    std::vector<Ref<Produce>> added;
    while (!field.IsStockFull()) {
        const Ref<Item> item = SpawnProduce(zone, field.Object().Position());
        field.AddItemWithoutTween(item);
        added.push_back(item.As<Produce>());
    }
    return added;
}

} // namespace

// Builds new states on each call, so the crops that one state remembers are not shared with
// another map.
StateMap MakeGrowStates() {
    StateMap states;
    for (const GrowState& state : k_GrowStates)
        states.push_back(state.Make());
    return states;
}

StateType GrowStateOf(Item::Type produce) {
    const GrowState* state = std::ranges::find(k_GrowStates, produce, &GrowState::Produce);
    // Produce without a row gives an empty StateType, which callers have to tell from a real
    // state.
    return state == std::end(k_GrowStates) ? StateType() : state->Type;
}

void GoodsZoneGrowCrop::OnEnter() {
    m_Crops = FillField<GrownItem>(Zone());
    for (const Ref<GrownItem>& crop : m_Crops) {
        // One scale serves the whole field: OnExit finishes the crops with the one read last, so
        // the crops of a field need to share their full size.
        m_OriginalScale = FullScaleOf(*crop);
        crop->Grow(m_OriginalScale, Zone().RemainingTime());
    }
}

void GoodsZoneGrowCrop::OnExit() {
    // The exchange leaves the list empty, so the state keeps no hold on crops once they are up for
    // harvest, and a second exit would finish nothing.
    for (const Ref<GrownItem>& crop : std::exchange(m_Crops, {}))
        crop->FinishGrowing(m_OriginalScale);
}

Vec3 GoodsZoneGrowOwnScaleCrop::FullScaleOf(const GrownItem& crop) const {
    return crop.DisplayHolderTM->LocalScale();
}

// Iron too goes by the milestones of the first goods line.
void GoodsZoneGrowOre::OnExit() {
    const IStationZone& firstLine = *TownTrainSystem::Current()->GetStationZoneFor(Tovak::ServiceType::Service_Goods_1);
    // Read once before the fill, so the whole batch gets the same value. Exactly two milestones
    // give 2; none, one or three give 3. Ore left from an earlier batch keeps its value.
    const int milestones = firstLine.ZoneUpgradeHandler->MilestonesAchievedFor(UpgradeProperty::Income);
    for (const Ref<MinedItem>& ore : FillField<MinedItem>(Zone())) {
        ore->Value = milestones == 2 ? 2 : 3;
        ore->MarkToBeCollected();
    }
}

// Nothing is placed yet: the coal itself comes from the inherited OnExit.
void GoodsZoneGrowCoal::OnEnter() {
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstMiningJobStarted);
}

// Shrimp are listed as well as fish: one that the collector stepped over would hold up the harvest for good.
void GoodsZoneGrowSwimmers::Release(float percent, float height) {
    GoodsZoneV2& zone = Zone();
    const SplineSample place = zone.CollectorSplinePath->Evaluate(percent);
    const Ref<Item> swimmer =
        SpawnProduce(zone, {place.Position.x, zone.SwimHeight.value_or(height), place.Position.z});
    swimmer->Object().SetRotation(place.Rotation());
    zone.SpawnedFishItems.push_back(swimmer);
}

void GoodsZoneGrowFish::OnEnter() {
    Zone().SpawnedFishItems.clear();
    const int count = Zone().MaxFishPerRun;
    // Ten fish stand at 0, 0.098, 0.196 and so on to 0.882, so the stretch's own end stays free. A
    // count of zero skips the loop and with it the division.
    for (int index = 0; index < count; ++index)
        Release(static_cast<float>(index) * k_FishStretch / static_cast<float>(count), k_FishHeight);
}

void GoodsZoneGrowShrimp::OnEnter() {
    Zone().SpawnedFishItems.clear();
    // The limit cuts the row, not a count. For 10 the step is 0.065 and ten shrimp fit, the last
    // at 0.885; for 20 it is 0.0325 and 19 fit.
    const float step = k_ShrimpStretch / static_cast<float>(Zone().MaxFishPerRun);
    for (float percent = k_FirstShrimp; percent < k_ShrimpLimit; percent += step)
        Release(percent, k_ShrimpHeight);
}

void GoodsZoneGrowOrangeState::OnEnter() {
    OrangeTree().GrowOranges(Zone().RemainingTime());
}

void GoodsZoneGrowOrangeState::OnExit() {
    // Leaving the state finishes the oranges even if their growing time was cut short.
    OrangeTree().MarkGrown();
}

} // namespace Tovak
