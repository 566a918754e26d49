#pragma once

#include "engine/data/OrderedMap.h"
#include "game/production/items/Item.h"
#include "game/production/resources/IResourceZone.h"

namespace Tovak {

class ItemTransformerArea;
class Miner;
class ResourceOnboardingHandler;
class ProceduralStockSystem;
class WarehouseZone;

// The town's resource zone. Two feeds move coal and iron from the warehouses into each converter that is open and has
// room, for as long as the town runs.
class ResourceZone : public IResourceZone {
public:
    Ref<Tovak::ResourceOnboardingHandler> ResourceOnboardingHandler() const { return m_ResourceOnboardingHandler; }
    Ref<Tovak::Miner> Miner() const { return m_Miner; }

    void Describe(Fields& fields) override;
    void Initialize() override;

    void Unlock() override;
    void MarkAvailable() { m_HiddenDisplay->SetActive(false); }

    // The converter that makes this kind, or none.
    Ref<ItemTransformerArea> GetTransformerAreaFor(Item::Type output) const { return m_TransformerAreas.GetOr(output); }

    // Starts both feeds anew.
    void RoutineCheck();

protected:
    // The player takes the miner over while the zone is selected, with the guide.
    void OnEnter() override;
    void OnExit() override;

private:
    Routine Feed(std::vector<Ref<ItemTransformerArea>> converters, Ref<ProceduralStockSystem> warehouseStock);

    Ref<GameObject> m_HiddenDisplay;
    Ref<ProceduralStockSystem> m_CoalWarehouseStock;
    Ref<ProceduralStockSystem> m_IronWarehouseStock;
    Ref<WarehouseZone> m_CoalWarehouseZone;
    Ref<WarehouseZone> m_IronWarehouseZone;
    Ref<Tovak::ResourceOnboardingHandler> m_ResourceOnboardingHandler;
    Ref<Tovak::Miner> m_Miner;

    OrderedMap<Item::Type, Ref<ItemTransformerArea>> m_TransformerAreas;
    std::vector<Ref<ItemTransformerArea>> m_CoalTransformerAreas;
    std::vector<Ref<ItemTransformerArea>> m_IronTransformerAreas;
    RoutineHandle m_CoalTransferRoutine;
    RoutineHandle m_IronTransferRoutine;
};

} // namespace Tovak
