#pragma once

#include "game/sdk/wallet/CurrencyManager.h"
#include "game/templates/business/IBCustomer.h"
#include "game/templates/business/IdleUpgrade.h"
#include "game/templates/business/TownBusiness.h"

namespace Tovak {

class BusinessRig;
class IBManager;
class ZoneSO;

// A passenger who walks from the door to each station it is sent to, and out again. It pays for the check of its
// luggage, and lets the next one in once it has its ticket.
class WalkInCustomer : public IBAgentCustomer {
public:
    Ref<BusinessRig> Rig;
    Ref<GameObject> Exit;
    bool HasPassedReception = false;

    void AssignService(std::shared_ptr<BusinessServiceDocument> serviceDocument) override;
    void MoveToStation(Action onMoveComplete) override;
    void EndService(std::shared_ptr<BusinessServiceDocument> serviceDocument) override;

protected:
    void OnInit() override;

private:
    void OnArrival(IBCustomer& customer, StateType oldState, StateType newState);

    std::shared_ptr<BusinessServiceDocument> m_Document;
    Action m_OnArrived;
};

// The station's door: it lets one of its passengers in at a time, once the one before has its ticket.
class WalkInDoor : public IIBCustomerHandler {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<IBCustomerManager> customerManager) override;
    Ref<IBCustomer> SpawnCustomer(ServiceType serviceType) override;
    void ReturnCustomer(Ref<IBCustomer> customer) override;

private:
    std::vector<Ref<WalkInCustomer>> m_Customers;
    Ref<GameObject> m_Exit;
    Ref<BusinessRig> m_Rig;
    Ref<IBCustomerManager> m_CustomerManager;
};

// A clerk who walks to the place for staff at the station it is sent to.
class WalkInEmployee : public IBEmployee {
public:
    void MoveToStation(Action onMoveComplete) override;
    void ServiceCustomer(Ref<IBCustomer> /*customer*/, Ref<IStation> /*atStation*/) override {}
};

// What the walk-in business needs around it to run in a scene of its own, and nothing else: it builds the zones and
// registers their stations, brings the staff in, sets the upgrade zones up, opens the doors, and puts what each
// passenger pays into the till's bubble.
class BusinessRig : public Component, public ICurrencyUpdateListener {
public:
    struct UpgradeZone {
        Ref<IdleUpgradeSystem> System;
        Tovak::ZoneInfo ZoneInfo;
        Ref<ZoneSO> Economy;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    // What the unlocked zones earn for one passenger.
    double IncomePerPassenger() const;
    void Pay(WalkInCustomer& customer);
    int Paid() const { return m_Paid; }

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {Bindings::Currency::Coin}; }
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowStatus() const;

    Ref<TownBusinessArea> m_Area;
    Ref<TownBusinessExecutor> m_Executor;
    Ref<StationManager> m_StationManager;
    Ref<IBEmployeeManager> m_EmployeeManager;
    Ref<IBCustomerManager> m_CustomerManager;
    Ref<GameObject> m_StaffAnchor;
    Ref<IBManager> m_Till;
    std::vector<UpgradeZone> m_UpgradeZones;
    Ref<Label> m_Status;
    Ref<Label> m_Coins;

    int m_Paid = 0;
};

} // namespace Tovak
