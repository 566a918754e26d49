#include "game/town/upgrades/IBUpgradeManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeDataSO.h"
#include "game/town/upgrades/UpgradeMappingsSO.h"

#include <atomic>

namespace Tovak {

REGISTER_CLASS(IBUpgradeManager);

namespace {

template <class T>
Ref<T> TwinOr(Ref<T> twin, Ref<T> plain) {
    return ABTestManager::IS_FUNNEL_FIX_AB_T1 && twin ? twin : plain;
}

// An upgrade's value is its default until an offer of the era's lists is bought, which sets it to the offer's value,
// so that no value that the town's save holds lies outside those. The town sets the bounds before it reads its record;
// until then only the float's hold.
std::atomic<float> s_SmallestUpgradeValue = 0;
std::atomic<float> s_LargestUpgradeValue = std::numeric_limits<float>::max();

void SetUpgradeValueBounds(std::initializer_list<Ref<IBUpgradeDataSO>> dataLists,
                           std::initializer_list<Ref<IBSecondaryUpgradeListSO>> offerLists) {
    float smallest = 1, largest = 1;
    const auto take = [&](float value) {
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    };
    for (const Ref<IBUpgradeDataSO>& data : dataLists)
        if (data)
            for (const auto& [upgrade, known] : data->UpgradeDataDict)
                take(known.DefaultValue);
    for (const auto& [upgrade, value] : IBConstants::DefaultUpgradeValues)
        take(value);
    for (const Ref<IBSecondaryUpgradeListSO>& list : offerLists)
        if (list)
            for (const IBSecondaryUpgradeEntry& entry : list->SecondaryUpgradeEntries)
                take(entry.UpgradeValue);
    s_SmallestUpgradeValue = std::max(smallest, 0.0F);
    s_LargestUpgradeValue = largest;
}

} // namespace

void IBUpgradeManager::Payload::Describe(Fields& fields) {
    fields("UpgradeConfigDict", UpgradeConfigDict,
           Between(s_SmallestUpgradeValue.load(), s_LargestUpgradeValue.load()));
    fields("HasShownIngress", HasShownIngress);
}

void IBUpgradeManager::Describe(Fields& fields) {
    fields.Required("m_SecondaryUpgradesPanel", m_SecondaryUpgradesPanel);
    fields.Required("m_UpgradeMappingsSO", m_UpgradeMappingsSO);
    fields.Required("m_IBSecondaryUpgradeListSO", m_IBSecondaryUpgradeListSO);
    fields("m_IBSecondaryUpgradeListSO_AB", m_IBSecondaryUpgradeListSO_AB);
    fields.Required("m_UpgradeDataSO", m_UpgradeDataSO);
    fields("m_UpgradeDataSO_AB", m_UpgradeDataSO_AB);
    fields.Method("ShowPanel", [this] { ShowPanel(); });
}

void IBUpgradeManager::OnAwake() {
    SetUpgradeValueBounds({m_UpgradeDataSO, m_UpgradeDataSO_AB},
                          {m_IBSecondaryUpgradeListSO, m_IBSecondaryUpgradeListSO_AB});
    m_CurrentPayload = TovakSDK::DB->GetPayload<Payload>(DBKey());
    IBSecondaryUpgradeListSO()->Initialise();
    TovakSDK::RegisterGameManagerComponent(this);
}

void IBUpgradeManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void IBUpgradeManager::Initialize(Ref<TownManager> townManager) {
    m_TownTrainSystem = townManager->GetTownSystem<TownTrainSystem>();
    m_TownTrainSystem->OnActiveServicesUpdated.Connect(this, &IBUpgradeManager::OnActiveServicesUpdated);
    for (const auto& [service, upgrades] : m_UpgradeMappingsSO->ServiceTypeToUpgradeConfig)
        for (const auto& [category, upgrade] : upgrades)
            m_UpgradeToServiceTypeDict.Set(upgrade, service);
    m_SecondaryUpgradesPanel->Initialize(this);
}

float IBUpgradeManager::GetUpgradeValue(IBUpgrade upgrade) const {
    if (const float* stored = m_CurrentPayload.UpgradeConfigDict.Find(upgrade))
        return *stored;
    const IBUpgradeData* data = IBUpgradeDataSO()->UpgradeDataDict.Find(upgrade);
    return data ? data->DefaultValue : 1;
}

float IBUpgradeManager::GetUpgradeValueForServiceCategory(ServiceType serviceType,
                                                          UpgradeCategegory upgradeCategegory) const {
    const UpgradeCategoryToUpgradeDict* upgrades = m_UpgradeMappingsSO->ServiceTypeToUpgradeConfig.Find(serviceType);
    const IBUpgrade* upgrade = upgrades ? upgrades->Find(upgradeCategegory) : nullptr;
    return upgrade ? GetUpgradeValue(*upgrade) : 1;
}

void IBUpgradeManager::ApplyUpgrade(IBUpgrade upgrade, float value, Operation operation, double cost) {
    const float stored = Store(upgrade, value, operation);
    TovakSDK::DB->SetPayload(DBKey(), m_CurrentPayload);
    OnUpgradeDone(upgrade, stored, cost);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

void IBUpgradeManager::ApplyUpgradeWithoutSave(IBUpgrade upgrade, float value, Operation operation, double cost) {
    OnUpgradeDone(upgrade, Store(upgrade, value, operation), cost);
}

float IBUpgradeManager::Store(IBUpgrade upgrade, float value, Operation operation) {
    float& stored = m_CurrentPayload.UpgradeConfigDict[upgrade];
    switch (operation) {
    case Operation::ADD: stored += value; break;
    case Operation::MULTIPLY: stored *= value; break;
    case Operation::ASSIGN: stored = value; break;
    }
    return stored;
}

Ref<Sprite> IBUpgradeManager::IconForUpgrade(IBUpgrade upgrade) const {
    return IBUpgradeDataSO()->UpgradeDataDict.At(upgrade).Icon;
}

void IBUpgradeManager::ShowPanel() const {
    m_SecondaryUpgradesPanel->Show();
}

void IBUpgradeManager::OnActiveServicesUpdated(ServiceType) const {
    m_SecondaryUpgradesPanel->Rebuild();
}

Ref<IBSecondaryUpgradeListSO> IBUpgradeManager::IBSecondaryUpgradeListSO() const {
    return TwinOr(m_IBSecondaryUpgradeListSO_AB, m_IBSecondaryUpgradeListSO);
}

Ref<IBUpgradeDataSO> IBUpgradeManager::IBUpgradeDataSO() const {
    return TwinOr(m_UpgradeDataSO_AB, m_UpgradeDataSO);
}

const OrderedSet<ServiceType>& IBUpgradeManager::ActiveServices() const {
    return m_TownTrainSystem->ActiveServices();
}

} // namespace Tovak
