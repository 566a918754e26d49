/*
 * Runs a drill as a state machine over one saved job record. StartMineRotation fills the record
 * and enters Rotating, where a routine puts items on the belt one by one while a tween turns the
 * head; Paused waits for room in the pile, Skipped hurries the rest out, and Done announces the
 * end before Idle follows. The state classes only call back into the machine, which holds the
 * routine, the tween and the counts. Initialize must bind the record before a job can be saved or
 * restored. The sign over the drill repaints on the machine's signals.
 */
#include "game/production/mine/MinerMachine.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/mine/MiningArea.h"
#include "game/production/resources/ConveyorBelt.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/world/stock/CounterUIManager.h"

#include <climits>

namespace Tovak {

REGISTER_CLASS(MinerMachine);
REGISTER_CLASS(MinerMachineInfoUI);

namespace {

// A skipped job aims to be over in this time however much is left: SkipLoop divides it among the
// items, and the head's way home takes just as long.
constexpr float k_SkipSeconds = 1;

// Measured on the clock, not in game time, so the hours the game was closed count too.
// SetCurrentState relies on that.
float ElapsedSince(const DateTime& start) {
    return static_cast<float>((DateTime::Now() - start).TotalSeconds());
}

} // namespace

void MinerData::Describe(Fields& fields) {
    fields("StartSpinTime", StartSpinTime);
    fields("Duration", Duration);
    fields("LastMiningItem", LastMiningItem);
    fields("ItemsLeftToMine", ItemsLeftToMine);
    fields("TotalItemsToMine", TotalItemsToMine);
}

void MinerMachine::MinerOutputSettings::Describe(Fields& fields) {
    fields.Required("ConveyorBelt", ConveyorBelt);
    fields.Required("OutputStock", OutputStock);
}

// The required references are used without a null test, such as m_MinerCenter and m_Display. The
// sign and the particle position may be missing, and the code that uses them checks first.
void MinerMachine::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields("m_DefaultState", m_DefaultState);
    fields("m_MinerMachineInfoUI", m_MinerMachineInfoUI);
    fields.Required("m_MinerOutputSettingsDict", m_MinerOutputSettingsDict);
    fields.Required("m_MinerCenter", m_MinerCenter);
    fields("m_Animator", m_Animator);
    fields("m_ParticlePlayPos", m_ParticlePlayPos);
    fields.Required("m_Display", m_Display);
}

StateMap MinerMachine::CreateStates() {
    return MakeStates<MinerMachineIdle, MinerMachineRotating, MinerMachineSkipped, MinerMachineDone,
                      MinerMachinePaused>();
}

void MinerMachine::Register(Ref<MiningArea> area, int number) {
    m_MiningArea = area;
    m_UniqueNumberId = number;
}

// The record is kept by pointer, not copied, so it must outlive its use here, and each change to
// the job lands in it directly. It has to be bound before SetCurrentState, which reads it to
// choose the first state.
void MinerMachine::Initialize(Ref<MiningArea> area, MinerData* minerData) {
    InitializeStateBehaviour();
    m_MiningArea = area;
    m_MinerData = minerData;
    SetCurrentState();
    if (m_MinerMachineInfoUI)
        m_MinerMachineInfoUI->Initialize(this);
}

// Until Initialize binds a record, reads and writes go to m_UnsetData, so a drill can be asked
// about its job before its mine has started work. SaveData passes on nothing in that time.
MinerData& MinerMachine::Job() {
    return m_MinerData ? *m_MinerData : m_UnsetData;
}

const MinerData& MinerMachine::Data() const {
    return m_MinerData ? *m_MinerData : m_UnsetData;
}

void MinerMachine::SaveData() {
    if (m_MiningArea && m_MinerData)
        m_MiningArea->UpdateCoalMinerData(*this, *m_MinerData);
}

// A kind without an output entry is refused before anything changes. The whole job is written
// before the state change, because StartRotating works out the angle, the time and the interval
// from it.
void MinerMachine::StartMineRotation(Item::Type item, float duration, int count) {
    if (!CanMine(item))
        return;
    m_StartRotation = m_MinerCenter->LocalRotation() == Quat() ? 0 : ToEuler(m_MinerCenter->LocalRotation()).y;
    // One job is one full turn of the head, so the angle shows the share of items done.
    m_TargetRotation = m_StartRotation + 360;
    MinerData& job = Job();
    job.Duration = duration;
    job.LastMiningItem = item;
    job.ItemsLeftToMine = job.TotalItemsToMine = count;
    job.StartSpinTime = DateTime::Now();
    SaveData();
    if (m_MinerMachineInfoUI)
        m_MinerMachineInfoUI->UpdateIcon();
    ChangeState<MinerMachineRotating>();
}

