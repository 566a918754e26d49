/*
 * Hands out mining jobs to free drills and keeps the data that the job panel shows. Init sorts the
 * available drills into FreeMachines and BusyMachines and rebuilds the slots of jobs that are
 * still running. A tap goes from OnItemSelected through StartMinerRoutine to StartMiner; after
 * that the events of the drill move it between the two sets and close its slot. Changes reach the
 * panel through Repaint, and while the panel is open UpdateData refreshes the progress of the jobs
 * at short intervals.
 */
#include "game/production/mine/ResourceJobSelector.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/mine/MinerMachine.h"
#include "game/production/mine/MiningArea.h"
#include "game/production/mine/ResourceJobSelectorUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"

namespace Tovak {

REGISTER_CLASS(ResourceJobSelector);

namespace {

constexpr double k_StartDelaySeconds = 1;
constexpr double k_RefreshSeconds = 0.3;
// The number of free drills at which WasButtonWithIDPressed takes the first job as not yet given.
constexpr int k_FirstJobFreeDrills = 2;

} // namespace

void ResourceJobSettings::Describe(Fields& fields) {
    fields("JobSprite", JobSprite);
    fields.Required("ProductionTime", ProductionTime);
    fields.Required("ProductionQuantity", ProductionQuantity);
    fields.Required("TotalJobs", TotalJobs);
    fields.Check(ProductionQuantity > 0, "ProductionQuantity", "at least one item");
    fields.Check(TotalJobs > 0, "TotalJobs", "at least one slot");
}

void ResourceJobSelector::Describe(Fields& fields) {
    fields.Required("m_JobSettingsDict", m_JobSettingsDict);
    fields("m_InitialProductionRateSpeed", m_InitialProductionRateSpeed);
    fields.Required("m_ResourceJobSelectorUI", m_ResourceJobSelectorUI);
}

void ResourceJobSelector::Init(Ref<MiningArea> miningArea, const std::vector<Ref<MinerMachine>>& minerMachines) {
    m_MiningArea = miningArea;
    m_MinerMachines = minerMachines;
    m_CurrentResourceJobUIData = {};
    // Gives each kind an entry, even an empty one. The UI skips kinds that are missing from
    // IndividualData, so a row without jobs would otherwise not be painted.
    for (const auto& [item, settings] : m_JobSettingsDict)
        m_CurrentResourceJobUIData.IndividualData[item];
    // Must run before SetupEntry, as it clears the rows and stores the selector that each new row
    // receives.
    m_ResourceJobSelectorUI->Init(this);
    for (const auto& [item, settings] : m_JobSettingsDict) {
        m_ResourceJobSelectorUI->SetupEntry(item, settings);
        // The rows and CanStartJob read this map with at(), which throws for a missing kind, so it
        // has to be filled before the first Repaint.
        m_CurrentResourceJobUIData.CurrentStockCount[item] = miningArea->GetStockFor(item);
    }
    for (const Ref<MinerMachine>& miner : minerMachines) {
        miner->OnMiningCompleted.Connect(this, &ResourceJobSelector::OnMinerCompleted);
        miner->OnStateChange.Connect(this, &ResourceJobSelector::OnStateChange);
        miner->OnAvailabilityStateChange.Connect(this, &ResourceJobSelector::MinerMachineOnOnAvailabilityStateChange);
        // A locked drill belongs to neither set; its availability event adds it later.
        if (miner->CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
            continue;
        if (!miner->IsBusy()) {
            FreeMachines.Add(miner);
            continue;
        }
        BusyMachines.Add(miner);
        // Slot numbers run from 0 without gaps, so size() is the next one: with jobs in slots 0
        // and 1 the new job gets 2. Here the order follows the list of drills, not the order in
        // which the jobs were started.
        auto& slots = m_CurrentResourceJobUIData.IndividualData[miner->Data().LastMiningItem];
        slots[static_cast<int>(slots.size())] = {.MinerAssigned = miner->UniqueNumberId()};
    }
    m_IsShown = false;
    Repaint();
}

void ResourceJobSelector::Show() {
    m_IsShown = true;
    m_ResourceJobSelectorUI->Show();
    // A second Show without a Hide would otherwise leave two refresh routines running.
    m_UpdateDataRoutine.Stop();
    m_UpdateDataRoutine = StartRoutine(UpdateData());
}

void ResourceJobSelector::Hide() {
    m_IsShown = false;
    m_ResourceJobSelectorUI->Hide();
    m_UpdateDataRoutine.Stop();
}

void ResourceJobSelector::SetEnabled(Item::Type item, bool isEnabled) {
    m_ResourceJobSelectorUI->SetEnabled(item, isEnabled);
}

bool ResourceJobSelector::WasButtonWithIDPressed(ResourceJobSelectorUIBtnID id) const {
    // Presses are not recorded, so the answer is read from the state. With 2 free drills the first
    // job counts as not given; with 1 it counts as given.
    switch (id) {
    case ResourceJobSelectorUIBtnID::ClosePnlBtn: return !m_IsShown;
    case ResourceJobSelectorUIBtnID::FirstJobAssignmentBtn: return FreeMinersCount() != k_FirstJobFreeDrills;
    }
    return true;
}

Ref<GameObject> ResourceJobSelector::GetButtonTransformWithID(ResourceJobSelectorUIBtnID id) const {
    return m_ResourceJobSelectorUI->GetButtonWithID(id);
}

// The id is the drill's UniqueNumberId(), the same number that a slot keeps in MinerAssigned. An
// unknown id gives null, which the callers check for.
Ref<MinerMachine> ResourceJobSelector::GetMinerWithId(int id) const {
    for (const Ref<MinerMachine>& miner : m_MinerMachines)
        if (miner->UniqueNumberId() == id)
            return miner;
    return nullptr;
}

// Jobs already on their way to a drill count against the free drills, so two quick taps never want the same one.
bool ResourceJobSelector::CanStartJob(Item::Type item) const {
    const Ref<ProceduralStockSystem> stock = m_CurrentResourceJobUIData.CurrentStockCount.at(item);
    // With 2 free drills and 1 pending start another job may begin, as 2 > 1; with 2 pending it
    // may not. A true result also means that FreeMachines is not empty, which StartMiner relies
    // on.
    return FreeMinersCount() > m_PendingStarts && !stock->IsStockFull();
}

void ResourceJobSelector::OnItemSelected(Item::Type item, int slot) {
    if (!m_JobSettingsDict.Contains(item) || !CanStartJob(item)) {
        Repaint(); // gives the slot its button back
        return;
    }
    StartRoutine(StartMinerRoutine(item, slot));
}

Routine ResourceJobSelector::StartMinerRoutine(Item::Type item, int slot) {
    m_ResourceJobSelectorUI->CreateVisualEffectForStartingJob(
        item, static_cast<int>(m_CurrentResourceJobUIData.IndividualData[item].size()));
    (void)slot;
    // The drill stays in FreeMachines during the wait, so this count is what reserves it. A
    // repaint may enable the slot's button again before the wait is over, so the button alone
    // would not hold back a second tap.
    ++m_PendingStarts;
    co_await Seconds(k_StartDelaySeconds);
    // Taken back before the check, or this start would count against itself: 1 free drill and 1
    // pending start would give 1 > 1 and refuse the job.
    --m_PendingStarts;
    // The drill or the room may have gone in the meantime.
    if (CanStartJob(item))
        StartMiner(item);
    else
        Repaint();
}

// The job takes the next slot of its row, whichever was tapped, as the row shows its jobs from the left.
void ResourceJobSelector::StartMiner(Item::Type item) {
    const bool hadFirstJob = TovakSDK::GameData->IsGameStateActive(GameStates::FirstMiningJobStarted);
    const Ref<MinerMachine> miner = *FreeMachines.begin();
    float duration = m_JobSettingsDict.At(item).ProductionTime;
    if (!hadFirstJob) {
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstMiningJobStarted);
        // Used as a duration despite its name: the very first job takes this long in place of
        // ProductionTime.
        duration = m_InitialProductionRateSpeed;
    }
    miner->StartMineRotation(item, duration, m_JobSettingsDict.At(item).ProductionQuantity);
    // The slot is added only if the drill has really taken the job, so the row shows no job that
    // nobody works on.
    if (miner->IsBusy()) {
        auto& slots = m_CurrentResourceJobUIData.IndividualData[item];
        slots[static_cast<int>(slots.size())] = {.MinerAssigned = miner->UniqueNumberId()};
    }
    Repaint();
}

void ResourceJobSelector::OnRVSkipped(Item::Type item, int minerAssigned, bool isRewarded) {
    if (!isRewarded)
        return;
    // If the job ended while the video was playing, no slot holds this drill any more and nothing
    // is skipped.
    for (const auto& [slot, job] : m_CurrentResourceJobUIData.IndividualData[item])
        if (job.MinerAssigned == minerAssigned) {
            if (const Ref<MinerMachine> miner = GetMinerWithId(minerAssigned))
                miner->FinishMineRotation();
            // Finishing the job can lead to OnMinerCompleted, which replaces the map that this
            // loop runs over, so the loop must not go on.
            return;
        }
}

void ResourceJobSelector::OnMinerCompleted(Item::Type item, int minerNumber) {
    auto& slots = m_CurrentResourceJobUIData.IndividualData[item];
    const auto found =
        std::ranges::find_if(slots, [&](const auto& entry) { return entry.second.MinerAssigned == minerNumber; });
    if (found == slots.end())
        return;
    // Closes the gap: if slots 0, 1 and 2 are taken and 1 ends, 0 stays and 2 becomes 1. New jobs
    // use size() as their slot number, so with a gap left at 1 the next job would overwrite the
    // one in slot 2.
    std::map<int, IndividualJobUIData> closed;
    for (const auto& [slot, job] : slots)
        if (slot != found->first)
            closed[slot > found->first ? slot - 1 : slot] = job;
    // Done only after the loop, because found points into the old contents.
    slots = std::move(closed);
    if (const Ref<MinerMachine> miner = GetMinerWithId(minerNumber))
        FreeMachines.Add(miner);
    Repaint();
}

void ResourceJobSelector::OnStateChange(MinerMachine& minerMachine, StateType, StateType newState) {
    if (minerMachine.CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
        return;
    const Ref<MinerMachine> miner = &minerMachine;
    // A paused drill still has its job and so counts as busy. There is no repaint here; StartMiner
    // does it once the slot is filled.
    if (newState.Is<MinerMachineRotating>() || newState.Is<MinerMachinePaused>()) {
        BusyMachines.Add(miner);
        FreeMachines.Remove(miner);
    } else if (newState.Is<MinerMachineIdle>()) {
        FreeMachines.Add(miner);
        BusyMachines.Remove(miner);
        Repaint();
    }
}

void ResourceJobSelector::MinerMachineOnOnAvailabilityStateChange(Ref<IAvailabilityComponent> component,
                                                                  IBAvailabilityState, IBAvailabilityState state) {
    if (state != IBAvailabilityState::AVAILABLE)
        return;
    FreeMachines.Add(component.As<MinerMachine>());
    Repaint();
}

Routine ResourceJobSelector::UpdateData() {
    while (true) {
        for (auto& [item, slots] : m_CurrentResourceJobUIData.IndividualData)
            for (auto& [slot, job] : slots) {
                const Ref<MinerMachine> miner = GetMinerWithId(job.MinerAssigned);
                if (!miner)
                    continue;
                const MinerData& data = miner->Data();
                job.RemainingTime = miner->GetRemainingRotationTime();
                // With 10 items in total and 4 left the bar stands at 6 / 10 = 0.6. The test
                // avoids a division by zero when a drill has no items to mine.
                job.FillAmt = data.TotalItemsToMine > 0
                                  ? static_cast<float>(data.TotalItemsToMine - data.ItemsLeftToMine) /
                                        static_cast<float>(data.TotalItemsToMine)
                                  : 0;
                job.IsPaused = miner->IsPaused();
                job.ProgressText = miner->GetProgressText();
            }
        Repaint();
        co_await Seconds(k_RefreshSeconds);
    }
}

void ResourceJobSelector::Repaint() {
    // Set at each repaint, so it is right even while the panel is closed and UpdateData does not
    // run.
    m_CurrentResourceJobUIData.HasMinersAvailable = IsMinersAvailable();
    m_ResourceJobSelectorUI->UpdateEntry(m_CurrentResourceJobUIData);
}

} // namespace Tovak
