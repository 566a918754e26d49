/*
 * Keeps converters supplied from the coal and iron warehouses and decides who steers the miner.
 * Initialize sorts the converters by what they take in, then starts one endless feed for each of
 * the two stocks. Entering the zone hands the miner to the player and wakes the guide; leaving
 * returns the miner to automation and closes the guide.
 */
#include "game/production/resources/ResourceZone.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/mine/Miner.h"
#include "game/production/resources/ItemTransformerArea.h"
#include "game/production/resources/ResourceOnboardingHandler.h"
#include "game/production/warehouses/WarehouseZone.h"

namespace Tovak {

REGISTER_CLASS(ResourceZone);

namespace {

constexpr double k_SecondsPerItem = 0.1;
constexpr double k_SecondsBetweenPasses = 0.2;

} // namespace

void ResourceZone::Describe(Fields& fields) {
    IResourceZone::Describe(fields);
    fields.Required("m_HiddenDisplay", m_HiddenDisplay);
    fields.Required("m_CoalWarehouseStock", m_CoalWarehouseStock);
    fields.Required("m_IronWarehouseStock", m_IronWarehouseStock);
    fields.Required("m_CoalWarehouseZone", m_CoalWarehouseZone);
    fields.Required("m_IronWarehouseZone", m_IronWarehouseZone);
    fields("m_ResourceOnboardingHandler", m_ResourceOnboardingHandler);
    fields("m_Miner", m_Miner);
}

void ResourceZone::Initialize() {
    // This must come before RoutineCheck, because each feed gets its own copy of its list. A
    // converter added later is not fed until RoutineCheck runs again.
    for (const Ref<IResourceZoneComponent>& component : m_ResourceZoneComponents)
        if (const Ref<ItemTransformerArea> converter = component.As<ItemTransformerArea>()) {
            // A converter that takes neither coal nor iron can still be looked up by its output,
            // but no feed serves it.
            m_TransformerAreas.Add(converter->OutputItem(), converter);
            if (converter->InputItem() == Item::Type::Coal)
                m_CoalTransformerAreas.push_back(converter);
            else if (converter->InputItem() == Item::Type::Iron)
                m_IronTransformerAreas.push_back(converter);
        }
    IResourceZone::Initialize();
    MarkAvailable();
    RoutineCheck();
    m_CoalWarehouseZone->Initialise();
    m_IronWarehouseZone->Initialise();
    if (m_Miner) {
        m_Miner->Initialize(this);
        if (m_ResourceOnboardingHandler)
            m_ResourceOnboardingHandler->Initialise(m_Miner);
    }
}

void ResourceZone::OnEnter() {
    if (m_Miner)
        m_Miner->ManuallyControlFarmer();
    if (m_ResourceOnboardingHandler)
        m_ResourceOnboardingHandler->OnEnter();
}

void ResourceZone::OnExit() {
    if (m_Miner)
        m_Miner->AutomateFarmer();
    if (m_ResourceOnboardingHandler)
        m_ResourceOnboardingHandler->OnExit();
}

void ResourceZone::Unlock() {
    IResourceZone::Unlock();
    MarkAvailable();
}

void ResourceZone::RoutineCheck() {
    // Stopping the old feeds first keeps two of them from drawing on the same stock.
    m_CoalTransferRoutine.Stop();
    m_IronTransferRoutine.Stop();
    m_CoalTransferRoutine = StartRoutine(Feed(m_CoalTransformerAreas, m_CoalWarehouseStock));
    m_IronTransferRoutine = StartRoutine(Feed(m_IronTransformerAreas, m_IronWarehouseStock));
}

// The converters are known once the zone has initialised.
Routine ResourceZone::Feed(std::vector<Ref<ItemTransformerArea>> converters,
                           Ref<ProceduralStockSystem> warehouseStock) {
    while (true) {
        // Each pass gives a converter at most one item, so they share the stock in turn. With two
        // that have room, a pass takes 0.1 + 0.1 + 0.2 seconds, and each gets an item about every
        // 0.4 seconds.
        for (const Ref<ItemTransformerArea>& converter : converters) {
            const bool isWanted =
                converter->CanDropResource() && converter->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
            // Room and stock are tested right before the item is taken, with no wait between, so
            // another routine cannot empty the stock in the meantime.
            if (!isWanted || warehouseStock->IsStockEmpty())
                continue;
            const Ref<Item> item = warehouseStock->RemoveItemFromStock();
            Tween::Kill(item->Object()); // it may still be flying in
            converter->AddInputItem(item.As<IResourceItem>());
            co_await Seconds(k_SecondsPerItem);
        }
        // Also needed when nothing was moved or the list is empty: without this wait the loop
        // would never give control back.
        co_await Seconds(k_SecondsBetweenPasses);
    }
}

} // namespace Tovak
