/*
 * Carries a harvest from the ripe field to the warehouse and the collector back home. Each walking
 * state sets up a walk in OnEnter and names the method to run at its end; its OnUpdate then asks
 * the zone for one step a frame. The states reach the zone and its collector through
 * GoodsZoneState and read StateDoc to see whether work may go on. The loading states move goods
 * from the collector's stock to the warehouse's on a timer, and the reset walk ends by starting
 * the next growth.
 */
#include "game/production/goods_zones/GoodsZoneStates.h"

#include "engine/tween/Tween.h"
#include "game/production/collectors/OrangeGoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneOrangeTree.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/CounterStock.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/tutorials/framework/TutorialManagerV2.h"

namespace Tovak {

namespace {

// Percents of the collector's way.
constexpr float k_Home = 0;
constexpr float k_Tree = 0.13f;
// The load is carried on from here to k_Warehouse, so this must stay the smaller of the two: a
// forward walk to a point already passed ends with its first step.
constexpr float k_FieldEnd = 0.95f;
constexpr float k_Warehouse = 0.985f;

constexpr float k_TransferSeconds = 0.1f;
constexpr float k_TotalSteps = 10;
constexpr float k_ResizeSeconds = 0.5f;
constexpr double k_BillboardDelaySeconds = 0.05;

} // namespace

GoodsZoneV2& GoodsZoneState::Zone() const {
    return *SO<GoodsZoneV2>();
}

GoodsCollector& GoodsZoneState::Collector() const {
    return *Zone().GetGoodsCollector();
}

// Holds only for a zone whose collector is an OrangeGoodsCollector, as the result of the cast is
// used at once.
GoodsZoneOrangeTree& GoodsZoneState::OrangeTree() const {
    return *Zone().GetGoodsCollector().As<OrangeGoodsCollector>()->GetOrangeTree();
}

// With automation on, the harvest starts from within this state's entry, without a press. By hand
// the state stays until OnStationActionStart finds it.
void GoodsZoneAvailableForCollection::OnEnter() {
    if (Zone().StateDoc.IsAutoCollectEnabled)
        Zone().StartCollection();
    if (Zone().ItemToGrow() == Item::Type::Wheat)
        TovakSDK::Tutorial->PlayTutorial(Tutorial::GoodsZoneTutorial);
}

// Collecting

void GoodsZoneCollectionInProgress::OnEnter() {
    Collector().EnableCollection();
    // Reaching the end of the field does not change the state: OnReachEnd only has the collector
    // take in what is left, and the collector moves on by its count.
    Zone().SetupSplineMovement(k_FieldEnd, Collector().NormalSpeed, SplineDirection::Forward,
                               {this, &GoodsZoneCollectionInProgress::OnReachEnd});
    Zone().CheckCollectionCam(true);
}

// Letting go of the button pauses the walk without losing it. The target stays set up, so the next
// press goes on from the same spot.
void GoodsZoneCollectionInProgress::OnUpdate() {
    if (Zone().StateDoc.IsCollecting())
        Zone().MoveCollector();
    else
        Zone().TellCollectorToWait();
}

void GoodsZoneCollectionInProgress::OnReachEnd() {
    Zone().TellCollectorItReachedEnd();
    Collector().ForceCollectRemainingFish(Zone().SpawnedFishItems);
}

void GoodsZoneCollectionInProgress::OnExit() {
    Collector().DisableCollection();
}

void GoodsZoneOrangeCollectionInProgress::OnEnter() {
    Collector().EnableCollection();
    Zone().SetupSplineMovement(k_Tree, Collector().NormalSpeed, SplineDirection::Forward,
                               {this, &GoodsZoneOrangeCollectionInProgress::OnReachTree});
    // Set back on each entry, because a finished harvest leaves it at SHAKE_TREE and the collector
    // would then shake the tree from afar.
    m_CurrentState = CurrentState::MOVE_TO_TREE;
}

void GoodsZoneOrangeCollectionInProgress::OnUpdate() {
    if (!Zone().StateDoc.IsCollecting())
        OrangeTree().StopShaking();
    else if (m_CurrentState == CurrentState::MOVE_TO_TREE)
        Zone().MoveCollector();
    else
        OrangeTree().StartShaking();
}

// The dropping routine belongs to the tree and not to this state, so it has to be stopped here or
// it could outlast the harvest.
void GoodsZoneOrangeCollectionInProgress::OnExit() {
    OrangeTree().StopShaking();
    Collector().DisableCollection();
}

void GoodsZoneCollectionComplete::OnEnter() {
    Zone().SetupSplineMovement(k_Warehouse, Collector().NormalSpeed, SplineDirection::Forward,
                               {this, &GoodsZoneCollectionComplete::OnReachEnd});
    TovakSDK::Events->TriggerEvent(TovakEvent::GoodsZone::CollectionDone);
    Zone().CheckCollectionCam(false);
}

// No look at IsCollecting here: once the harvest is whole, the load goes to the warehouse even if
// the button is up.
void GoodsZoneCollectionComplete::OnUpdate() {
    Zone().MoveCollector();
}

void GoodsZoneCollectionComplete::OnReachEnd() {
    Zone().TellCollectorItReachedEnd();
    Zone().ChangeState<GoodsZoneLoadingWarehouse>();
}

// Loading the warehouse

void GoodsZoneLoadingSecondaryWarehousesState::OnLateUpdate() {
    m_Timer += Time::Delta();
    if (m_Timer < k_TransferSeconds)
        return;
    // Cleared rather than reduced by the interval, so a long frame moves one load and not several.
    // After a frame of 0.35 seconds there is one transfer, not three.
    m_Timer = 0;
    // Emptiness is tested before room, so a collector that has just filled the warehouse with its
    // last item still finishes. With goods left and no room, nothing happens and the test is
    // repeated after the next interval.
    if (Collector().StockSystem->IsStockEmpty())
        Finish();
    else if (FreeRoom() > 0)
        Transfer();
}

// A stock that is smaller than the zone's capacity would drop what it is given.
int GoodsZoneLoadingSecondaryWarehousesState::FreeRoom() const {
    const IStock& warehouse = *Zone().GetWarehouseStockSystem();
    // With a zone capacity of 50, a stock of 40 and 38 taken, this gives 2. It drops below zero if
    // the capacity falls under what is stored, so callers test for more than zero.
    return std::min(Zone().TotalWarehouseCapacity(), warehouse.TotalCapacity()) - warehouse.OccupiedCapacity();
}

Ref<Item> GoodsZoneLoadingSecondaryWarehousesState::TransferItem() {
    const Ref<Item> item = Collector().StockSystem->RemoveItemFromStock();
    item->Object().SetActive(true);
    Zone().GetWarehouseStockSystem()->AddItemWithJump(item);
    const Ref<ResourceBillboardUI> billboard = Zone().GetResourceBillboardUI();
    // The callback runs after this method has returned, so it holds its own copy of the reference.
    billboard->After(k_BillboardDelaySeconds, [billboard] { billboard->UpdateUI(); });
    return item;
}

void GoodsZoneLoadingSecondaryWarehousesState::Finish() {
    Zone().OnResourcesTransferComplete();
}

void GoodsZoneLoadingWarehouse::OnEnter() {
    // Worked out once from the full load, so the steps stay equal while the load shrinks. The cast
    // keeps the fraction: 25 goods go in steps of 2.5.
    m_CollectionQuantityPerStep = static_cast<float>(Collector().StockSystem->OccupiedCapacity()) / k_TotalSteps;
}

void GoodsZoneLoadingWarehouse::Transfer() {
    if (Zone().IsPartOf3VectorSystem())
        TransferAmount();
    else
        Tween::Scale(TransferItem()->Object(), Zone().StoredItemScale, k_ResizeSeconds);
}

void GoodsZoneLoadingWarehouse::TransferAmount() {
    CounterStock& load = *Collector().StockSystem.As<CounterStock>();
    // The smallest of the three wins: with a step of 2.5, a load of 10 and room for 1, only 1 is
    // moved and the rest waits. The cast on FreeRoom is needed because a braced list of doubles
    // does not accept an int variable.
    const double amount =
        std::min<double>({m_CollectionQuantityPerStep, load.CurrentStock(), static_cast<double>(FreeRoom())});
    load.RemoveAmount(amount);
    Zone().GetWarehouseStockSystem().As<CounterStock>()->AddAmount(amount);
    Zone().GetResourceBillboardUI()->UpdateUI();
}

// The counter is released first, since the base method sends the zone into its reset state.
void GoodsZoneLoadingWarehouse::Finish() {
    Collector().ReleaseDiverCounterUI();
    GoodsZoneLoadingSecondaryWarehousesState::Finish();
}

// Going home

void GoodsZoneReset::OnEnter() {
    Zone().SetupSplineMovement(k_Home, Collector().ReturnSpeed, SplineDirection::Backward,
                               {this, &GoodsZoneReset::OnReachEnd});
    Collector().GoingBackToReset();
}

void GoodsZoneReset::OnUpdate() {
    Zone().MoveCollector();
}

void GoodsZoneReset::OnReachEnd() {
    // The collector is reset before the growth starts, so that the new cycle finds it ready.
    // Passing true lets this growth roll for instant production.
    Collector().OnReset();
    Zone().StartCountdownAndStartGrowth(true);
}

} // namespace Tovak
