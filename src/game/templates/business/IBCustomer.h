#pragma once

#include "engine/data/OrderedMap.h"
#include "game/production/items/dormant/QueueSystem.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/business/BusinessStation.h"
#include "game/town/business/IIBCustomerHandler.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

class GameData;
class IBCustomerDataSO;
class IBUpgradeManager;
class IncomeCollector;
class TovakProgressBar;

// The widget over a customer: what it asks for, how far its service is, and what it pays.
class IBCustomerUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> ServiceRequestIconUI;
    Ref<TovakProgressBar> ServiceProgressBar;
    Ref<GameObject> CurrencyUI;
    Ref<Label> CurrentTextTM;

    // Shows the bar alone, fills it over that much game time, and then hides it.
    void SetAndShowServiceProgress(float progress, float duration);
    void HideAllUI();
    void SetAndShowCurrencyUI(double currency);
    void SetServiceIcon(Ref<Sprite> icon);
    void SetAndShowServiceIcon(Ref<Sprite> icon);
    void ShowServiceUI();
    void HideServiceUI();

private:
    static void Show(const Ref<GameObject>& object, bool isShown);
};

// The customer widget of the town's business.
class TownCustomerUI : public IBCustomerUI {};

// Somebody who walks into a business, is served at its stations and leaves. A subclass says how it gets about.
class IBCustomer : public IStateBehaviour<IBCustomer>, public IQueueElement {
public:
    struct InitConfig {
        Ref<IBCustomerManager> CustomerManager;
        Ref<Tovak::GameData> GameData;
        // Not used by Init.
        Callback<Ref<IBCustomer>> OnCompleted;
    };

    void Describe(Fields& fields) override;

    Ref<IBCustomerUI> CustomerUI;
    Ref<Tovak::GameData> GameData;
    Ref<IBCustomerManager> CustomerManager;

    void Init(const InitConfig& initConfig);

    void PositionUpdated(QueueSystem& /*queueSystem*/, const PosRot& /*newPosRot*/) override {}
    virtual void AssignService(std::shared_ptr<BusinessServiceDocument> /*serviceDocument*/) {}
    virtual void MoveToStation(Action onMoveComplete) = 0;
    virtual void BeginService(std::shared_ptr<BusinessServiceDocument> serviceDocument);
    virtual void EndService(std::shared_ptr<BusinessServiceDocument> serviceDocument);

    // Takes the customer out of the scene.
    void ClearCustomer();

protected:
    virtual void OnInit() = 0;
    StateMap CreateStates() override;
    void Awake() override;
};

// A customer who walks on the navigation meshes to the place of its walk order, and settles there facing the way the
// order says.
class IBAgentCustomer : public IBCustomer {
public:
    static constexpr double k_CheckSeconds = 0.5;
    static constexpr float k_SettleSeconds = 0.1f;
    static constexpr float k_MaxForward = 0.5f;

    struct Document {
        bool HasReachedDestination = false;
        PosRot MoveToPosRot;
        Vec3 ExitPoint;
    };

    void Describe(Fields& fields) override;

    Ref<NavAgent> Agent;
    Ref<Engine::Animator> Animator;
    Document Doc;

    void StartDestinationCheck();
    void EndDestinationCheck() { m_DestinationCheck.Stop(); }

protected:
    StateMap CreateStates() override;

private:
    void DestinationCheck();

    float m_MinDistance = 1.5f;
    RoutineHandle m_DestinationCheck;
};

// The customer's states. Each keeps its owner.
class IBCustomerIdle : public IState {};
class IBAgentCustomerState : public IState {
protected:
    IBAgentCustomer& Customer() const { return *SO<IBAgentCustomer>(); }
    // The walk cycle follows the agent's speed, up to a walk.
    void FollowSpeed() const;
};
class IBAgentCustomerMoveTo : public IBAgentCustomerState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};
class IBAgentCustomerReachedDestination : public IBAgentCustomerState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};
class IBCustomerExit : public IBAgentCustomerState {
public:
    void OnEnter() override;
    void OnUpdate() override;
};
class IBCustomerRequestingService : public IState {
public:
    void OnEnter() override { m_Owner = SO<IBCustomer>(); }

private:
    Ref<IBCustomer> m_Owner;
};

// The customer templates of a business by service, and the request bubble of each service. Nothing reads them yet.
struct IBCustomerData {
    std::vector<Ref<IBCustomer>> CustomerTemplates;

    void Describe(Fields& fields);
};
using IBCustomerRequestToDataDict = SerializedDictionary<IBServiceType, IBCustomerData>;
class IBCustomerDataSO : public Asset {
public:
    Tovak::IBCustomerRequestToDataDict IBCustomerRequestToDataDict;

    void Describe(Fields& fields) override;
};
struct IBCustomerRequestSetting {
    Ref<GameObject> RequestBlobGO;

    void Describe(Fields& fields);
};
using IBCustomerRequestInfoDict = SerializedDictionary<IBServiceType, IBCustomerRequestSetting>;

using IBCustomerHandlerDictionary = SerializedDictionary<ServiceType, Ref<IIBCustomerHandler>>;

// Hands out the customers of the business, each from the spawner of its service, and takes them back to it.
class IBCustomerManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // None when the service has no spawner, or its spawner has nobody to send.
    Ref<IBCustomer> GetCustomer(ServiceType serviceType);
    void ReturnCustomer(Ref<IBCustomer> customer);
    void KillCustomer(Ref<IBCustomer> customer);
    void UpdateMaxCustomers() {}

    int ActiveCustomers() const { return m_ActiveCustomerToServiceTypeDict.Count(); }
    int MaxActiveCustomers() const { return m_MaxActiveCustomers; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpgradedCustomerCall(IBUpgrade /*upgrade*/, float /*value*/, double /*cost*/) {}

    Ref<IncomeCollector> m_IncomeCollector;
    IBCustomerHandlerDictionary CustomerHandlerDict;
    Ref<Tovak::IBCustomerDataSO> IBCustomerDataSO;
    int m_MaxActiveCustomers = 5;
    Ref<IBUpgradeManager> m_UpgradeManager;
    OrderedMap<Ref<IBCustomer>, ServiceType> m_ActiveCustomerToServiceTypeDict;
    Ref<Tovak::GameData> m_GameData;
};

// The town's walk-in customer, whose ways are not written yet: each of its operations logs so and does nothing.
class TownHumanCustomer : public IBAgentCustomer {
public:
    void AssignService(std::shared_ptr<BusinessServiceDocument> serviceDocument) override;
    void MoveToStation(Action onMoveComplete) override;
    void BeginService(std::shared_ptr<BusinessServiceDocument> serviceDocument) override;
    void EndService(std::shared_ptr<BusinessServiceDocument> serviceDocument) override;

protected:
    void OnInit() override;
};

// The town's spawner of walk-in customers. It keeps its registry but sends nobody yet.
class TownHumanCustomerHandler : public IIBCustomerHandler {
public:
    void Init(Ref<IBCustomerManager> customerManager) override { m_IBCustomerManager = customerManager; }
    Ref<IBCustomer> SpawnCustomer(ServiceType serviceType) override;
    void ReturnCustomer(Ref<IBCustomer> customer) override;

private:
    Ref<IBCustomerManager> m_IBCustomerManager;
};

} // namespace Tovak
