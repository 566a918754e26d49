/*
 * Turns the bought values of the customers upgrade into opened lines and substations. At game
 * start the earned entries open at once; after a purchase they play as timed routines. Both ways
 * go through TakeEarnedEntries, which hands out each value once per run, so what was opened at the
 * start is not played again later.
 */
#include "game/town/railway/StationUnlockManager.h"

#include "engine/content/Fields.h"
#include "engine/spline/Spline.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/upgrades/IBUpgradeManager.h"

namespace Tovak {

REGISTER_CLASS(StationUnlockManager);

namespace {

// A track of 1350 units takes 4 seconds, one of 675 takes 2.
constexpr double k_TrackUnitsPerSecond = 1350.0 / 4;
constexpr double k_PauseAfterTrackSeconds = 0.5;
constexpr double k_SecondsPerSubstation = 3;

bool IsHidden(const RailwayLineStation& line) {
    return line.CurrentAvailabilityState() == IBAvailabilityState::HIDDEN;
}

} // namespace

void StationUnlockManager::Describe(Fields& fields) {
    fields.Required("m_IBUpgradeManager", m_IBUpgradeManager);
    fields.Required("m_StationManager", m_StationManager);
    fields("m_StationUnlockConfig", m_StationUnlockConfig);
    fields("m_FinalBurstConfig", m_FinalBurstConfig);
}

void StationUnlockManager::OnEnable() {
    m_IBUpgradeManager->OnUpgradeDone.Connect(this, &StationUnlockManager::OnUpgraded);
    TovakSDK::EventManager->StartListening(Bindings::Events::OnGameStart, this, &StationUnlockManager::OnGameStart);
}

void StationUnlockManager::OnDisable() {
    // Either partner may already be gone when the game shuts down, so both are checked.
    if (m_IBUpgradeManager)
        m_IBUpgradeManager->OnUpgradeDone.Disconnect(this);
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnGameStart, this, &StationUnlockManager::OnGameStart);
}

// Entries opened in an earlier game come through here again. That does no harm, because
// substations that are already open are skipped.
void StationUnlockManager::OnGameStart(const std::any&) {
    for (const StationUnlockConfigSO::Config& entry : TakeEarnedEntries())
        LineOf(entry)->OpenAtOnce(entry.SubstationIndexesToUnlockWith);
}

void StationUnlockManager::OnUpgraded(IBUpgrade upgrade, float, double) {
    if (upgrade == IBUpgrade::SERVICE_1_CUSTOMER)
        UpdateUnlockedStations();
}

void StationUnlockManager::UpdateUnlockedStations() {
    for (const StationUnlockConfigSO::Config& entry : TakeEarnedEntries())
        Unlock(entry);
}

// An offer that is bought after a dearer one leaves the upgrade's value as it is, and has its unlock all the same.
std::vector<StationUnlockConfigSO::Config> StationUnlockManager::TakeEarnedEntries() {
    std::vector<float> values = m_IBUpgradeManager->UI()->BoughtValuesOf(IBUpgrade::SERVICE_1_CUSTOMER);
    // The current value is added to the bought ones and is often among them. With 3 and 5 bought
    // and 5 current, the second 5 is refused by m_TakenValues. A value without an entry is marked
    // as taken as well.
    values.push_back(m_IBUpgradeManager->GetUpgradeValue(IBUpgrade::SERVICE_1_CUSTOMER));

    std::vector<StationUnlockConfigSO::Config> entries;
    for (const float value : values)
        if (m_TakenValues.Add(ToInt(value)))
            std::ranges::copy(EntriesFor(ToInt(value)), std::back_inserter(entries));
    return entries;
}

std::vector<StationUnlockConfigSO::Config> StationUnlockManager::EntriesFor(int customersValue) const {
    // Without the main table nothing opens, not even the final burst. The burst value reads only
    // its own asset, so a table entry under the same number is ignored.
    if (!m_StationUnlockConfig)
        return {};
    if (customersValue == FinalBurstConfig::k_CustomersValue)
        return m_FinalBurstConfig ? m_FinalBurstConfig->Configs : std::vector<StationUnlockConfigSO::Config>();
    if (const auto* entry = m_StationUnlockConfig->StationUnlockDict.Find(customersValue))
        return {*entry};
    return {};
}

// Callers use the result unchecked, so the id must belong to a railway line.
Ref<RailwayLineStation> StationUnlockManager::LineOf(const StationUnlockConfigSO::Config& stationData) const {
    return m_StationManager->GetStationFromID(stationData.RailwayStationID).As<RailwayLineStation>();
}

void StationUnlockManager::Unlock(const StationUnlockConfigSO::Config& stationData) {
    const Ref<RailwayLineStation> line = LineOf(stationData);
    const std::vector<int>& substations = stationData.SubstationIndexesToUnlockWith;
    m_IBUpgradeManager->UI()->Hide();
    // The routine is started, not awaited, so several entries taken together, as in the final
    // burst, play side by side.
    StartRoutine(IsHidden(*line) ? UnlockRailwayLineAndSubstations(line, substations)
                                 : UnlockSubstationsRoutine(line, substations));
}

// The list is taken by value because the caller's entry is gone before the routine ends.
Routine StationUnlockManager::UnlockRailwayLineAndSubstations(Ref<RailwayLineStation> line,
                                                              std::vector<int> substationIndexes) {
    const double duration = line->GetSpline()->Length() / k_TrackUnitsPerSecond;
    line->UnlockRailwayLine(static_cast<float>(duration));
    // UnlockRailwayLine returns while its animation still runs, so the wait covers it: a track of
    // 675 units gives 2 + 0.5 seconds before the first substation opens.
    co_await Seconds(duration + k_PauseAfterTrackSeconds);
    co_await UnlockSubstationsRoutine(line, std::move(substationIndexes));
}

Routine StationUnlockManager::UnlockSubstationsRoutine(Ref<RailwayLineStation> line,
                                                       std::vector<int> substationIndexes) {
    for (const int index : substationIndexes) {
        line->UnlockSubstation(index);
        co_await Seconds(k_SecondsPerSubstation);
    }
}

// Here the level is the key in the table. The value is not marked as taken, so the normal path can
// still hand out the same entry.
void StationUnlockManager::UpdateUnlockedStations(int level) {
    const StationUnlockConfigSO::Config& entry = m_StationUnlockConfig->StationUnlockDict.At(level);
    const Ref<RailwayLineStation> line = LineOf(entry);
    if (IsHidden(*line)) {
        line->UnlockWithSubstations(entry.SubstationIndexesToUnlockWith);
        m_IBUpgradeManager->UI()->Hide();
    } else {
        line->ChangeSubstationAvailability(entry.SubstationIndexesToUnlockWith, IBAvailabilityState::AVAILABLE);
    }
}

} // namespace Tovak
