#pragma once

#include "game/production/resources/IResourceZoneComponent.h"
#include "game/production/warehouses/WarehouseManager.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

class LevelPool;
class ProceduralStockSystem;
class WarehouseBillboardUI;

// The resource zone's store room. Each coal that miners drop here adds one Coal to the wallet, and the heap shows as
// much of that as fits.
class WarehouseResourceArea : public IResourceArea, public ICurrencyUpdateListener, public IResourceDropUser {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<IResourceZone> zone) override;

    ResourceCounts GetResources() const { return WarehouseManager::CountsOf(m_ResourcesToTrack); }
    Ref<ProceduralStockSystem> DisplayStack() const { return m_DisplayStack; }

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return m_ResourcesToTrack; }
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

    // It takes anything. What does not fit on the heap goes back to its pool.
    Ref<GameObject> DropPoint() const override { return Object(); }
    bool CanDropResource() const override { return true; }
    void AcceptResource(Ref<IResourceItem> item) override;

protected:
    void StartAreaWork() override;
    void OnDestroy() override;

private:
    void SetResources();

    std::vector<Bindings::Currency> m_ResourcesToTrack;
    Ref<WarehouseBillboardUI> m_WarehouseBillboardUI;
    Ref<ProceduralStockSystem> m_DisplayStack;

    Ref<LevelPool> m_LevelPool;
    bool m_IsStarted = false;
};

// Marks where goods could be fetched from a store room.
class WarehousePickupPoint : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Tovak::WarehouseResourceArea> WarehouseResourceArea() const { return m_WarehouseResourceArea; }

private:
    Ref<Tovak::WarehouseResourceArea> m_WarehouseResourceArea;
};

} // namespace Tovak