void MinerMachine::FinishMineRotation() {
    ChangeState<MinerMachineSkipped>();
}

// Sets the state without effect or signal; ChangeAvailabilityState adds both. States other than
// these two leave the display as it was.
void MinerMachine::SetAvailabilityState(IBAvailabilityState state) {
    m_CurrentAvailabilityState = state;
    if (state == IBAvailabilityState::AVAILABLE)
        m_Display->SetActive(true);
    else if (state == IBAvailabilityState::HIDDEN)
        m_Display->SetActive(false);
}

// A drill may open before its mine has started work, so its effect does not depend on the mine.
void MinerMachine::ChangeAvailabilityState(IBAvailabilityState state) {
    if (state == m_CurrentAvailabilityState)
        return;
    // Kept before it is overwritten, since listeners are told both the old and the new state.
    const IBAvailabilityState old = m_CurrentAvailabilityState;
    SetAvailabilityState(state);
    if (state == IBAvailabilityState::AVAILABLE && TovakSDK::FX)
        TovakSDK::FX->PlayFX(Bindings::Particles::UnlockSmall,
                             (m_ParticlePlayPos ? *m_ParticlePlayPos : Object()).Position());
    OnAvailabilityStateChange(this, old, state);
}

void MinerMachine::OnResourcePickedUp(Ref<IResourceItem> item) {
    item->MarkCollected();
}

// The inner maximum keeps the upper bound from falling below the lower one, which std::clamp does
// not allow. A start time that lies ahead of the clock gives the full duration, not more.
float MinerMachine::GetRemainingRotationTime() const {
    const MinerData& job = Data();
    return std::clamp(job.Duration - ElapsedSince(job.StartSpinTime), 0.0f, std::max(job.Duration, 0.0f));
}

std::string MinerMachine::GetProgressText() const {
    const MinerData& job = Data();
    return fmt::format("{0}/{1}", job.TotalItemsToMine - job.ItemsLeftToMine, job.TotalItemsToMine);
}

// A job that has not begun counts as nothing done.
float MinerMachine::GetCompletedPercentage() const {
    const MinerData& job = Data();
    return job.TotalItemsToMine > 0 ? static_cast<float>(job.TotalItemsToMine - job.ItemsLeftToMine) /
                                          static_cast<float>(job.TotalItemsToMine)
                                    : 0;
}

std::vector<Item::Type> MinerMachine::GetSelectableResources() const {
    std::vector<Item::Type> items;
    for (const auto& [item, settings] : m_MinerOutputSettingsDict)
        items.push_back(item);
    return items;
}

bool MinerMachine::IsPaused() const {
    return CurrentState().Is<MinerMachinePaused>();
}

bool MinerMachine::IsBusy() const {
    return CurrentState().Is<MinerMachineRotating>() || CurrentState().Is<MinerMachinePaused>();
}

// Items on every belt that ends at the pile count as in it, so that none finds the pile full when it arrives.
bool MinerMachine::CanSpawnResources() const {
    const Ref<ProceduralStockSystem> stock = GetCurrentOutputStock();
    // With room for 10, 7 in the pile and 3 on the way, the answer is no, though the pile still
    // looks open.
    return stock &&
           stock->OccupiedCapacity() + (m_MiningArea ? m_MiningArea->InTransitTo(stock) : 0) < stock->TotalCapacity();
}

// The pile follows the kind in the job record, so it changes as soon as a new job is written. Null
// if that kind has no entry; callers must test for it.
Ref<ProceduralStockSystem> MinerMachine::GetCurrentOutputStock() const {
    const MinerOutputSettings* settings = m_MinerOutputSettingsDict.Find(Data().LastMiningItem);
    return settings ? settings->OutputStock : nullptr;
}

Ref<ConveyorBelt> MinerMachine::GetCurrentConveyor() const {
    const MinerOutputSettings* settings = m_MinerOutputSettingsDict.Find(Data().LastMiningItem);
    return settings ? settings->ConveyorBelt : nullptr;
}

