#include "game/production/mine/ResourceJobSelector.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/mine/MinerMachine.h"
#include "game/production/mine/MiningArea.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/support/Helper.h"
#include "game/services/ads/RVButton.h"

namespace Tovak {

REGISTER_CLASS(ResourceJobSelector);
REGISTER_CLASS(ResourceJobSelectorUI);
REGISTER_CLASS(ResourceJobEntry);
REGISTER_CLASS(JobEntryBtn);

namespace {

constexpr double k_StartDelaySeconds = 1;
constexpr double k_RefreshSeconds = 0.3;
constexpr int k_FirstJobFreeDrills = 2;

void SetShown(const Ref<GameObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

void SetShown(const Ref<Label>& label, bool isShown) {
    if (label)
        label->Object().SetActive(isShown);
}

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
    for (const auto& [item, settings] : m_JobSettingsDict)
        m_CurrentResourceJobUIData.IndividualData[item];
    m_ResourceJobSelectorUI->Init(this);
    for (const auto& [item, settings] : m_JobSettingsDict) {
        m_ResourceJobSelectorUI->SetupEntry(item, settings);
        m_CurrentResourceJobUIData.CurrentStockCount[item] = miningArea->GetStockFor(item);
    }
    for (const Ref<MinerMachine>& miner : minerMachines) {
        miner->OnMiningCompleted.Connect(this, &ResourceJobSelector::OnMinerCompleted);
        miner->OnStateChange.Connect(this, &ResourceJobSelector::OnStateChange);
        miner->OnAvailabilityStateChange.Connect(this, &ResourceJobSelector::MinerMachineOnOnAvailabilityStateChange);
        if (miner->CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
            continue;
        if (!miner->IsBusy()) {
            FreeMachines.Add(miner);
            continue;
        }
        BusyMachines.Add(miner);
        auto& slots = m_CurrentResourceJobUIData.IndividualData[miner->Data().LastMiningItem];
        slots[static_cast<int>(slots.size())] = {.MinerAssigned = miner->UniqueNumberId()};
    }
    m_IsShown = false;
    Repaint();
}

void ResourceJobSelector::Show() {
    m_IsShown = true;
    m_ResourceJobSelectorUI->Show();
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
    switch (id) {
    case ResourceJobSelectorUIBtnID::ClosePnlBtn: return !m_IsShown;
    case ResourceJobSelectorUIBtnID::FirstJobAssignmentBtn: return FreeMinersCount() != k_FirstJobFreeDrills;
    }
    return true;
}

Ref<GameObject> ResourceJobSelector::GetButtonTransformWithID(ResourceJobSelectorUIBtnID id) const {
    return m_ResourceJobSelectorUI->GetButtonWithID(id);
}

Ref<MinerMachine> ResourceJobSelector::GetMinerWithId(int id) const {
    for (const Ref<MinerMachine>& miner : m_MinerMachines)
        if (miner->UniqueNumberId() == id)
            return miner;
    return nullptr;
}

// Jobs already on their way to a drill count against the free drills, so two quick taps never want the same one.
bool ResourceJobSelector::CanStartJob(Item::Type item) const {
    const Ref<ProceduralStockSystem> stock = m_CurrentResourceJobUIData.CurrentStockCount.at(item);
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
    ++m_PendingStarts;
    co_await Seconds(k_StartDelaySeconds);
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
        duration = m_InitialProductionRateSpeed;
    }
    miner->StartMineRotation(item, duration, m_JobSettingsDict.At(item).ProductionQuantity);
    if (miner->IsBusy()) {
        auto& slots = m_CurrentResourceJobUIData.IndividualData[item];
        slots[static_cast<int>(slots.size())] = {.MinerAssigned = miner->UniqueNumberId()};
    }
    Repaint();
}

void ResourceJobSelector::OnRVSkipped(Item::Type item, int minerAssigned, bool isRewarded) {
    if (!isRewarded)
        return;
    for (const auto& [slot, job] : m_CurrentResourceJobUIData.IndividualData[item])
        if (job.MinerAssigned == minerAssigned) {
            if (const Ref<MinerMachine> miner = GetMinerWithId(minerAssigned))
                miner->FinishMineRotation();
            return;
        }
}

void ResourceJobSelector::OnMinerCompleted(Item::Type item, int minerNumber) {
    auto& slots = m_CurrentResourceJobUIData.IndividualData[item];
    const auto found =
        std::ranges::find_if(slots, [&](const auto& entry) { return entry.second.MinerAssigned == minerNumber; });
    if (found == slots.end())
        return;
    std::map<int, IndividualJobUIData> closed;
    for (const auto& [slot, job] : slots)
        if (slot != found->first)
            closed[slot > found->first ? slot - 1 : slot] = job;
    slots = std::move(closed);
    if (const Ref<MinerMachine> miner = GetMinerWithId(minerNumber))
        FreeMachines.Add(miner);
    Repaint();
}

void ResourceJobSelector::OnStateChange(MinerMachine& minerMachine, StateType, StateType newState) {
    if (minerMachine.CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
        return;
    const Ref<MinerMachine> miner = &minerMachine;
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
    m_CurrentResourceJobUIData.HasMinersAvailable = IsMinersAvailable();
    m_ResourceJobSelectorUI->UpdateEntry(m_CurrentResourceJobUIData);
}

void ResourceJobSelectorUI::Describe(Fields& fields) {
    fields.Required("m_RowTemplate", m_RowTemplate);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_JobsParentPnl", m_JobsParentPnl);
    fields("m_MoveTransition", m_MoveTransition);
    fields.Required("m_ExitBtn", m_ExitBtn);
    fields("m_AvailableTxt", m_AvailableTxt);
    fields("m_InUseTxt", m_InUseTxt);
    fields("m_AvailableDrillIcon", m_AvailableDrillIcon);
}

void ResourceJobSelectorUI::Init(Ref<ResourceJobSelector> selector) {
    m_ResourceJobSelector = selector;
    m_JobEntries.clear();
    m_ExitBtn->OnClick.Connect(this, [this] { m_ResourceJobSelector->Hide(); });
    Hide();
}

void ResourceJobSelectorUI::Show() {
    m_Canvas->SetEnabled(true);
    SetShown(m_MoveTransition, true);
}

void ResourceJobSelectorUI::Hide() {
    m_Canvas->SetEnabled(false);
    SetShown(m_MoveTransition, false);
}

bool ResourceJobSelectorUI::IsShown() const {
    return m_Canvas->IsEnabled();
}

void ResourceJobSelectorUI::SetupEntry(Item::Type item, const ResourceJobSettings& settings) {
    const Ref<ResourceJobEntry> row = Instantiate(m_RowTemplate, m_JobsParentPnl);
    row->Object().SetActive(true);
    row->Object().SetName(std::string(EnumName(item)));
    row->Init(m_ResourceJobSelector, item, settings);
    m_JobEntries[item] = row;
}

void ResourceJobSelectorUI::UpdateEntry(const ResourceJobUIData& data) {
    const ResourceJobSelector& selector = *m_ResourceJobSelector;
    if (m_AvailableTxt)
        m_AvailableTxt->SetText(fmt::format("Total : {0}", selector.TotalMinersCount()));
    if (m_InUseTxt)
        m_InUseTxt->SetText(fmt::format("In Use : {0}/{1}", selector.InUseMinersCount(), selector.TotalMinersCount()));
    for (const auto& [item, row] : m_JobEntries)
        if (data.IndividualData.contains(item))
            row->UpdateData(data);
}

void ResourceJobSelectorUI::SetEnabled(Item::Type item, bool isEnabled) {
    if (const auto found = m_JobEntries.find(item); found != m_JobEntries.end())
        found->second->SetEnabled(isEnabled);
}

Ref<GameObject> ResourceJobSelectorUI::GetButtonWithID(ResourceJobSelectorUIBtnID id) const {
    if (id == ResourceJobSelectorUIBtnID::ClosePnlBtn)
        return &m_ExitBtn->Object();
    if (id == ResourceJobSelectorUIBtnID::FirstJobAssignmentBtn)
        if (const auto found = m_JobEntries.find(Item::Type::Coal); found != m_JobEntries.end())
            return found->second->GetButton();
    return nullptr;
}

Ref<GameObject> ResourceJobSelectorUI::GetJobButtonToBeActivated(Item::Type item, int slot) const {
    const auto found = m_JobEntries.find(item);
    return found == m_JobEntries.end() ? nullptr : found->second->JobBtnParentTMAt(slot);
}

// A drill flies from the counter to the slot of the new job.
void ResourceJobSelectorUI::CreateVisualEffectForStartingJob(Item::Type item, int slot) {
    const Ref<GameObject> target = GetJobButtonToBeActivated(item, slot);
    if (!m_AvailableDrillIcon || !target)
        return;
    const Ref<GameObject> copy = Instantiate(m_AvailableDrillIcon, Ref<GameObject>(Object()));
    copy->SetPosition(m_AvailableDrillIcon->Position());
    const Vec3 scale = m_AvailableDrillIcon->LocalScale();
    Tween::Scale(copy, scale * 2.0f, 0.5f).Ease(Ease::OutBack).OnComplete(this, [copy, scale] {
        Tween::Scale(copy, scale, 0.5f).Ease(Ease::InBack).OnComplete(copy, [copy] { copy->Destroy(); });
    });
    Tween::Move(copy, m_AvailableDrillIcon->Position() + Axis::Up * 30.0f, 0.3f)
        .Ease(Ease::OutBack)
        .OnComplete(this, [copy, target] { Tween::Move(copy, target->Position(), 0.69f).Ease(Ease::InBack); });
}

void ResourceJobEntry::Describe(Fields& fields) {
    fields.Required("m_SlotTemplate", m_SlotTemplate);
    fields.Required("m_JobBtnParent", m_JobBtnParent);
    fields("m_JobImage", m_JobImage);
    fields("m_AvailablePnl", m_AvailablePnl);
    fields("m_UnAvailablePnl", m_UnAvailablePnl);
    fields("m_JobNameTxt", m_JobNameTxt);
    fields("m_TimePerJobTxt", m_TimePerJobTxt);
    fields("m_QuantityAmtTxt", m_QuantityAmtTxt);
    fields("m_MaxText", m_MaxText);
    fields("m_StockFullTM", m_StockFullTM);
}

void ResourceJobEntry::Init(Ref<ResourceJobSelector> selector, Item::Type item, const ResourceJobSettings& settings) {
    m_ResourceJobSelector = selector;
    m_ItemType = item;
    if (m_JobNameTxt)
        m_JobNameTxt->SetText(fmt::format("{0} Mine", EnumName(item)));
    if (m_JobImage && settings.JobSprite)
        m_JobImage->SetSprite(settings.JobSprite);
    if (m_TimePerJobTxt)
        m_TimePerJobTxt->SetText("Time/Drill: " + Helper::FormatTimeSimple(settings.ProductionTime));
    m_JobBtns.clear();
    for (int slot = 0; slot < settings.TotalJobs; ++slot) {
        const Ref<JobEntryBtn> button = Instantiate(m_SlotTemplate, m_JobBtnParent);
        button->Object().SetActive(true);
        button->Object().SetName(fmt::format("Slot{}", slot));
        button->Init(selector, slot, item);
        m_JobBtns.push_back(button);
    }
}

void ResourceJobEntry::UpdateData(const ResourceJobUIData& data) {
    if (!m_IsEnabled)
        return;
    const Ref<ProceduralStockSystem> stock = data.CurrentStockCount.at(m_ItemType);
    const int occupied = stock->OccupiedCapacity();
    const int capacity = stock->TotalCapacity();
    const bool isFull = occupied >= capacity;
    SetShown(m_QuantityAmtTxt, !isFull);
    SetShown(m_MaxText, isFull);
    if (m_QuantityAmtTxt)
        m_QuantityAmtTxt->SetText(fmt::format("{}/{}", stock->OccupiedCapacityRespectingTweens(), capacity));

    int painted = 0;
    for (const auto& [slot, job] : data.IndividualData.at(m_ItemType)) {
        if (slot >= 0 && slot < static_cast<int>(m_JobBtns.size()))
            m_JobBtns[static_cast<std::size_t>(slot)]->UpdateEntry(job);
        ++painted;
    }
    const int slots = static_cast<int>(m_JobBtns.size());
    if (painted >= slots)
        return;
    if (isFull) {
        m_JobBtns[static_cast<std::size_t>(painted)]->HideUnSelectedPnl();
        SetShown(m_StockFullTM, true);
    } else if (data.HasMinersAvailable) {
        m_JobBtns[static_cast<std::size_t>(painted)]->ShowUnSelectedPnl();
        SetShown(m_StockFullTM, false);
    } else {
        --painted;
    }
    for (int slot = painted + 1; slot < slots; ++slot)
        m_JobBtns[static_cast<std::size_t>(slot)]->HideUnSelectedPnl();
}

void ResourceJobEntry::SetEnabled(bool isEnabled) {
    m_IsEnabled = isEnabled;
    SetShown(m_AvailablePnl, isEnabled);
    SetShown(m_UnAvailablePnl, !isEnabled);
}

Ref<GameObject> ResourceJobEntry::GetButton() const {
    return m_JobBtns.empty() ? nullptr : Ref<GameObject>(m_JobBtns.front()->Object());
}

Ref<GameObject> ResourceJobEntry::JobBtnParentTMAt(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(m_JobBtns.size()))
        return nullptr;
    return &m_JobBtns[static_cast<std::size_t>(slot)]->Object();
}

void JobEntryBtn::Describe(Fields& fields) {
    fields("m_CollectionAmtTxt", m_CollectionAmtTxt);
    fields("m_TimeRemainingTxt", m_TimeRemainingTxt);
    fields("m_PausedTxt", m_PausedTxt);
    fields.Required("m_SelectedBtn", m_SelectedBtn);
    fields("m_ProgressBarFill", m_ProgressBarFill);
    fields("m_SkipButton", m_SkipButton);
    fields.Required("m_SelectedPnl", m_SelectedPnl);
    fields.Required("m_UnSelectedPnl", m_UnSelectedPnl);
    fields("m_RotateTransform", m_RotateTransform);
}

void JobEntryBtn::Init(Ref<ResourceJobSelector> selector, int index, Item::Type item) {
    m_ResourceJobSelector = selector;
    m_Index = index;
    m_ItemType = item;
    SetShown(m_UnSelectedPnl, false);
    SetShown(m_SelectedPnl, false);
    SetShown(m_CollectionAmtTxt, false);
    SetShown(m_PausedTxt, false);
    if (m_SkipButton) {
        m_SkipButton->AddOnRVBtnClicked({this, &JobEntryBtn::OnSkipPressed});
        m_SkipButton->AddOnRVClosedListener({this, &JobEntryBtn::OnRVClosed});
    }
    m_SelectedBtn->OnClick.Connect(this, &JobEntryBtn::OnTap);
}

void JobEntryBtn::OnTap() {
    m_SelectedBtn->SetInteractable(false);
    m_ResourceJobSelector->OnItemSelected(m_ItemType, m_Index);
}

// The video skips the job that the slot showed when it was pressed, wherever that job shows now.
void JobEntryBtn::OnRVClosed(bool isRewarded) {
    if (const int miner = std::exchange(m_SkipTarget, -1); miner >= 0)
        m_ResourceJobSelector->OnRVSkipped(m_ItemType, miner, isRewarded);
}

void JobEntryBtn::UpdateEntry(const IndividualJobUIData& job) {
    m_MinerShown = job.MinerAssigned;
    SetShown(m_UnSelectedPnl, false);
    SetShown(m_SelectedPnl, true);
    m_SelectedBtn->SetInteractable(true);
    SetShown(m_CollectionAmtTxt, true);
    SetShown(m_TimeRemainingTxt, !job.IsPaused);
    SetShown(m_PausedTxt, job.IsPaused);
    if (m_ProgressBarFill)
        m_ProgressBarFill->SetFillAmount(job.FillAmt);
    if (m_TimeRemainingTxt)
        m_TimeRemainingTxt->SetText(job.ProgressText);
    if (m_RotateTransform)
        m_RotateTransform->SetActive(!job.IsPaused);
}

void JobEntryBtn::ShowUnSelectedPnl() {
    m_MinerShown = -1;
    SetShown(m_UnSelectedPnl, true);
    SetShown(m_SelectedPnl, false);
    m_SelectedBtn->SetInteractable(true);
}

void JobEntryBtn::HideUnSelectedPnl() {
    m_MinerShown = -1;
    m_SelectedBtn->SetInteractable(false);
    SetShown(m_UnSelectedPnl, false);
    SetShown(m_SelectedPnl, false);
    SetShown(m_CollectionAmtTxt, false);
}

} // namespace Tovak
