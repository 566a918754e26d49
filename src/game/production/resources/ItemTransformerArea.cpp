/*
 * Runs a production loop from the moment the area opens. Each pass returns one input item to the
 * pool, waits out the processing time behind a progress blob, and has SendOutput spawn the product
 * onto the belt. The belt's callback, StoreOutput, puts it in the output pile. The routine and the
 * callback share m_OutputsOnBelt, which keeps room for products still travelling.
 */
#include "game/production/resources/ItemTransformerArea.h"

#include "engine/content/Fields.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/resources/ConveyorBelt.h"
#include "game/production/resources/IResourceZone.h"
#include "game/production/resources/ProgressBlobUI.h"
#include "game/production/resources/TownResourceSystem.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/progress/GameData.h"
#include "game/ui/world/stock/CounterUIManager.h"

namespace Tovak {

REGISTER_CLASS(ItemTransformerArea);

namespace {

constexpr float k_CounterHeight = 15;
constexpr double k_PauseSeconds = 1;
constexpr double k_OBPauseSeconds = 0.2;

} // namespace

void ItemTransformerArea::Describe(Fields& fields) {
    IResourceArea::Describe(fields);
    fields.Required("m_ProgressBlobTM", m_ProgressBlobTM);
    fields.Required("m_ProgressBlobUI", m_ProgressBlobUI);
    fields.Required("m_ConveyorBelt", m_ConveyorBelt);
    fields.Required("m_InputItem", m_InputItem);
    fields.Required("m_OutputItem", m_OutputItem);
    fields.Required("m_ProcessingTime", m_ProcessingTime);
    fields("m_OBProcessingTime", m_OBProcessingTime);
    fields("m_CounterUIScale", m_CounterUIScale);
    fields.Required("m_InputStock", m_InputStock);
    fields.Required("m_OutputStock", m_OutputStock);
}

void ItemTransformerArea::Initialize(Ref<IResourceZone> zone) {
    m_LevelPool = zone->LevelPool;
    m_TownResourceSystem = zone->TownResourceSystem;
    ApplyAvailability();
    // The special timing is for a charcoal converter alone, and only if that game state is not yet
    // active at this point.
    m_UseOBProcessingTime = m_OutputItem == Item::Type::Charcoal &&
                            !TovakSDK::GameData->IsGameStateActive(GameStates::FirstCharcoalProduced);
}

void ItemTransformerArea::AddInputItem(Ref<IResourceItem> item) {
    m_InputStock->AddItem(item->ThisItem());
}

void ItemTransformerArea::OnResourcePickedUp(Ref<IResourceItem> item) {
    item->MarkCollected();
}

void ItemTransformerArea::StartAreaWork() {
    SetAreaState(ResourceAreaState::Ready);
    if (m_TownResourceSystem)
        m_TownResourceSystem->AddToActiveResources(m_OutputItem);
    // Items already in the pile get the same Collect call that StoreOutput gives to new arrivals.
    for (const Ref<Item>& item : m_OutputStock->Items())
        item.As<IResourceItem>()->Collect();
    TovakSDK::CounterUI
        ->GetCounterUI({.Position = m_InputStock->Object().Position() + Axis::Up * k_CounterHeight,
                        .Scale = Vec3(m_CounterUIScale),
                        .Stock = m_InputStock,
                        .ItemType = m_InputItem})
        ->Show();
    StartRoutine(TransformationRoutine());
}

// What is on the belt counts as in the pile, which would refuse an item too many.
Routine ItemTransformerArea::TransformationRoutine() {
    while (true) {
        // With a capacity of 10, 7 items in the pile and 3 on the belt, 10 < 10 is false and no
        // input is used up. With 2 on the belt, one more may start.
        const bool hasRoom = m_OutputStock->OccupiedCapacity() + m_OutputsOnBelt < m_OutputStock->TotalCapacity();
        if (hasRoom && !m_InputStock->IsStockEmpty()) {
            // The input leaves its pile before the wait, so miners can drop a replacement while it
            // is being processed.
            m_LevelPool->ReturnItemToPool(m_InputStock->RemoveItemFromStock());
            const float seconds = m_UseOBProcessingTime ? m_OBProcessingTime : m_ProcessingTime;
            m_ProgressBlobUI->PaintAndShow(0, seconds, m_ProgressBlobTM->Position());
            co_await Seconds(seconds);
            m_ProgressBlobUI->Hide();
            SendOutput();
        }
        // This pause also runs on a pass that had nothing to do; without it an idle loop would
        // never suspend. It adds to the cycle: a processing time of 1 gives a product every 2
        // seconds, or every 1.2 with the shorter pause.
        co_await Seconds(m_UseOBProcessingTime ? k_OBPauseSeconds : k_PauseSeconds);
    }
}

void ItemTransformerArea::SendOutput() {
    const Ref<Item> item = m_LevelPool->Spawn(m_OutputItem, Object().Position());
    item.As<IResourceItem>()->Initialize();
    // Counted before the belt takes the item, so the count is already right when the arrival
    // lowers it.
    ++m_OutputsOnBelt;
    m_ConveyorBelt->MoveResourceAlongSpline(item.As<IResourceItem>(), {this, [this, item] { StoreOutput(item); }});
}

void ItemTransformerArea::StoreOutput(Ref<Item> item) {
    // The item moves from the belt's count to the pile's within one call, so the routine's next
    // room check does not count it twice.
    --m_OutputsOnBelt;
    item.As<IResourceItem>()->Collect();
    m_OutputStock->AddItem(item);
}

} // namespace Tovak