void MinerMachine::SetWorking(bool isWorking) {
    for (const Ref<Animator>& animator : m_Animator)
        animator->SetBool("Started", isWorking);
}

// Entered for a new job, after a pause and after a restart, so everything is worked out from the
// items left and not from the clock. With 3 of 4 items left of a 40 s job, the head is set a
// quarter round, the tween gets 40 / 4 * 3 = 30 s, and an item is due every 10 s. Time spent
// paused is therefore not taken off the job.
void MinerMachine::StartRotating() {
    SetWorking(true);
    const MinerData& job = Data();
    const int left = job.ItemsLeftToMine;
    const int total = job.TotalItemsToMine;
    const float share =
        total > 0 ? std::clamp(1 - static_cast<float>(left) / static_cast<float>(total), 0.0f, 1.0f) : 1;
    m_MinerCenter->SetLocalRotation(Euler({0, m_StartRotation + (m_TargetRotation - m_StartRotation) * share, 0}));
    const float remaining =
        total > 0 ? std::clamp(job.Duration / static_cast<float>(total) * static_cast<float>(left), 0.0f, job.Duration)
                  : 0;
    m_HeadTween.Kill();
    if (remaining > 0)
        m_HeadTween = Tween::LocalRotate(m_MinerCenter, {0, m_TargetRotation, 0}, remaining, RotateMode::Full);
    // The old routine must end first, or two loops would draw on the same job.
    m_WorkRoutine.Stop();
    m_WorkRoutine = StartRoutine(SpawnLoop(left > 0 ? remaining / static_cast<float>(left) : 0));
}

Routine MinerMachine::SpawnLoop(float interval) {
    // The wait keeps the loop from changing state inside the OnEnter that started it, as it
    // otherwise could with a full pile or nothing left.
    co_await NextFrame();
    while (Data().ItemsLeftToMine > 0 && CanSpawnResources()) {
        co_await Seconds(interval);
        // Asked again because the pile may have filled during the wait, for instance from another
        // belt that ends there.
        if (!CanSpawnResources())
            break;
        SpawnResource();
    }
    // The state change comes last because leaving Rotating calls StopWork, which stops this very
    // routine.
    if (Data().ItemsLeftToMine < 1)
        ChangeState<MinerMachineDone>();
    else
        ChangeState<MinerMachinePaused>();
}

void MinerMachine::StartSkipping() {
    m_WorkRoutine.Stop();
    m_WorkRoutine = StartRoutine(SkipLoop());
    // The way home is always forward. With the start at 0 and the head at 90 the difference is
    // -90, which becomes 270, so the head completes its turn and does not run backwards.
    float turn = m_StartRotation - ToEuler(m_MinerCenter->LocalRotation()).y;
    if (turn < 0)
        turn += 360;
    m_HeadTween.Kill();
    m_HeadTween =
        Tween::LocalRotate(m_MinerCenter, {0, turn, 0}, k_SkipSeconds, RotateMode::LocalAdd).Ease(Ease::Linear);
}

Routine MinerMachine::SkipLoop() {
    // Taken once, because SpawnResource lowers the number left while the loop runs. With 20 items
    // the steps are 0.05 s apart.
    const int count = Data().ItemsLeftToMine;
    if (count > 0) {
        const float interval = k_SkipSeconds / static_cast<float>(count);
        for (int step = 0; step < count; ++step) {
            if (CanSpawnResources())
                SpawnResource();
            co_await Seconds(interval);
        }
    }
    ChangeState<MinerMachineDone>();
}

void MinerMachine::StopWork() {
    m_WorkRoutine.Stop();
    m_HeadTween.Kill();
}

