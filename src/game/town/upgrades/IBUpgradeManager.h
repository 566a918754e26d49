#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/IManager.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

class IBSecondaryUpgradeListSO;
class IBSecondaryUpgradePanelUI;
class IBUpgradeDataSO;
class TownManager;
class TownTrainSystem;
class UpgradeMappingsSO;

// Keeps the values of the secondary upgrades for this era. Read them at the moment of use:
//
//     TovakSDK::Secondary->GetUpgradeValueForServiceCategory(service, UpgradeCategegory::SERVICE_SPEED);
class IBUpgradeManager : public Component, public IManager {
public:
    static constexpr std::string_view DBKey() { return "IBUpgradeConfig_Key"; }

    // The upgrade, its new value and what was paid.
    Signal<IBUpgrade, float, double> OnUpgradeDone;
    Signal<bool> OnPanelVisibilityChanged;

    void Describe(Fields& fields) override;

    // Values can be read from the first on. The second comes when the town starts, and fills the panel.
    void OnAwake() override;
    void Initialize(Ref<TownManager> townManager);

    // The stored value, or else the upgrade's default. Whatever is not configured reads 1.
    float GetUpgradeValue(IBUpgrade upgrade) const;
    float GetUpgradeValueForServiceCategory(ServiceType serviceType, UpgradeCategegory upgradeCategegory) const;

    // Neither charges the cost. Adding and multiplying start from zero, not from the default.
    void ApplyUpgrade(IBUpgrade upgrade, float value, Operation operation, double cost);
    void ApplyUpgradeWithoutSave(IBUpgrade upgrade, float value, Operation operation, double cost);

    // Counts upgrades, however often each was bought.
    int GetTotalUpgradesDone() const { return m_CurrentPayload.UpgradeConfigDict.Count(); }

    // Throws for an upgrade without data.
    Ref<Sprite> IconForUpgrade(IBUpgrade upgrade) const;

    void ShowPanel() const;
    Ref<IBSecondaryUpgradePanelUI> UI() const { return m_SecondaryUpgradesPanel; }
    Ref<IBSecondaryUpgradePanelUI> GetSecondaryUpgradePanelUI() const { return UI(); }

    // The twins of the first two take over while their experiment runs.
    Ref<Tovak::IBSecondaryUpgradeListSO> IBSecondaryUpgradeListSO() const;
    Ref<Tovak::IBUpgradeDataSO> IBUpgradeDataSO() const;
    Ref<Tovak::UpgradeMappingsSO> UpgradeMappingsSO() const { return m_UpgradeMappingsSO; }

    // These need Initialize.
    const OrderedMap<IBUpgrade, ServiceType>& UpgradeToServiceTypeDict() const { return m_UpgradeToServiceTypeDict; }
    const OrderedSet<ServiceType>& ActiveServices() const;

protected:
    void OnDestroy() override;

private:
    struct Payload {
        OrderedMap<IBUpgrade, float> UpgradeConfigDict = IBConstants::DefaultUpgradeValues;
        bool HasShownIngress = false;

        void Describe(Fields& fields);
    };

    float Store(IBUpgrade upgrade, float value, Operation operation);
    void OnActiveServicesUpdated(ServiceType addedService) const;

    Ref<IBSecondaryUpgradePanelUI> m_SecondaryUpgradesPanel;
    Ref<Tovak::UpgradeMappingsSO> m_UpgradeMappingsSO;
    Ref<Tovak::IBSecondaryUpgradeListSO> m_IBSecondaryUpgradeListSO;
    Ref<Tovak::IBSecondaryUpgradeListSO> m_IBSecondaryUpgradeListSO_AB;
    Ref<Tovak::IBUpgradeDataSO> m_UpgradeDataSO;
    Ref<Tovak::IBUpgradeDataSO> m_UpgradeDataSO_AB;

    Ref<TownTrainSystem> m_TownTrainSystem;
    Payload m_CurrentPayload;
    OrderedMap<IBUpgrade, ServiceType> m_UpgradeToServiceTypeDict;
};

} // namespace Tovak
