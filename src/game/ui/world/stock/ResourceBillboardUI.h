#pragma once

#include "game/Game.h"

namespace Tovak {

class RVButton;

// A zone that produces on a timer into a warehouse.
class IResourceBillboardUser {
public:
    Signal<> OnWarehouseCapacityChanged;

    virtual ~IResourceBillboardUser() = default;

    virtual bool IsAutoCollectionEnabled() const = 0;

    // In seconds: what is left of the present production, and the whole of one.
    virtual float RemainingTime() const = 0;
    virtual float ActionTimeInSeconds() const = 0;

    virtual int ResourceAvailableAtWarehouse() const = 0;
    virtual int TotalWarehouseCapacity() const = 0;

    // A timer that stands still, such as one of a field whose station is still to be built, has nothing to skip.
    virtual bool HasSomethingToSkip() const { return true; }

    // The skip button's video has ended, or the button was tapped where it shows none.
    virtual void OnSkipClicked(bool isRewarded) = 0;
    virtual void OnSkipButtonTrigerredWithBypass() = 0;

    // A vault card has finished the production at once.
    virtual bool IsInstantLuckActive() const = 0;
    virtual std::string GetInstantBadgeText() const = 0;
};

// The sign of such a zone: what its warehouse holds, and either the running timer or the call to start the next round.
class ResourceBillboardUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<IResourceBillboardUser> user);

    // A shown billboard refreshes every second while there is something to wait for. A hidden one keeps its count.
    void Show();
    void Hide();

    // Refresh everything, or only the timer.
    void UpdateUI() { HandleUI(); }
    void HandleUI();
    void HandleTimeUI(float remainingTime);

    void SetInstantBadge(bool isOn);

private:
    enum class Look { Nothing, InProgress, ActionAvailable, Instant };

    void ShowCount(int count, int capacity);
    Look LookWhenIdle() const;
    void ShowLook(Look look);

    bool m_ShowCounterAlways = false;
    Ref<GameObject> m_ActionAvailableUI;
    Ref<RVButton> m_SkipButton;
    float m_DeactivateSkipBtnTime = 0;
    Ref<GameObject> m_ActionInProgressUI;
    Ref<Label> m_ActionTimeText;
    Ref<Image> m_FillImage;
    Ref<GameObject> m_InstantBadgeUI;
    Ref<Label> m_InstantBadgeText;
    Ref<Label> m_InstantLuckyText;
    Ref<GameObject> m_WarehouseEmptyUI;
    Ref<GameObject> m_WarehouseCountUI;
    Ref<Label> m_WarehouseCountTMUI;

    Ref<IResourceBillboardUser> m_ResourceBillboardUser;
    bool m_CanShow = true;
    RoutineHandle m_Refresh;
};

} // namespace Tovak
