/*
 * Loads, changes and saves the era's upgrade values, and answers reads with the stored value, the
 * configured default or 1, in that order. On waking it derives the bounds for stored values from
 * the configured lists, and only then reads the saved record, whose description asks for those
 * bounds. Initialize later ties it to the town's services and hands itself to the panel. Changes
 * go through Store and are announced by OnUpgradeDone with the resulting value.
 */
#include "game/town/upgrades/IBUpgradeManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeDataSO.h"
#include "game/town/upgrades/UpgradeMappingsSO.h"

#include <map>
#include <mutex>

namespace Tovak {

REGISTER_CLASS(IBUpgradeManager);

namespace {

// Both conditions must hold, so an experiment without a configured twin falls back to the plain
// asset.
template <class T>
Ref<T> TwinOr(Ref<T> twin, Ref<T> plain) {
    return ABTestManager::IS_FUNNEL_FIX_AB_T1 && twin ? twin : plain;
}

// An upgrade's value is its default until an offer of the era's lists is bought, which sets it to the offer's value,
// so that no value that the town's save holds lies outside those of its own upgrade. The town sets the bounds before
// it reads its record; until then only the float's hold, and an upgrade that no list names has the bounds of all.
struct UpgradeValueBounds {
    // Guards both sets of bounds, which are shared by the whole process and not owned by a
    // manager.
    std::mutex Mutex;
    NumberRange OfAll = Between(0, std::numeric_limits<float>::max());
    std::map<IBUpgrade, NumberRange> OfEach;
};
UpgradeValueBounds s_UpgradeValueBounds;

// Returns a copy, so the caller holds no reference into the map once the lock is released.
NumberRange UpgradeValueRange(IBUpgrade upgrade) {
    const std::scoped_lock lock(s_UpgradeValueBounds.Mutex);
    const auto each = s_UpgradeValueBounds.OfEach.find(upgrade);
    return each != s_UpgradeValueBounds.OfEach.end() ? each->second : s_UpgradeValueBounds.OfAll;
}

// Takes the lists of both experiment arms, whichever is running, so that a value bought under one
// arm stays within bounds when the save is read under the other.
void SetUpgradeValueBounds(std::initializer_list<Ref<IBUpgradeDataSO>> dataLists,
                           std::initializer_list<Ref<IBSecondaryUpgradeListSO>> offerLists) {
    float smallest = 1, largest = 1;
    // Like all of them together, each takes 1 besides, which changes nothing.
    std::map<IBUpgrade, NumberRange> each;
    // Widens the overall range and the upgrade's own. With a default of 1 and offers of 0.8 and 2,
    // the own range goes from 1..1 to 0.8..1 and then to 0.8..2.
    const auto take = [&](IBUpgrade upgrade, float value) {
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
        NumberRange& range = each.try_emplace(upgrade, Between(1, 1)).first->second;
        range = Between(std::min<double>(range.Lowest, value), std::max<double>(range.Highest, value));
    };
    for (const Ref<IBUpgradeDataSO>& data : dataLists)
        if (data)
            for (const auto& [upgrade, known] : data->UpgradeDataDict)
                take(upgrade, known.DefaultValue);
    for (const auto& [upgrade, value] : IBConstants::DefaultUpgradeValues)
        take(upgrade, value);
    for (const Ref<IBSecondaryUpgradeListSO>& list : offerLists)
        if (list)
            for (const IBSecondaryUpgradeEntry& entry : list->SecondaryUpgradeEntries)
                take(entry.IBUpgrade, entry.UpgradeValue);
    // Negative configuration does not lower a bound below zero: a range of -1..3 becomes 0..3.
    for (auto& [upgrade, range] : each)
        range.Lowest = std::max(range.Lowest, 0.0);
    // The ranges are built in locals, so the lock covers only the handover. Both members change
    // under one lock, and no reader sees new bounds beside old ones.
    const std::scoped_lock lock(s_UpgradeValueBounds.Mutex);
    s_UpgradeValueBounds.OfAll = Between(std::max(smallest, 0.0F), largest);
    s_UpgradeValueBounds.OfEach = std::move(each);
}

} // namespace

// The range is passed as a function of the key because each upgrade has its own bounds.
void IBUpgradeManager::Payload::Describe(Fields& fields) {
    fields("UpgradeConfigDict", UpgradeConfigDict, std::function(UpgradeValueRange));
    fields("HasShownIngress", HasShownIngress);
}

void IBUpgradeManager::Describe(Fields& fields) {
    fields.Required("m_SecondaryUpgradesPanel", m_SecondaryUpgradesPanel);
    fields.Required("m_UpgradeMappingsSO", m_UpgradeMappingsSO);
    fields.Required("m_IBSecondaryUpgradeListSO", m_IBSecondaryUpgradeListSO);
    // Optional, as is the other twin, because TwinOr falls back to the plain asset.
    fields("m_IBSecondaryUpgradeListSO_AB", m_IBSecondaryUpgradeListSO_AB);
    fields.Required("m_UpgradeDataSO", m_UpgradeDataSO);
    fields("m_UpgradeDataSO_AB", m_UpgradeDataSO_AB);
    fields.Method("ShowPanel", [this] { ShowPanel(); });
}

// The bounds must come before GetPayload, or the record would be described with those of an
// earlier call or the wide initial ones. Registration comes last, when the values are loaded.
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
    // Turns the mapping round, from service and category to upgrade into upgrade to service.
    for (const auto& [service, upgrades] : m_UpgradeMappingsSO->ServiceTypeToUpgradeConfig)
        for (const auto& [category, upgrade] : upgrades)
            m_UpgradeToServiceTypeDict.Set(upgrade, service);
    // Comes last because the panel receives this manager, whose active services and reverse
    // mapping are ready only now.
    m_SecondaryUpgradesPanel->Initialize(this);
}

// The pointer is tested, not the value, so a stored 0 counts and does not fall through to the
// default.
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

// Saves before it signals, so listeners run when the new value is both readable and handed to the
// database. They get the result, not the argument: a stored 2 multiplied by 3 is announced as 6.
void IBUpgradeManager::ApplyUpgrade(IBUpgrade upgrade, float value, Operation operation, double cost) {
    const float stored = Store(upgrade, value, operation);
    TovakSDK::DB->SetPayload(DBKey(), m_CurrentPayload);
    OnUpgradeDone(upgrade, stored, cost);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
}

// The change stays in the payload in memory, and the next ApplyUpgrade writes it along with its
// own.
void IBUpgradeManager::ApplyUpgradeWithoutSave(IBUpgrade upgrade, float value, Operation operation, double cost) {
    OnUpgradeDone(upgrade, Store(upgrade, value, operation), cost);
}

// The lookup creates a missing entry at zero, so a first ADD of 2 gives 2 even where the default
// is 1. The new entry also counts in GetTotalUpgradesDone.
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

// The added service is not needed, since Rebuild looks for new rows itself.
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
