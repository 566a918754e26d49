#pragma once

#include "engine/data/SlotSet.h"
#include "game/production/items/Item.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/stations/IAvailabilityComponent.h"

#include <map>

namespace Tovak {

class JobEntryBtn;
class MinerMachine;
class MiningArea;
class ProceduralStockSystem;
class RVButton;
class ResourceJobEntry;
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

// The board's panel: one row for each kind, with a slot for each job that may run.
class ResourceJobSelectorUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ResourceJobSelector> selector);
    void Show();
    void Hide();
    void SetupEntry(Item::Type item, const ResourceJobSettings& settings);
    void UpdateEntry(const ResourceJobUIData& data);
    void SetEnabled(Item::Type item, bool isEnabled);
    Ref<GameObject> GetButtonWithID(ResourceJobSelectorUIBtnID id) const;
    Ref<GameObject> GetJobButtonToBeActivated(Item::Type item, int slot) const;
    void CreateVisualEffectForStartingJob(Item::Type item, int slot);
    bool IsShown() const;

private:
    Ref<ResourceJobEntry> m_RowTemplate;
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_JobsParentPnl;
    Ref<GameObject> m_MoveTransition;
    Ref<Button> m_ExitBtn;
    Ref<Label> m_AvailableTxt;
    Ref<Label> m_InUseTxt;
    Ref<GameObject> m_AvailableDrillIcon;

    std::map<Item::Type, Ref<ResourceJobEntry>> m_JobEntries;
    Ref<ResourceJobSelector> m_ResourceJobSelector;
};

// The row of one kind.
class ResourceJobEntry : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ResourceJobSelector> selector, Item::Type item, const ResourceJobSettings& settings);
    void UpdateData(const ResourceJobUIData& data);
    void SetEnabled(bool isEnabled);
    Ref<GameObject> GetButton() const;
    Ref<GameObject> JobBtnParentTMAt(int slot) const;

private:
    Ref<JobEntryBtn> m_SlotTemplate;
    Ref<GameObject> m_JobBtnParent;
    Ref<Image> m_JobImage;
    Ref<GameObject> m_AvailablePnl;
    Ref<GameObject> m_UnAvailablePnl;
    Ref<Label> m_JobNameTxt;
    Ref<Label> m_TimePerJobTxt;
    Ref<Label> m_QuantityAmtTxt;
    Ref<GameObject> m_MaxText;
    Ref<GameObject> m_StockFullTM;

    std::vector<Ref<JobEntryBtn>> m_JobBtns;
    Item::Type m_ItemType = Item::Type::Coal;
    Ref<ResourceJobSelector> m_ResourceJobSelector;
    bool m_IsEnabled = true;
};

// One slot: an empty one offers a job, a full one shows its progress and a skip.
class JobEntryBtn : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ResourceJobSelector> selector, int index, Item::Type item);
    void UpdateEntry(const IndividualJobUIData& job);
    void ShowUnSelectedPnl();
    void HideUnSelectedPnl();

    // The skip button was pressed, and its video closed.
    void OnSkipPressed() { m_SkipTarget = m_MinerShown; }
    void OnRVClosed(bool isRewarded);

private:
    void OnTap();

    Ref<Label> m_CollectionAmtTxt;
    Ref<Label> m_TimeRemainingTxt;
    Ref<Label> m_PausedTxt;
    Ref<Button> m_SelectedBtn;
    Ref<Image> m_ProgressBarFill;
    Ref<RVButton> m_SkipButton;
    Ref<GameObject> m_SelectedPnl;
    Ref<GameObject> m_UnSelectedPnl;
    Ref<GameObject> m_RotateTransform;

    int m_Index = 0;
    Item::Type m_ItemType = Item::Type::Coal;
    int m_MinerShown = -1; // the drill of the job it shows
    int m_SkipTarget = -1; // the drill whose job a video under way skips, even if the jobs move meanwhile
    Ref<ResourceJobSelector> m_ResourceJobSelector;
};

} // namespace Tovak
