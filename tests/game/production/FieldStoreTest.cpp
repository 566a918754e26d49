// Goods that wait in a store, a field's own or the warehouse in its place, are there again after a restart.

#include "engine/core/Scenes.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/IStock.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "support/Eras.h"
#include "support/PlayedGame.h"

#include <map>

namespace Testing {
namespace {

using namespace Tovak;

// What lies in every field's store, by the field's name.
using Stores = std::map<std::string, std::vector<Item::Type>>;

Stores WhatTheStoresHold() {
    Stores stores;
    for (const Ref<GoodsZoneV2>& field : Scenes::Get().FindAll<GoodsZoneV2>(Inactive::Include)) {
        std::vector<Item::Type>& kinds = stores[field->Object().Name()];
        for (const Ref<Item>& item : field->GetWarehouseStockSystem().As<ProceduralStockSystem>()->Items())
            kinds.push_back(item->ItemType());
        std::ranges::sort(kinds);
    }
    return stores;
}

class FieldStores : public PlayedGame, public ::testing::WithParamInterface<int> {
protected:
    FieldStores() {
        Options.Era = GetParam();
        EnterTown();
    }
};

TEST_P(FieldStores, KeepTheirGoodsOverARestart) {
    // Each store gets three of its field's produce, and the first one of the last field's as well.
    LevelPool& pool = *GameManager::Instance()->GetManager<LevelPool>();
    const auto fields = Scenes::Get().FindAll<GoodsZoneV2>(Inactive::Include);
    ASSERT_FALSE(fields.empty());
    for (const Ref<GoodsZoneV2>& field : fields) {
        IStock& store = *field->GetWarehouseStockSystem();
        for (int count = 0; count < 3; ++count)
            store.AddItemWithoutTween(pool.GetItemFromPool(field->ItemToGrow()));
    }
    fields.front()->GetWarehouseStockSystem()->AddItemWithoutTween(pool.GetItemFromPool(fields.back()->ItemToGrow()));
    const Stores before = WhatTheStoresHold();
    for (const auto& [name, kinds] : before)
        EXPECT_GE(kinds.size(), 3u) << name;

    Play("restart\nwait 3");
    EXPECT_EQ(WhatTheStoresHold(), before);
}

INSTANTIATE_TEST_SUITE_P(Eras, FieldStores, ::testing::ValuesIn(ListedEras()), ::testing::PrintToStringParamName());

} // namespace
} // namespace Testing
