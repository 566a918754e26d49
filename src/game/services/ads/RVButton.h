#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/ads/PlacementId.h"

namespace Tovak {

class SkipItUI;

// The button that pays a reward for a video; content makes one from ui/video-button. A click is free for owners of the
// royal product and when marked so, else costs a ticket if there is one, and else shows the video.
//
//     m_DoubleButton->AddOnRVRewardedListener({this, &WelcomePanel::PayDouble});
class RVButton : public Component, public ICurrencyUpdateListener, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    Tovak::PlacementId PlacementId() const { return m_PlacementId; }
    void SetPlacementId(Tovak::PlacementId placementId) { m_PlacementId = placementId; }

    // Each replaces the listener before it. The closed listener is told whether the reward was paid.
    void AddOnRVRewardedListener(Action listener) { m_OnRVRewarded = std::move(listener); }
    void AddOnRVClosedListener(Callback<bool> listener) { m_OnRVClosed = std::move(listener); }
    void AddOnRVStartedListener(Action listener) { m_OnRVOpened = std::move(listener); }
    void AddOnRVBtnClicked(Action listener) { m_OnRVClicked = std::move(listener); }

    // While one is set, a click calls it and does nothing else.
    void ByPassClick(Action callback) { m_ByPassClick = std::move(callback); }
    void SetIsNextRVFree(bool isNextRVFree);

    // Whether something could pay the reward now, and whether the spinner is hidden.
    bool IsThisRVButtonReady() const { return m_IsThisRVButtonReady; }
    Signal<bool> OnRVButtonReadyStateChanged;
    bool IsInteractable() const { return !m_RVLoading->IsActive(); }

    // A click, and its two ends: the video, or the reward without one.
    void HandleBtnClick();
    void ShowRV();
    void SkipRV();

    // Brings the look and the readiness up to date.
    void HandleUI();

    // Stop game time, and give it back its earlier speed.
    void PauseGame();
    void ResumeGame();

    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override;
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAdRewarded();
    void OnAdClosed();
    void CloseRewarded();
    void CallClose();

    Ref<Button> m_ThisButton;
    Ref<GameObject> m_RVLoading;
    Ref<GameObject> m_RVIcon;
    Ref<GameObject> m_FreeOverlay;
    Ref<SkipItUI> m_SkipItUI;
    Tovak::PlacementId m_PlacementId{};
    bool m_ShouldAutoEnableDisable = true;
    bool m_ShouldDelayRVShow = false;
    float m_DelayRVShowBy = 1;

    Action m_OnRVRewarded;
    Callback<bool> m_OnRVClosed;
    Action m_OnRVOpened;
    Action m_OnRVClicked;
    Action m_ByPassClick;

    RoutineHandle m_PendingClose;
    bool m_IsRewarded = false;
    bool m_IsAdClosed = false;
    bool m_IsThisRVButtonReady = false;
    bool m_IsNextRVFree = false;
    float m_GameTimeScale = 1;
};

} // namespace Tovak
