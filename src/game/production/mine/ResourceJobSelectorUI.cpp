/*
 * Draws the job panel: one row for each kind that can be mined, and in each row a line of slots
 * for its jobs. ResourceJobSelector drives it: Init comes first, then SetupEntry once per kind,
 * and after that UpdateEntry passes the current data down from the panel to the rows and from
 * there to the slots. Taps and finished videos go the other way, from a slot straight to the
 * selector. The classes here keep only what they need for display and for reporting back; the jobs
 * themselves are tracked by the selector.
 */
#include "game/production/mine/ResourceJobSelectorUI.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/support/Helper.h"
#include "game/services/ads/RVButton.h"

namespace Tovak {

REGISTER_CLASS(ResourceJobSelectorUI);
REGISTER_CLASS(ResourceJobEntry);
REGISTER_CLASS(JobEntryBtn);

namespace {

// Accepts null, since many of the fields that are shown or hidden are optional in the content.
void SetShown(const Ref<GameObject>& object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

void SetShown(const Ref<Label>& label, bool isShown) {
    if (label)
        label->Object().SetActive(isShown);
}

} // namespace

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
    // Goes through the selector and not through Hide() of this class, because the selector must
    // also clear its shown flag and stop its refresh routine.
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
    // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
    row->Object().SetActive(true);
    row->Object().SetName(std::string(EnumName(item)));
    row->Init(m_ResourceJobSelector, item, settings);
    m_JobEntries[item] = row;
}

void ResourceJobSelectorUI::UpdateEntry(const ResourceJobUIData& data) {
    const ResourceJobSelector& selector = *m_ResourceJobSelector;
    if (m_AvailableTxt)
        m_AvailableTxt->SetText(fmt::format("Total : {0}", selector.TotalMinersCount()));
    // The total is free plus busy drills, so 1 busy and 2 free drills read "In Use : 1/3". Locked
    // drills are not counted.
    if (m_InUseTxt)
        m_InUseTxt->SetText(fmt::format("In Use : {0}/{1}", selector.InUseMinersCount(), selector.TotalMinersCount()));
    // The row reads its kind with at(), which would throw if the data had no entry for it.
    for (const auto& [item, row] : m_JobEntries)
        if (data.IndividualData.contains(item))
            row->UpdateData(data);
}

void ResourceJobSelectorUI::SetEnabled(Item::Type item, bool isEnabled) {
    // Has no effect for a kind without a row, so SetupEntry must have run before.
    if (const auto found = m_JobEntries.find(item); found != m_JobEntries.end())
        found->second->SetEnabled(isEnabled);
}

Ref<GameObject> ResourceJobSelectorUI::GetButtonWithID(ResourceJobSelectorUIBtnID id) const {
    if (id == ResourceJobSelectorUIBtnID::ClosePnlBtn)
        return &m_ExitBtn->Object();
    // The first job is expected in the coal row, so this gives its first slot, or null while there
    // is no such row.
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
    // There is no target when the row is already full, because the slot number then lies past the
    // last button. The effect is left out and the job is not affected.
    if (!m_AvailableDrillIcon || !target)
        return;
    const Ref<GameObject> copy = Instantiate(m_AvailableDrillIcon, Ref<GameObject>(Object()));
    copy->SetPosition(m_AvailableDrillIcon->Position());
    const Vec3 scale = m_AvailableDrillIcon->LocalScale();
    // Two chains run side by side on the copy. Growing and shrinking take 0.5 + 0.5 = 1, and the
    // copy is destroyed at the end of that.
    Tween::Scale(copy, scale * 2.0f, 0.5f).Ease(Ease::OutBack).OnComplete(this, [copy, scale] {
        Tween::Scale(copy, scale, 0.5f).Ease(Ease::InBack).OnComplete(copy, [copy] { copy->Destroy(); });
    });
    // Rising and flying take 0.3 + 0.69 = 0.99, so the copy arrives just before the other chain
    // destroys it. Making this chain longer would cut the flight short. The position of the slot
    // is read only when the flight starts.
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
    // The number of slots is fixed here by TotalJobs; later updates only change what each slot
    // shows.
    for (int slot = 0; slot < settings.TotalJobs; ++slot) {
        const Ref<JobEntryBtn> button = Instantiate(m_SlotTemplate, m_JobBtnParent);
        button->Object().SetActive(true);
        button->Object().SetName(fmt::format("Slot{}", slot));
        button->Init(selector, slot, item);
        m_JobBtns.push_back(button);
    }
}

void ResourceJobEntry::UpdateData(const ResourceJobUIData& data) {
    // A disabled row keeps its old contents until the first update after it is enabled again.
    if (!m_IsEnabled)
        return;
    const Ref<ProceduralStockSystem> stock = data.CurrentStockCount.at(m_ItemType);
    const int occupied = stock->OccupiedCapacity();
    const int capacity = stock->TotalCapacity();
    const bool isFull = occupied >= capacity;
    SetShown(m_QuantityAmtTxt, !isFull);
    SetShown(m_MaxText, isFull);
    // This text uses the count that respects tweens, while isFull uses the plain one, so the two
    // can differ while items are moving.
    if (m_QuantityAmtTxt)
        m_QuantityAmtTxt->SetText(fmt::format("{}/{}", stock->OccupiedCapacityRespectingTweens(), capacity));

    int painted = 0;
    for (const auto& [slot, job] : data.IndividualData.at(m_ItemType)) {
        // Jobs beyond the last slot are counted but not drawn, as there is no button for them.
        if (slot >= 0 && slot < static_cast<int>(m_JobBtns.size()))
            m_JobBtns[static_cast<std::size_t>(slot)]->UpdateEntry(job);
        ++painted;
    }
    const int slots = static_cast<int>(m_JobBtns.size());
    // All slots show jobs, so there is no empty one to offer. Without this return the index
    // painted would lie past the end of m_JobBtns.
    if (painted >= slots)
        return;
    if (isFull) {
        m_JobBtns[static_cast<std::size_t>(painted)]->HideUnSelectedPnl();
        SetShown(m_StockFullTM, true);
    } else if (data.HasMinersAvailable) {
        // Only the first empty slot is offered. With 3 slots, 1 job and a free drill, slot 0 shows
        // the job, slot 1 can be tapped and slot 2 is hidden.
        m_JobBtns[static_cast<std::size_t>(painted)]->ShowUnSelectedPnl();
        SetShown(m_StockFullTM, false);
    } else {
        // Steps back so that the loop below also hides the first empty slot. With 3 slots and 1
        // job painted goes from 1 to 0, and the loop hides slots 1 and 2.
        --painted;
    }
    for (int slot = painted + 1; slot < slots; ++slot)
        m_JobBtns[static_cast<std::size_t>(slot)]->HideUnSelectedPnl();
}

void ResourceJobEntry::SetEnabled(bool isEnabled) {
    // UpdateData checks this flag, so a disabled row gets no new data.
    m_IsEnabled = isEnabled;
    SetShown(m_AvailablePnl, isEnabled);
    SetShown(m_UnAvailablePnl, !isEnabled);
}

Ref<GameObject> ResourceJobEntry::GetButton() const {
    return m_JobBtns.empty() ? nullptr : Ref<GameObject>(m_JobBtns.front()->Object());
}

Ref<GameObject> ResourceJobEntry::JobBtnParentTMAt(int slot) const {
    // Callers may ask for the slot after the last job, which does not exist in a full row.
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
    // A new slot shows neither panel until the first update decides what it is for.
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
    // The button is switched off before the selector is told. If the selector refuses the job it
    // repaints at once, which can switch the button on again; in the reverse order it would stay
    // off.
    m_SelectedBtn->SetInteractable(false);
    m_ResourceJobSelector->OnItemSelected(m_ItemType, m_Index);
}

// The video skips the job that the slot showed when it was pressed, wherever that job shows now.
void JobEntryBtn::OnRVClosed(bool isRewarded) {
    // The target is cleared as it is read, so one press skips one job at most. Drill numbers start
    // at 0, which is why -1 stands for no target.
    if (const int miner = std::exchange(m_SkipTarget, -1); miner >= 0)
        m_ResourceJobSelector->OnRVSkipped(m_ItemType, miner, isRewarded);
}

void JobEntryBtn::UpdateEntry(const IndividualJobUIData& job) {
    // Remembers which drill the slot shows, as jobs move to lower slots when an earlier one ends.
    m_MinerShown = job.MinerAssigned;
    SetShown(m_UnSelectedPnl, false);
    SetShown(m_SelectedPnl, true);
    m_SelectedBtn->SetInteractable(true);
    SetShown(m_CollectionAmtTxt, true);
    SetShown(m_TimeRemainingTxt, !job.IsPaused);
    SetShown(m_PausedTxt, job.IsPaused);
    if (m_ProgressBarFill)
        m_ProgressBarFill->SetFillAmount(job.FillAmt);
    // The text comes ready from the drill. For a new job it is empty until the selector's next
    // UpdateData pass.
    if (m_TimeRemainingTxt)
        m_TimeRemainingTxt->SetText(job.ProgressText);
    // The object is switched off while the job is paused.
    if (m_RotateTransform)
        m_RotateTransform->SetActive(!job.IsPaused);
}

void JobEntryBtn::ShowUnSelectedPnl() {
    // -1 marks a slot without a job, since 0 is a valid drill number.
    m_MinerShown = -1;
    SetShown(m_UnSelectedPnl, true);
    SetShown(m_SelectedPnl, false);
    m_SelectedBtn->SetInteractable(true);
}

// Leaves the slot blank: neither the job nor the offer to start one is visible, and it cannot be
// tapped. Used for empty slots after the one on offer, and for all empty slots when the pile is
// full or no drill is free.
void JobEntryBtn::HideUnSelectedPnl() {
    m_MinerShown = -1;
    m_SelectedBtn->SetInteractable(false);
    SetShown(m_UnSelectedPnl, false);
    SetShown(m_SelectedPnl, false);
    SetShown(m_CollectionAmtTxt, false);
}

} // namespace Tovak
