#pragma once

#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/resources/IResourceZoneComponent.h"

namespace Tovak {

class ConveyorBelt;
class LevelPool;
class ProgressBlobUI;
class TownResourceSystem;

// A converter. It turns one item of its input pile at a time into another kind, which rides its belt to the output
// pile.
class ItemTransformerArea : public IResourceArea, public IResourceDropUser, public IResourcePickupUser {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<IResourceZone> zone) override;

    Item::Type InputItem() const { return m_InputItem; }
    Item::Type OutputItem() const { return m_OutputItem; }
    Ref<ProceduralStockSystem> InputStock() const { return m_InputStock; }
    Ref<ProceduralStockSystem> OutputStock() const { return m_OutputStock; }

    // Into the input pile.
    void AddInputItem(Ref<IResourceItem> item);
    Ref<GameObject> DropPoint() const override { return m_InputStock->Object(); }
    bool CanDropResource() const override {
        return m_InputStock->OccupiedCapacity() + IncomingCount < m_InputStock->TotalCapacity();
    }
    void AcceptResource(Ref<IResourceItem> item) override { AddInputItem(item); }

    // Out of the output pile.
    bool CanCollectItem() const { return m_OutputStock->OccupiedCapacityRespectingTweens() > 0; }
    Ref<Item> CollectItem() { return m_OutputStock->RemoveItemFromStock(); }
    void OnResourcePickedUp(Ref<IResourceItem> item) override;

protected:
    void StartAreaWork() override;

private:
    Routine TransformationRoutine();
    void SendOutput();
    void StoreOutput(Ref<Item> item);

    Ref<GameObject> m_ProgressBlobTM;
    Ref<ProgressBlobUI> m_ProgressBlobUI;
    Ref<ConveyorBelt> m_ConveyorBelt;
    Item::Type m_InputItem = Item::Type::Coal;
    Item::Type m_OutputItem = Item::Type::Charcoal;
    float m_ProcessingTime = 1;
    float m_OBProcessingTime = 1; // until the player has had the first charcoal
    float m_CounterUIScale = 5;
    Ref<ProceduralStockSystem> m_InputStock;
    Ref<ProceduralStockSystem> m_OutputStock;

    Ref<LevelPool> m_LevelPool;
    Ref<TownResourceSystem> m_TownResourceSystem;
    bool m_UseOBProcessingTime = false;
    int m_OutputsOnBelt = 0;
};

} // namespace Tovak
