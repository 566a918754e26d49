#pragma once

#include "engine/data/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/production/items/Item.h"
#include "game/production/resources/IResourceZoneComponent.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class ConveyorBelt;
class MinerMachineInfoUI;
class MiningArea;
class ProceduralStockSystem;
class TovakProgressBar;

// The saved job of one drill.
struct MinerData {
    DateTime StartSpinTime = DateTime::Min(); // the minimum: no job was ever started
    float Duration = 0;
    Item::Type LastMiningItem = Item::Type::Coal;
    int ItemsLeftToMine = 0;
    int TotalItemsToMine = 0;

    void Describe(Fields& fields);
};

// A drill. It runs one job at a time, spreading the job's items evenly over its duration onto its belt, pauses while
// the pile at the belt's end is full, and after a restart hands over at once what it owed for the time away.
class MinerMachine : public IStateBehaviour<MinerMachine>, public IAvailabilityComponent, public IResourcePickupUser {
public:
    struct MinerOutputSettings {
        Ref<Tovak::ConveyorBelt> ConveyorBelt;
        Ref<ProceduralStockSystem> OutputStock;

        void Describe(Fields& fields);
    };
    using MinerOutputSettingsDict = SerializedDictionary<Item::Type, MinerOutputSettings>;

    Signal<> OnResourceProduced;
    Signal<Item::Type, int> OnMiningCompleted;

    void Describe(Fields& fields) override;

    // Gives the drill its place in the mine, before anything else happens to it.
    void Register(Ref<MiningArea> area, int number);
    // Restores its job. Once a scene, when the mine starts work.
    void Initialize(Ref<MiningArea> area, MinerData* minerData);

    void StartMineRotation(Item::Type item, float duration, int count);
    void FinishMineRotation();

    std::string UniqueId() const override { return "Miner_" + std::to_string(m_UniqueNumberId); }
    int UniqueNumberId() const { return m_UniqueNumberId; }
    IBAvailabilityState DefaulAvailabilitytState() const override { return m_DefaultState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentAvailabilityState; }
    void SetAvailabilityState(IBAvailabilityState state) override;
    void ChangeAvailabilityState(IBAvailabilityState state);

    void OnResourcePickedUp(Ref<IResourceItem> item) override;

    float GetRemainingRotationTime() const;
    std::string GetProgressText() const;
    Item::Type GetMiningResourceType() const { return Data().LastMiningItem; }
    bool IsPaused() const;
    bool IsBusy() const;
    bool CanSpawnResources() const;
    bool CanMine(Item::Type item) const { return m_MinerOutputSettingsDict.Contains(item); }
    std::vector<Item::Type> GetSelectableResources() const;
    float GetCompletedPercentage() const;
    Ref<GameObject> MinerCenter() const { return m_MinerCenter; }
    float StartRotation() const { return m_StartRotation; }
    float TargetRotation() const { return m_TargetRotation; }
    float RotationDuration() const { return Data().Duration; }
    int ItemsLeftToMine() const { return Data().ItemsLeftToMine; }
    Ref<ProceduralStockSystem> GetCurrentOutputStock() const;
    Ref<Tovak::ConveyorBelt> GetCurrentConveyor() const;
    const MinerData& Data() const;
    int InTransitResourceCount() const { return m_InTransitResourceCount; }

    // The work of its states.
    void SetWorking(bool isWorking);
    void StartRotating();
    void StartSkipping();
    void StopWork();
    void WatchOutputStock(bool isWatching);
    void AnnounceCompletion();
    void SaveData();

protected:
    StateMap CreateStates() override;
    void OnLateUpdate() override;

private:
    Routine SpawnLoop(float interval);
    Routine SkipLoop();
    bool SpawnResource();
    void OnOutputStockChanged();
    void SetCurrentState();
    void AddProduced(Ref<Item> item, Ref<ProceduralStockSystem> stock, bool withTween);
    MinerData& Job();

    IBAvailabilityState m_DefaultState = IBAvailabilityState::HIDDEN;
    IBAvailabilityState m_CurrentAvailabilityState = IBAvailabilityState::NONE;
    Ref<MinerMachineInfoUI> m_MinerMachineInfoUI;
    MinerOutputSettingsDict m_MinerOutputSettingsDict;
    Ref<GameObject> m_MinerCenter;
    std::vector<Ref<Animator>> m_Animator;
    Ref<GameObject> m_ParticlePlayPos;
    Ref<GameObject> m_Display;

    Ref<MiningArea> m_MiningArea;
    MinerData* m_MinerData = nullptr;
    MinerData m_UnsetData;
    float m_StartRotation = 0;
    float m_TargetRotation = 360;
    int m_UniqueNumberId = 0;
    int m_InTransitResourceCount = 0;
    bool m_IsDoneThisFrame = false;
    RoutineHandle m_WorkRoutine;
    Tween m_HeadTween;
};

// A drill's states. Rotating and paused count as busy; idle as free.
class MinerMachineIdle : public IState {
public:
    void OnEnter() override;
};
class MinerMachineRotating : public IState {
public:
    void OnEnter() override;
    void OnExit() override;
};
class MinerMachineSkipped : public IState {
public:
    void OnEnter() override;
    void OnExit() override;
};
class MinerMachineDone : public IState {
public:
    void OnEnter() override;
};
class MinerMachinePaused : public IState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// The sign over a drill: what it digs and how far the job has come.
class MinerMachineInfoUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<MinerMachine> minerMachine);
    void UpdateIcon();

private:
    void Repaint();

    Ref<Canvas> m_Canvas;
    Ref<Image> m_MiningIcon;
    Ref<GameObject> m_ProgressStateUI;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Label> m_ProgressTM;
    Ref<GameObject> m_StoppedStateUI;
    Ref<MinerMachine> m_MinerMachine;
};

} // namespace Tovak
