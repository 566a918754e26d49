#pragma once

#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/warehouses/WarehouseZone.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "playtest/GrownTown.h"
#include "support/GameTest.h"

namespace Testing {

// Era 2 with everything open. Its first harvest is two minutes away, so until then the warehouses hold only what a test
// puts there.
class TruckTownTest : public GameTest {
protected:
    TruckTownTest() {
        Step();
        Playtest::SkipToEra(2);
        EnterTown();
        Playtest::GrowTown();
        RestartGame();
    }

    template <class T>
    static Engine::Ref<T> At(std::string_view path) {
        return Engine::Scenes::Get().Find(path)->GetComponent<T>();
    }

    static Tovak::LevelPool& Pool() { return *Tovak::GameManager::Instance()->GetManager<Tovak::LevelPool>(); }
    static Tovak::WarehouseZone& Warehouse() { return *At<Tovak::WarehouseZone>("/Yard/G1/Warehouse_1"); }
    static Tovak::IStock& Pile() { return *Warehouse().WarehouseStock; }

    static void StoreCoal(int count) {
        while (count-- > 0)
            Pile().AddItemWithoutTween(Pool().Spawn(Tovak::Item::Type::Coal, {}));
    }
    static void SetBalance(Tovak::Bindings::Currency currency, double amount) {
        Tovak::TovakSDK::Currency->SetCurrencyCount(currency, amount);
    }
};

} // namespace Testing
