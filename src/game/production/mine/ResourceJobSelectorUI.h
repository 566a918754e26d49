#pragma once

#include "game/production/mine/ResourceJobSelector.h"

namespace Tovak {

class JobEntryBtn;
class RVButton;
class ResourceJobEntry;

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
