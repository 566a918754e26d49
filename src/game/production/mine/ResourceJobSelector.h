#pragma once

#include "engine/data/SlotSet.h"
#include "game/production/items/Item.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/stations/IAvailabilityComponent.h"

#include <map>

namespace Tovak {

class MinerMachine;
class MiningArea;
class ProceduralStockSystem;
class ResourceJobSelectorUI;

struct ResourceJobSettings {
    Ref<Sprite> JobSprite;
    float ProductionTime = 60;
    int ProductionQuantity = 10;
    int TotalJobs = 2;

    void Describe(Fields& fields);
};

using ItemToJobSettingDict = SerializedDictionary<Item::Type, ResourceJobSettings>;

// One running job as the panel shows it.
struct IndividualJobUIData {
    float FillAmt = 0;
    float RemainingTime = 0;
    int MinerAssigned = 0;
    bool IsPaused = false;
    std::string ProgressText;
};

struct ResourceJobUIData {
    bool HasMinersAvailable = false;
    std::map<Item::Type, Ref<ProceduralStockSystem>> CurrentStockCount;
    std::map<Item::Type, std::map<int, IndividualJobUIData>> IndividualData; // by slot
};

NAMED_ENUM(ResourceJobSelectorUIBtnID, FirstJobAssignmentBtn, ClosePnlBtn);

// The mine's job board. It knows which drills are free, starts a job on one when the player picks a slot, skips a job
// after a rewarded video, and frees the drill when its job ends. The jobs themselves are the drills' saved ones.
class ResourceJobSelector : public Component {
public:
    SlotSet<Ref<MinerMachine>> FreeMachines;
    SlotSet<Ref<MinerMachine>> BusyMachines;

    void Describe(Fields& fields) override;
    void Init(Ref<MiningArea> miningArea, const std::vector<Ref<MinerMachine>>& minerMachines);

    void Show();
    void Hide();
    bool IsShown() const { return m_IsShown; }
    void SetEnabled(Item::Type item, bool isEnabled);

    bool WasButtonWithIDPressed(ResourceJobSelectorUIBtnID id) const;
    Ref<GameObject> GetButtonTransformWithID(ResourceJobSelectorUIBtnID id) const;

    int FreeMinersCount() const { return FreeMachines.Count(); }
    int AvailableMinersCount() const { return FreeMachines.Count(); }
    int BusyMinersCount() const { return BusyMachines.Count(); }
    int InUseMinersCount() const { return BusyMachines.Count(); }
    int TotalMinersCount() const { return FreeMachines.Count() + BusyMachines.Count(); }
    bool IsMinersAvailable() const { return !FreeMachines.IsEmpty(); }
    bool IsAllJobsFull() const { return FreeMachines.IsEmpty(); }
    Ref<MinerMachine> GetMinerWithId(int id) const;

    const ItemToJobSettingDict& JobSettings() const { return m_JobSettingsDict; }
    const ResourceJobUIData& JobData() const { return m_CurrentResourceJobUIData; }

    // A tap on an empty slot, and a video watched for the job of a drill.
    void OnItemSelected(Item::Type item, int slot);
    void OnRVSkipped(Item::Type item, int minerAssigned, bool isRewarded);

private:
    bool CanStartJob(Item::Type item) const;
    Routine StartMinerRoutine(Item::Type item, int slot);
    void StartMiner(Item::Type item);
    void OnMinerCompleted(Item::Type item, int minerNumber);
    void OnStateChange(MinerMachine& minerMachine, StateType oldState, StateType newState);
    void MinerMachineOnOnAvailabilityStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                                 IBAvailabilityState state);
    Routine UpdateData();
    void Repaint();

    ItemToJobSettingDict m_JobSettingsDict;
    float m_InitialProductionRateSpeed = 10;
    Ref<ResourceJobSelectorUI> m_ResourceJobSelectorUI;

    Ref<MiningArea> m_MiningArea;
    std::vector<Ref<MinerMachine>> m_MinerMachines;
    ResourceJobUIData m_CurrentResourceJobUIData;
    bool m_IsShown = false;
    RoutineHandle m_UpdateDataRoutine;
    int m_PendingStarts = 0;
};

} // namespace Tovak
