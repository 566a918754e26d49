#pragma once

#include "game/production/items/Item.h"
#include "game/town/stations/IStation.h"

namespace Tovak {

class ProceduralStockSystem;

// A station of a field zone. It stands free, as every station starts; serving it does nothing.
class ITownResourceStation : public IStation {};

// Unused: what a served field station would have been given.
struct TownResourceDocument {};

// The wheat field's station, with the produce it stands for and the pile that could hold it.
class TownWheatFieldStation : public ITownResourceStation {
public:
    void Describe(Fields& fields) override;

    Item::Type ItemToGrow() const { return m_ItemToGrow; }
    Ref<ProceduralStockSystem> Stock() const { return m_ProceduralStockSystem; }

    void Initialize(Ref<IStationZone> /*stationZone*/) override {}
    void AssignService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action /*onReady*/) override {}
    void BeginService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action /*onCompleted*/) override {}
    void EndService(std::shared_ptr<IServiceDocument> /*serviceDocument*/, Action /*onCompleted*/) override {}

private:
    Item::Type m_ItemToGrow = Item::Type::Wheat;
    Ref<ProceduralStockSystem> m_ProceduralStockSystem;
};

} // namespace Tovak
