#pragma once

#include "engine/data/DateTime.h"
#include "game/sdk/Bindings.h"
#include "game/town/TownManager.h"
#include "game/town/stations/IAvailabilityComponent.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/panels/dormant/IUpgradePanelUIUser.h"
#include "game/ui/world/stock/ResourceBillboardUI.h"

namespace Tovak {

class DBManager;
class ITownResourceStation;

// A timed field that is a zone: it has levels, and a billboard with its timer, whose length is the zone's Speed value.
// It grows nothing, pays nothing and keeps no warehouse; its timer record is the one that the goods line of the same
// produce writes. The town and the train variants below differ only in small things.
class ResourceFieldZone : public IStationZone,
                          public IResourceBillboardUser,
                          public IUpgradePaneWithActionUIUser,
                          public IUpgradePanelUIUser {
public:
    struct Payload {
        DateTime ActionStartTime; // when the present growth began

        void Describe(Fields& fields);
        std::string ToString() const;
    };

    void Describe(Fields& fields) override;

    std::vector<Ref<IStation>> Stations() const override { return m_Stations; }

    void UpdateActionTime();
    // Loads the record, and back-dates one that was not there yet: 240 s for the second goods line, else 100 s.
    void SetupActionTime();
    std::string PayloadKeyForUI() const;
    static Payload GetDefaultPayload() { return {DateTime::Now()}; }
    const std::optional<Payload>& LoadedPayload() const { return m_Payload; }

    float ActionTimeInSeeconds() const { return m_ActionTimeInSeconds; }

    // Every station begins, or ends, a service of no request.
    void OnActionStart() override;
    void OnActionEnd() override;
    void Cron_UpdateUIPanel() { UpdateUIPanel(); }

    // The classic panels upgrade it as any zone. A field pays nothing.
    double GetIncome(UpgradeProperty /*property*/) const override { return 0; }
    void OnUpgradeClicked(UpgradeProperty property) override { IStationZone::OnUpgradeClicked(property); }
    void OnUpgradeHeld(UpgradeProperty property) override { IStationZone::OnUpgradeHeld(property); }
    void OnUpgradeReleased(UpgradeProperty property) override { IStationZone::OnUpgradeReleased(property); }
    void OnPanelClose() override { IStationZone::OnPanelClose(); }

    const std::string& ZoneTitle() const { return m_ZoneTitle; }
    Bindings::Currency Resource() const { return m_Resource; }

    // The billboard: no warehouse (0 of 0), automatic collection, no skips and no instant luck.
    bool IsAutoCollectionEnabled() const override { return true; }
    float RemainingTime() const override;
    float ActionTimeInSeconds() const override { return m_ActionTimeInSeconds; }
    int ResourceAvailableAtWarehouse() const override { return 0; }
    int TotalWarehouseCapacity() const override { return 0; }
    void OnSkipClicked(bool /*isRewarded*/) override {}
    void OnSkipButtonTrigerredWithBypass() override {}
    bool IsInstantLuckActive() const override { return false; }
    std::string GetInstantBadgeText() const override { return {}; }

protected:
    void OnBuild() override;
    void OnInitialize() override;
    void OnEnter() override;
    void OnExit() override;
    void OnZoneUpgrade(const ZoneUpgradeInfo& info) override;

    // Starts the present growth now.
    void RestartAction();

private:
    std::vector<Ref<ITownResourceStation>> m_TownResourceStations;
    Ref<ResourceBillboardUI> m_ResourceBillboard;
    Bindings::Currency m_Resource = Bindings::Currency::Wheat;
    std::string m_ZoneTitle = "Wheat Zone";
    float m_ActionTimeInSeconds = 10;
    Ref<ParticleSystem> m_UpgradeFX;
    std::vector<Ref<IStation>> m_Stations;
    std::string PayloadKey = "TownFieldStation_Key";
    std::optional<Payload> m_Payload;
    RoutineHandle m_PanelRefresh;
};

// A field zone that the town owns.
class TownResourceZone : public ResourceFieldZone {
public:
    void StartAction() { RestartAction(); }
};

// A field zone that the train resource system runs.
class TrainResourceZone : public ResourceFieldZone {
public:
    void CollectionCompleted() { RestartAction(); }
};

// Builds, initialises and runs the scene's train field zones with the other town systems.
class TrainResourceSystem : public Component, public ITownSystem {
public:
    void Describe(Fields& fields) override;
    void Build(Ref<TownManager> townManager) override;
    void Initialize() override;
    void Execute() override;

    // Authoring: every train field zone of the scene, when content lists none.
    void Cache();
    const std::vector<Ref<TrainResourceZone>>& Zones() const { return m_ResourceZones; }

private:
    void OnAvailabilityChange(Ref<IAvailabilityComponent> component, IBAvailabilityState oldState,
                              IBAvailabilityState newState);

    std::vector<Ref<TrainResourceZone>> m_ResourceZones;
    Ref<TownManager> m_TownManager;
};

} // namespace Tovak
