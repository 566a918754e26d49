#pragma once

#include "game/templates/business/IBEmployee.h"
#include "game/town/business/BusinessStation.h"

namespace Tovak {

class IBCustomer;
class IBCustomerManager;
class StationManager;
class TownManager;

// What a business area of the town is made of: its staff, where its customers come in, its camera and the roofs that
// are lifted while the player looks inside.
struct TownBusinessAreaConfig {
    Ref<Tovak::EmployeeGroup> EmployeeSupportedGroup;
    PosRot CustomerSpawnPoint;
    Ref<GameObject> CameraTransform;
    std::vector<Ref<GameObject>> RoofObjects;

    void Describe(Fields& fields);
};

// A walk-in business of the town, with the zones below it.
class TownBusinessArea : public Component {
public:
    void Describe(Fields& fields) override;

    const Tovak::TownBusinessAreaConfig& TownBusinessAreaConfig() const { return m_TownBusinessAreaConfig; }
    const std::vector<Ref<class TownBusinessZone>>& Zones() const { return m_TownBusinessZones; }

    // Authoring: finds the zones below.
    void CacheReferences();

    // The roofs are taken off while the player is inside.
    void Enter();
    void Exit();

private:
    Tovak::TownBusinessAreaConfig m_TownBusinessAreaConfig;
    std::vector<Ref<TownBusinessZone>> m_TownBusinessZones;
    Ref<TownManager> m_TownManager;
};

// A station of the town's business. It serves each step at once and counts the customers it has.
class TownBusinessStation : public IBusinessStation {
public:
    using IBusinessStation::AssignService;
    using IBusinessStation::EndService;

    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
};

// A zone of the town's business, with the stations below it. Each milestone opens the next stations for unlocking.
class TownBusinessZone : public IBusinessZone {
public:
    void Describe(Fields& fields) override;

    std::string IdPrefix;

    std::vector<Ref<IStation>> Stations() const override { return m_IStations; }
    const std::vector<Ref<TownBusinessStation>>& BusinessStations() const { return m_BusinessStations; }

    // Authoring: finds the stations below, and names them by the prefix and their place.
    void Setup();

protected:
    void OnBuild() override;
    void OnInitialize() override;
    void HandleZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo) override;

private:
    std::vector<Ref<TownBusinessStation>> m_BusinessStations;
    std::vector<Ref<IStation>> m_IStations;
};

// A station of the business kit whose service is not written: each operation logs so and does nothing.
class ExampleIBStation : public IStation {
public:
    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
};

// The employee of the town's business. Its own walk to a station and its service are not written and do nothing.
class TownEmployee : public IBEmployee {
public:
    void MoveToStation(Action /*onMoveComplete*/) override {}
    void ServiceCustomer(Ref<IBCustomer> /*customer*/, Ref<IStation> /*atStation*/) override {}
};

// Runs the town's business: every 5 s a new customer may come in at the door, and each is walked through the
// reception, when there is one, and a security check to the exit, with an employee at each of the two.
class TownBusinessExecutor : public Component {
public:
    static constexpr double k_CustomerCheckSeconds = 5;
    static constexpr float k_ServiceSeconds = 3;

    struct Config {
        Ref<Tovak::TownBusinessArea> TownBusinessArea;
        Ref<Tovak::TownManager> TownManager;
        Ref<Tovak::IBEmployeeManager> IBEmployeeManager;
        Ref<Tovak::StationManager> StationManager;
        Ref<Tovak::IBCustomerManager> IBCustomerManager;
    };

    void Describe(Fields& fields) override;

    // For good: the checks go on until this component is destroyed.
    void RunBusinessOn(const Config& config);
    void CheckForNewCustomers();
    Ref<IStation> FindExitStation() const { return nullptr; }

private:
    Routine CustomerJob(Ref<IBCustomer> customer);
    Routine ServeAtStation(Ref<IBCustomer> customer, std::shared_ptr<BusinessServiceDocument> document,
                           Ref<IBEmployee> employee);

    Config m_ActiveConfig;
    bool m_HasReception = true;
};

} // namespace Tovak
