#pragma once

#include "game/production/items/Item.h"
#include "game/trains/core/TownTrainV2.h"

namespace Tovak {

class GoodsZoneV2;
class ResourceWagon;

// A goods train that loads straight from its goods zone's warehouse. It halts at the pickup trigger and stays there,
// whoever tells it to start, until every wagon is full.
class GoodsTrainV2 : public TownTrainV2 {
public:
    // Loading is finished.
    Signal<> OnGoodsTrainReady;

    void Describe(Fields& fields) override;

    void Build(std::shared_ptr<IServiceDocument> serviceDocument) override;
    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone) override;

    void StartTrain() override;
    void TriggerResourceEntered() override;

    // What the warehouse must hold before loading begins.
    int GetCarryCapacity() const { return m_CarryCapacity; }

    Ref<ResourceWagon> GetFreeWagon() const { return m_ResourceWagons.at(0); }
    Ref<GameObject> GoodsMoveTransform();

protected:
    void HandleSubstationAction(Ref<TrainSubStation> subStation) override;

private:
    Ref<GoodsZoneV2> GoodsZone() const;
    Routine Load();
    Routine Fill(Ref<ResourceWagon> wagon);
    Routine CarryGoodsTo(Ref<GameObject> destination);
    void FlyAndPool(Ref<Item> item, Ref<GameObject> destination, float seconds) const;

    int m_CarryCapacity = 3;
    Item::Type m_ItemCarryType = Item::Type::WheatCollectable;
    float m_ItemScaleAdjust = 1;

    std::vector<Ref<ResourceWagon>> m_ResourceWagons;
    bool m_HasEnteredResourceCollection = false;
};

} // namespace Tovak