// The item goes to the pile of its own kind, which is bound now: a later job of another kind has a pile of its own.
bool MinerMachine::SpawnResource() {
    const Ref<ConveyorBelt> belt = GetCurrentConveyor();
    const Ref<ProceduralStockSystem> stock = GetCurrentOutputStock();
    const Ref<LevelPool> pool = m_MiningArea ? m_MiningArea->Pool() : nullptr;
    if (!belt || !stock || !pool)
        return false;
    const Ref<Item> item = pool->Spawn(Data().LastMiningItem, belt->Object().Position());
    if (!item)
        return false;
    item.As<IResourceItem>()->Initialize();
    --Job().ItemsLeftToMine;
    // Two counts for one item: this one is the drill's own, the mine's is kept per pile and covers
    // all the belts that lead there. Both must fall again on arrival.
    ++m_InTransitResourceCount;
    m_MiningArea->AddInTransit(stock, 1);
    belt->MoveResourceAlongSpline(item.As<IResourceItem>(), {this, [this, item, stock] {
                                                                 // The item leaves the transit counts before it joins
                                                                 // the pile. The other way round, whoever hears of
                                                                 // the pile's change would count it twice. The save
                                                                 // comes last because AddProduced may give the item
                                                                 // back to the job.
                                                                 --m_InTransitResourceCount;
                                                                 m_MiningArea->AddInTransit(stock, -1);
                                                                 AddProduced(item, stock, true);
                                                                 SaveData();
                                                             }});
    OnResourceProduced();
    SaveData();
    return true;
}

// Should a pile be full after all, the item goes back to the pool and the job owes it again, so that none is lost.
void MinerMachine::AddProduced(Ref<Item> item, Ref<ProceduralStockSystem> stock, bool withTween) {
    if (stock->IsStockFull()) {
        m_MiningArea->Pool()->ReturnItemToPool(item);
        ++Job().ItemsLeftToMine;
        return;
    }
    item.As<IResourceItem>()->MarkToBeCollected();
    if (withTween)
        stock->AddItem(item);
    else
        stock->AddItemWithoutTween(item);
}

// Disconnects from every pile first, not just the current one, so that no link to the pile of an
// earlier kind remains and a second call does not connect twice.
void MinerMachine::WatchOutputStock(bool isWatching) {
    for (const auto& [kind, settings] : m_MinerOutputSettingsDict)
        settings.OutputStock->OnStockCapacityChange.Disconnect(this);
    if (const Ref<ProceduralStockSystem> stock = GetCurrentOutputStock(); stock && isWatching)
        stock->OnStockCapacityChange.Connect(this, [this](Change, Item::Type) { OnOutputStockChanged(); });
}

// A change of the pile can also be an item added, so room is checked before work resumes.
void MinerMachine::OnOutputStockChanged() {
    if (IsPaused() && CanSpawnResources())
        ChangeState<MinerMachineRotating>();
}

// Idle does not follow at once: the flag leaves Done standing until the late update, so listeners
// still find the finished job's state.
void MinerMachine::AnnounceCompletion() {
    SetWorking(false);
    m_IsDoneThisFrame = true;
    OnMiningCompleted(Data().LastMiningItem, m_UniqueNumberId);
}

void MinerMachine::OnLateUpdate() {
    // The test for Done matters when a listener has already started the next job: that job must
    // not be sent to Idle.
    if (m_IsDoneThisFrame && CurrentState().Is<MinerMachineDone>()) {
        m_IsDoneThisFrame = false;
        ChangeState<MinerMachineIdle>();
    }
}

// Chooses the state after a restart. A job whose time is over but which still has items left is
// not finished, since a full pile may have held it up: it hands over what it can and then goes on
// in Rotating.
void MinerMachine::SetCurrentState() {
    MinerData& job = Job();
    if (job.StartSpinTime == DateTime::Min()) {
        ChangeState<MinerMachineIdle>();
        return;
    }
    const float elapsed = ElapsedSince(job.StartSpinTime);
    const float perItem = job.TotalItemsToMine > 0 ? job.Duration / static_cast<float>(job.TotalItemsToMine) : 0;
    // A job without items or duration has no time per item. Infinity marks that case and avoids a
    // division by zero.
    const float quotient = perItem > 0 ? elapsed / perItem : std::numeric_limits<float>::infinity();
    // Converting a float that does not fit an int is undefined, hence the range check. The
    // fallback lies below any number of items done, so the loop hands over nothing and the items
    // are left to Rotating.
    const int owed = std::isfinite(quotient) && std::abs(quotient) < static_cast<float>(INT_MAX)
                         ? static_cast<int>(quotient)
                         : INT_MIN;
    if (job.Duration <= elapsed && job.ItemsLeftToMine <= 0) {
        ChangeState<MinerMachineIdle>();
        return;
    }
    m_StartRotation = ToEuler(m_MinerCenter->LocalRotation()).y;
    m_TargetRotation = m_StartRotation + 360;
    const Ref<ProceduralStockSystem> stock = GetCurrentOutputStock();
    const Ref<LevelPool> pool = m_MiningArea ? m_MiningArea->Pool() : nullptr;
    // These items skip the belt and go straight into the pile, without a tween. Room is checked
    // for each one, so the loop ends when the pile is full, and Rotating then turns to Paused.
    while (stock && pool && job.ItemsLeftToMine > 0 && CanSpawnResources() &&
           job.TotalItemsToMine - job.ItemsLeftToMine <= owed) {
        const Ref<Item> item = pool->GetItemFromPool(job.LastMiningItem);
        if (!item)
            break;
        item.As<IResourceItem>()->Initialize();
        --job.ItemsLeftToMine;
        item->Object().SetActive(true);
        AddProduced(item, stock, false);
        SaveData();
        OnResourceProduced();
    }
    ChangeState<MinerMachineRotating>();
}

