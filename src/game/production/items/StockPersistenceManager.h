#pragma once

#include "engine/data/OrderedMap.h"
#include "game/production/items/Item.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

class LevelPool;
class ProceduralStockSystem;

// Has the pile on its object saved, so that a template's pile needs no entry in the manager's list.
class SavedStock : public Component {};

// Saves how many items of each kind lie in some piles, each under its UniqueId, and refills them when the town loads.
// That is before any pile has grown, so content gives them their largest size.
class StockPersistenceManager : public Component, public IManager {
public:
    struct Payload {
        OrderedMap<Item::Type, int> StockData;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnAwake() override;

    // Authoring: manage every pile of the scene, and number them "S_1", "S_2" and so on.
    void CacheStocks();
    void AssignUniqueIds();

    // Empty the records, or list them.
    void ResetPayload();
    std::string DebugDump() const;

private:
    static Payload RecordOf(const ProceduralStockSystem& stockSystem);
    static void OnStockCapacityChange(const ProceduralStockSystem& stockSystem, Change change, Item::Type itemType);

    void BuildStocksAtStart();
    void Refill(ProceduralStockSystem& stockSystem, Item::Type itemType, int count);

    Ref<LevelPool> m_LevelPool;
    std::vector<Ref<ProceduralStockSystem>> m_StocksToManage;
};

} // namespace Tovak
