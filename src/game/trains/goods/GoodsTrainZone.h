#pragma once

#include "engine/data/DateTime.h"
#include "game/production/items/Item.h"
#include "game/trains/core/TrainStationZone.h"

namespace Tovak {

class DeliveryZoneHelper;
class GoodsZoneV2;
class ITransportVehicle;
class ProceduralStockSystem;

// A zone that says how much its field may store.
class ICollectionZone {
public:
    virtual ~ICollectionZone() = default;

    virtual bool IsZoneFull() const = 0;
    virtual int GetCurrentMaxZoneCollectionCount() const = 0;
};

// A zone with a pile that vehicles can unload into.
class IDeliveryZone {
public:
    Callback<int> CapacityChanged;
    Callback<int> OnOrderPlaced;

    virtual ~IDeliveryZone() = default;

    virtual void AddItem(Ref<Item> item) = 0;
    virtual Ref<Item> TryGetItem(Item::Type itemType) = 0;
    virtual int TotalCapacityFor(Item::Type itemType) const = 0;

    virtual bool IsZoneFullForItem(Item::Type itemType) const = 0;
    virtual void OnItemCollectionStart(Ref<ITransportVehicle> vehicle) = 0;
    virtual void OnItemCollectionEnd(Ref<ITransportVehicle> vehicle) = 0;
};

// The platforms of a goods service. It owns the goods zone that supplies them, whose warehouse grows with this zone's
// milestones.
class GoodsTrainZone : public TrainStationZone, public ICollectionZone, public IDeliveryZone {
public:
    void Describe(Fields& fields) override;

    // Both are empty for a zone that grows nothing.
    Ref<GoodsZoneV2> GoodsResourceZone() const { return m_GoodsZone; }
    Ref<GoodsZoneV2> GetFieldStation() const { return m_GoodsZone; }

    // Where that zone's goods are picked up.
    Ref<GameObject> GetResourceZoneTarget() const;

    // The zone counts nothing in, so only one without any capacity is full.
    bool IsZoneFull() const override { return m_TotalZoneCapacity <= 0; }
    int GetCurrentMaxZoneCollectionCount() const override { return m_TotalZoneCapacity; }

    // The zone's own pile, which takes and gives items of any kind.
    Ref<ProceduralStockSystem> Stock() const { return m_Stock; }
    void AddItem(Ref<Item> item) override;
    Ref<Item> TryGetItem(Item::Type itemType) override;
    int TotalCapacityFor(Item::Type itemType) const override;
    void RequestItemsTest(int amount) { OnOrderPlaced(amount); }

    // Unloading a truck into that pile. These throw for a zone without a DeliveryZoneHelper.
    bool IsZoneFullForItem(Item::Type itemType) const override;
    void OnItemCollectionStart(Ref<ITransportVehicle> vehicle) override;
    void OnItemCollectionEnd(Ref<ITransportVehicle> vehicle) override;

protected:
    void OnInitialize() override;
    void OnUnlock() override;
    void OnZoneUpgrade(const ZoneUpgradeInfo& info) override;
    void OnBrokenStateRepaired() override;

private:
    // The resource zones keep their timers under the same keys.
    struct Payload {
        DateTime ActionStartTime;

        void Describe(Fields& fields);
    };

    // Empty when the list is. An upgrade's count is named as such when it is out of range.
    std::optional<int> CapacityAt(int milestones, bool isUpgrade) const;
    void CreateFieldTimer() const;

    Ref<GoodsZoneV2> m_GoodsZone;
    std::vector<int> m_ZoneCapacityForMilestones;
    Ref<ProceduralStockSystem> m_Stock;
    Ref<DeliveryZoneHelper> m_DeliveryZoneHelper;
    Bindings::Currency m_Resource = Bindings::Currency::Wheat;
    std::string PayloadKey = "TownFieldStation_Key";

    int m_TotalZoneCapacity = 0;
};

} // namespace Tovak