void MinerMachineIdle::OnEnter() {
    SO<MinerMachine>()->SetWorking(false);
}

void MinerMachineRotating::OnEnter() {
    SO<MinerMachine>()->StartRotating();
}

// Stops the routine and the tween but not the animators, so a skipped drill goes on working
// without a break. Idle, Done and Paused switch them off themselves.
void MinerMachineRotating::OnExit() {
    SO<MinerMachine>()->StopWork();
}

void MinerMachineSkipped::OnEnter() {
    SO<MinerMachine>()->StartSkipping();
}

void MinerMachineSkipped::OnExit() {
    SO<MinerMachine>()->StopWork();
}

void MinerMachineDone::OnEnter() {
    SO<MinerMachine>()->AnnounceCompletion();
}

// The drill listens to its pile only while paused, as that is the only time a change there can set
// it going again.
void MinerMachinePaused::OnEnter() {
    SO<MinerMachine>()->SetWorking(false);
    SO<MinerMachine>()->WatchOutputStock(true);
}

void MinerMachinePaused::OnExit() {
    SO<MinerMachine>()->WatchOutputStock(false);
}

void MinerMachineInfoUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields("m_MiningIcon", m_MiningIcon);
    fields("m_ProgressStateUI", m_ProgressStateUI);
    fields("m_ProgressBar", m_ProgressBar);
    fields("m_ProgressTM", m_ProgressTM);
    fields("m_StoppedStateUI", m_StoppedStateUI);
}

// Repainting on each item as well as on each state change keeps the numbers moving, since a whole
// job may pass in one state.
void MinerMachineInfoUI::Initialize(Ref<MinerMachine> minerMachine) {
    m_MinerMachine = minerMachine;
    minerMachine->OnStateChange.Connect(this, [this](MinerMachine&, StateType, StateType) { Repaint(); });
    minerMachine->OnResourceProduced.Connect(this, [this] { Repaint(); });
}

void MinerMachineInfoUI::UpdateIcon() {
    if (m_MiningIcon && TovakSDK::CounterUI)
        m_MiningIcon->SetSprite(TovakSDK::CounterUI->GetItemImage(m_MinerMachine->GetMiningResourceType()));
}

// Skipped and Done have no branch, so the sign keeps what it last showed until Idle hides it. All
// parts but the canvas may be missing.
void MinerMachineInfoUI::Repaint() {
    const auto show = [](const Ref<GameObject>& object, bool isShown) {
        if (object)
            object->SetActive(isShown);
    };
    const StateType state = m_MinerMachine->CurrentState();
    if (state.Is<MinerMachineRotating>()) {
        const MinerData& job = m_MinerMachine->Data();
        if (m_ProgressTM)
            m_ProgressTM->SetText(m_MinerMachine->GetProgressText());
        if (m_ProgressBar && job.TotalItemsToMine > 0)
            m_ProgressBar->SetProgressTo(static_cast<float>(job.TotalItemsToMine - job.ItemsLeftToMine) /
                                         static_cast<float>(job.TotalItemsToMine));
        show(m_StoppedStateUI, false);
        show(m_ProgressStateUI, true);
        m_Canvas->SetEnabled(true);
    } else if (state.Is<MinerMachinePaused>()) {
        show(m_StoppedStateUI, true);
        show(m_ProgressStateUI, false);
        m_Canvas->SetEnabled(true);
    } else if (state.Is<MinerMachineIdle>()) {
        show(m_StoppedStateUI, false);
        show(m_ProgressStateUI, false);
        m_Canvas->SetEnabled(false);
    }
}

} // namespace Tovak
