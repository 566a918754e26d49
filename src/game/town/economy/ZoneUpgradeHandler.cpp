/*
 * Loads a zone's saved levels, sells further ones against the wallet and tells listeners what
 * changed. Initialize has to come first, because the save key and the currency come from its
 * config and the record lookup refuses to work on an empty dictionary. From then on a purchase
 * runs through payment, the raised level, the save, a fresh look at what is affordable and finally
 * the OnUpgrade signal. Wallet updates lead to the same affordability check. Prices and values are
 * computed by the zone's economy asset from the levels kept here.
 */
#include "game/town/economy/ZoneUpgradeHandler.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/Constants.h"
#include "game/services/abtest/ABTestManager.h"

namespace Tovak {

REGISTER_CLASS(ZoneUpgradeHandler);

void ZoneUpgradeHandler::UpgradeData::Describe(Fields& fields) {
    // A zone's level and milestones only grow within an era.
    fields("CurrentLevel", CurrentLevel, AtLeast(0).Growing());
    fields("MilestonesAchieved", MilestonesAchieved, AtLeast(0).Growing());
}

void ZoneUpgradeHandler::Payload::Describe(Fields& fields) {
    fields("UpgradeDataDict", UpgradeDataDict);
    fields("IsManualAutomationToggleOn", IsManualAutomationToggleOn);
}

void ZoneUpgradeHandler::Describe(Fields& fields) {
    fields.Required("m_ZoneSO", m_ZoneSO);
    fields("m_ZoneSO_AB", m_ZoneSO_AB);
    fields("m_DefaultUpgradeProperty", m_DefaultUpgradeProperty);
}

// The config is stored before anything else, since DBKey and Balance read it. Listeners that want
// the first change of the upgradable state must be connected before this call, as it may be
// signalled from here; the milestone counts are filled in only after that.
void ZoneUpgradeHandler::Initialize(Config config) {
    m_Config = std::move(config);
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
    // The default property starts at level 0, which means locked. Were it left to RecordOf, it
    // would get level 1 and the zone would begin unlocked.
    m_Payload.UpgradeDataDict.TryAdd(m_DefaultUpgradeProperty, {.CurrentLevel = 0});
    KeepLevelsWithinTheirMaximum();

    EvaluateUpgradable(Balance());
    // Subscribed only once the records are loaded, because a wallet update asks for levels and
    // RecordOf throws while there are none.
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    // Asking for the level also creates and saves a level 1 record for a property of the economy
    // that had none.
    for (const UpgradeProperty property : ZoneSO()->UpgradePropertiesDict.Keys())
        m_MilestonesAchievedDict.Set(property, ZoneSO()->MilestonesAchievedAt(property, CurrentLevel(property)));
}

// A level above the last one of the zone's economy is none that an upgrade reached: the zone counts as complete.
void ZoneUpgradeHandler::KeepLevelsWithinTheirMaximum() {
    for (auto& [property, record] : m_Payload.UpgradeDataDict) {
        // A saved property that the current economy lacks is left as it is, since asking for its
        // maximum would throw.
        if (!ZoneSO()->UpgradePropertiesDict.Contains(property) || record.CurrentLevel <= MaxLevel(property))
            continue;
        TovakSDK::DB->ReportImpossible(
            DBKey(), fmt::format("UpgradeDataDict/{}/CurrentLevel", EnumName(property)),
            fmt::format("expected at most level {}, found {}; the zone's last level is taken", MaxLevel(property),
                        record.CurrentLevel));
        // With a maximum of 50, a saved level 60 becomes 50 and is written back, so the report
        // does not come again at the next start.
        record.CurrentLevel = MaxLevel(property);
        Save();
    }
    // A milestone is counted at each level of the table that an upgrade reaches, so there are never more than that.
    for (auto& [property, record] : m_Payload.UpgradeDataDict) {
        if (!ZoneSO()->UpgradePropertiesDict.Contains(property))
            continue;
        // This runs after the levels were lowered, so the count is checked against the corrected
        // level. Only a surplus is cut; a counter below the table's count stays.
        const int reached = ZoneSO()->MilestonesAchievedAt(property, record.CurrentLevel);
        if (record.MilestonesAchieved <= reached)
            continue;
        TovakSDK::DB->ReportImpossible(
            DBKey(), fmt::format("UpgradeDataDict/{}/MilestonesAchieved", EnumName(property)),
            fmt::format("expected at most the {} milestones up to level {}, found {}; those are taken", reached,
                        record.CurrentLevel, record.MilestonesAchieved));
        record.MilestonesAchieved = reached;
        Save();
    }
}

// The wallet was handed a pointer to this component, which must be withdrawn before the component
// goes.
void ZoneUpgradeHandler::OnDestroy() {
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

Ref<ZoneSO> ZoneUpgradeHandler::ZoneSO() const {
    // Chosen anew at each call. Both configurations work on the same saved levels, because the
    // save key does not depend on the choice.
    return m_ZoneSO_AB && ABTestManager::IS_FUNNEL_FIX_AB_T1 ? m_ZoneSO_AB : m_ZoneSO;
}

bool ZoneUpgradeHandler::IsUnlocked() const {
    return m_Payload.UpgradeDataDict.At(m_DefaultUpgradeProperty).CurrentLevel > 0;
}

// Call this only while the zone is locked: the level is set to 1, whatever it was. It is set
// before the payment so that the wallet's update already finds the zone at level 1.
void ZoneUpgradeHandler::Unlock() {
    m_Payload.UpgradeDataDict.At(m_DefaultUpgradeProperty).CurrentLevel = 1;
    if (Balance() >= UnlockCost())
        TovakSDK::Currency->ReduceCurrencyCountBy(m_Config.Currency, UnlockCost());
    Save();
    OnUpgrade(InfoFor(m_DefaultUpgradeProperty));
}

bool ZoneUpgradeHandler::Upgrade(UpgradeProperty property) {
    UpgradeData& record = m_Payload.UpgradeDataDict.At(property);
    // The price belongs to the level being left, so it is read before the level rises and the same
    // figure is both checked and charged.
    const double cost = CostForNextUpgrade(property);
    if (IsAtMaxLevel(property) || Balance() < cost)
        return false;

    TovakSDK::Currency->ReduceCurrencyCountBy(m_Config.Currency, cost);
    ++record.CurrentLevel;
    // Levels rise one at a time, so testing for an exact match with a milestone's level cannot
    // skip one.
    const bool isMilestone =
        ZoneSO()->GetUpgradePropertyConfig(property).SortedMultipliers().contains(record.CurrentLevel);
    // The saved counter is raised and then copied over the count made at start-up.
    if (isMilestone)
        m_MilestonesAchievedDict.Set(property, ++record.MilestonesAchieved);
    // Saved before the signals, so that listeners come after the new level is stored.
    Save();

    // The wallet told of the payment while the old level's price still held.
    EvaluateUpgradable(Balance());

    // Built after the rise, so the price and the value are those of the new level. InfoFor leaves
    // both flags false, and they are filled in here.
    ZoneUpgradeInfo info = InfoFor(property);
    info.WasMilestoneUpgrade = isMilestone;
    info.HasReachedMaxLevel = IsAtMaxLevel(property);
    OnUpgrade(info);
    return true;
}

void ZoneUpgradeHandler::SetManualAutomationToggleState(bool isOn) {
    m_Payload.IsManualAutomationToggleOn = isOn;
    Save();

    ZoneAutomationEventData data;
    data.GachaCard = ZoneSO()->GachaCard;
    data.ZoneUpgradeHandler = this;
    TovakSDK::Events->TriggerEvent(
        isOn ? TovakEvent::ZoneUpgrade::AutomationEnabled : TovakEvent::ZoneUpgrade::AutomationDisabled, data);
}

// Not const, because reading a level may create and save a missing record.
double ZoneUpgradeHandler::CurrentValueForProperty(UpgradeProperty property) {
    return ZoneSO()->GetValue(CurrentLevel(property), property);
}

// The maximum is not checked: at the last level this gives the value of a level that cannot be
// bought. Callers should ask IsAtMaxLevel first.
double ZoneUpgradeHandler::NextValueForProperty(UpgradeProperty property) {
    return ZoneSO()->GetValue(CurrentLevel(property) + 1, property);
}

double ZoneUpgradeHandler::CostForNextUpgrade(UpgradeProperty property) {
    return ZoneSO()->GetCost(CurrentLevel(property), property);
}

double ZoneUpgradeHandler::GetSecondaryValueAtLevel(UpgradeProperty property, int level) const {
    return ZoneSO()->GetSecondaryValueAtLevel(level, property);
}

double ZoneUpgradeHandler::GetAccumulatedIncome() {
    double sum = 0;
    for (const UpgradeProperty property : ZoneSO()->UpgradePropertiesDict.Keys())
        sum += CurrentValueForProperty(property);
    return sum;
}

// Call it only after Initialize: RecordOf takes a filled dictionary as the sign that the saved
// record was read. New records start at level 1 and reach the database with the next Save.
void ZoneUpgradeHandler::UpdatePayloadDict() {
    for (const UpgradeProperty property : ZoneSO()->UpgradePropertiesDict.Keys())
        m_Payload.UpgradeDataDict.TryAdd(property, {});
}

const std::string& ZoneUpgradeHandler::ValueFormatterFor(UpgradeProperty property) const {
    return ZoneSO()->GetValueFormatterFor(property);
}

std::vector<Bindings::Currency> ZoneUpgradeHandler::CurrencyToListenToForUpdates() const {
    return Constants::Currencies_Coin;
}

void ZoneUpgradeHandler::OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double) {
    EvaluateUpgradable(updatedCurrency);
}

ZoneUpgradeHandler::UpgradeData& ZoneUpgradeHandler::RecordOf(UpgradeProperty property) {
    // Before the saved record has been read, writing would replace it.
    if (m_Payload.UpgradeDataDict.IsEmpty())
        throw std::logic_error("the upgrade handler of " + Object().Path() + " is not initialised");
    // TryAdd reports whether it added something, so only a new record causes a write.
    if (m_Payload.UpgradeDataDict.TryAdd(property, {}))
        Save();
    return m_Payload.UpgradeDataDict.At(property);
}

void ZoneUpgradeHandler::Save() const {
    TovakSDK::DB->SetPayload(DBKey(), m_Payload);
}

double ZoneUpgradeHandler::Balance() const {
    return TovakSDK::Currency->GetCurrencyCount(m_Config.Currency);
}

ZoneUpgradeInfo ZoneUpgradeHandler::InfoFor(UpgradeProperty property) {
    return {.CurrentLevel = CurrentLevel(property),
            .MilestonesAchieved = GetMilestonesAchievedFor(property),
            .CostForNextUpgrade = CostForNextUpgrade(property),
            .CurrentIncome = CurrentValueForProperty(property),
            .UpgradedProperty = property};
}

// The default property's maximum decides for the whole zone: once it is reached, the zone is not
// upgradable whatever the balance. Otherwise one affordable property is enough.
void ZoneUpgradeHandler::EvaluateUpgradable(double balance) {
    const auto isAffordable = [&](const auto& entry) { return CostForNextUpgrade(entry.first) <= balance; };
    const bool isUpgradable =
        !IsAtMaxLevel(m_DefaultUpgradeProperty) && std::ranges::any_of(ZoneSO()->UpgradePropertiesDict, isAffordable);
    // The new state is stored before the signal, so a listener that asks IsZoneUpgradable gets the
    // new answer. An unchanged state is not announced.
    if (std::exchange(m_IsZoneUpgradable, isUpgradable) != isUpgradable)
        OnZoneUpgradableStateChange(isUpgradable);
}

} // namespace Tovak
