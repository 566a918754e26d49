/*
 * Runs a rewarded-video button from the click to the payout. HandleUI derives the look and the
 * readiness from the ticket balance, the royal flag and ad availability, and the listeners hooked
 * up in OnEnable rerun it when those change. HandleBtnClick ends either in SkipRV, which pays at
 * once, or in ShowRV, whose reward and close callbacks may come in either order and meet through
 * m_IsRewarded and m_IsAdClosed. The closed listener hears true from CloseRewarded and false from
 * CallClose.
 */
#include "game/services/ads/RVButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/sound/SoundManager.h"
#include "game/sdk/time/TimeManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/SkipItUI.h"
#include "game/services/store/IAPManager.h"

#include <cmath>
#include <limits>

namespace Tovak {

REGISTER_CLASS(RVButton);

namespace {

// How long a closed video waits for a reward callback that trails behind it, before the close is
// reported as unpaid.
constexpr double k_LateRewardSeconds = 0.5;

bool IsRoyal() {
    return TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED;
}

double Balance() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SkipIt);
}

// An endless supply counts as no tickets at all.
int Tickets() {
    const double balance = Balance();
    // Infinity has no int value, so it is mapped by hand before ToInt. The lowest int fails the
    // "at least one ticket" tests in HandleUI and SkipItUI::Setup.
    return std::isinf(balance) ? std::numeric_limits<int>::min() : ToInt(balance);
}

} // namespace

void RVButton::Describe(Fields& fields) {
    fields.Required("m_ThisButton", m_ThisButton);
    fields.Required("m_RVLoading", m_RVLoading);
    fields("m_RVIcon", m_RVIcon);
    fields("m_FreeOverlay", m_FreeOverlay);
    fields("m_SkipItUI", m_SkipItUI);
    fields("m_PlacementId", m_PlacementId);
    fields("m_ShouldAutoEnableDisable", m_ShouldAutoEnableDisable);
    fields("m_ShouldDelayRVShow", m_ShouldDelayRVShow);
    fields("m_DelayRVShowBy", m_DelayRVShowBy);
}

void RVButton::Awake() {
    m_ThisButton->OnClick.Connect(this, &RVButton::HandleBtnClick);
}

void RVButton::OnEnable() {
    TovakSDK::Ads->OnRVAvailabilityChanged.Connect(this, [this](bool) { HandleUI(); });
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::ProductPurchased});
    HandleUI();
}

void RVButton::OnDisable() {
    // Each manager is tested first, so that a button disabled after one of them is gone does not
    // go through a null pointer.
    if (TovakSDK::Ads)
        TovakSDK::Ads->OnRVAvailabilityChanged.Disconnect(this);
    if (TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

std::vector<Bindings::Currency> RVButton::CurrencyToListenToForUpdates() const {
    return {Bindings::Currency::SkipIt};
}

void RVButton::OnCurrencyUpdated(Bindings::Currency, double, double) {
    HandleUI();
}

void RVButton::OnEvent(TovakEvent, const IEventData&) {
    // Ticket changes arrive through OnCurrencyUpdated, so a purchase matters here only once the
    // player is royal.
    if (IsRoyal())
        HandleUI();
}

void RVButton::SetIsNextRVFree(bool isNextRVFree) {
    m_IsNextRVFree = isNextRVFree;
    if (m_FreeOverlay)
        m_FreeOverlay->SetActive(isNextRVFree);
}

void RVButton::HandleUI() {
    const int tickets = Tickets();
    const bool canPay = IsRoyal() || tickets > 0 || TovakSDK::Ads->IsRVAvailable();
    const bool isReady = canPay || m_ByPassClick;

    if (m_SkipItUI)
        m_SkipItUI->Setup(tickets);
    if (m_RVIcon)
        m_RVIcon->SetActive(tickets < 1 && !m_ByPassClick && !IsRoyal());
    m_RVLoading->SetActive(!isReady);
    // The new state is stored before the signal goes out, and an unchanged state sends nothing.
    // The field starts as false, so a first pass that finds nothing to pay with is silent too.
    if (std::exchange(m_IsThisRVButtonReady, isReady) != isReady)
        OnRVButtonReadyStateChanged(isReady);
    if (m_ShouldAutoEnableDisable)
        m_ThisButton->SetInteractable(canPay);
}

void RVButton::HandleBtnClick() {
    if (m_ByPassClick)
        return m_ByPassClick();

    // Locked before any listener runs. CloseRewarded unlocks it once the reward is paid.
    m_ThisButton->SetInteractable(false);
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(Bindings::Sounds::ButtonPress2);
    TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
    m_OnRVClicked();

    // Tested ahead of the tickets, so a royal player or a free click never spends one.
    if (IsRoyal() || m_IsNextRVFree) {
        SkipRV();
    } else if (m_SkipItUI && Balance() > 0) {
        m_SkipItUI->UseSkiptIt();
        SkipRV();
        HandleUI();
    } else if (m_ShouldDelayRVShow) {
        After(m_DelayRVShowBy, [this] { ShowRV(); });
    } else {
        ShowRV();
    }
}

void RVButton::SkipRV() {
    m_OnRVRewarded();
    CloseRewarded();
    // A single skipped video uses up the free mark and hides its overlay.
    SetIsNextRVFree(false);
}

void RVButton::ShowRV() {
    // The flags belong to one showing. Left over from the last one, m_IsRewarded would make
    // OnAdRewarded drop the new reward.
    m_IsRewarded = m_IsAdClosed = false;
    TovakSDK::Ads->ShowRVIfAvailable(m_PlacementId, {this, &RVButton::OnAdClosed}, {this, &RVButton::OnAdRewarded},
                                     {this, [this] { m_OnRVOpened(); }});
}

void RVButton::OnAdRewarded() {
    // A repeated callback for the same showing must not pay twice.
    if (std::exchange(m_IsRewarded, true))
        return;
    m_OnRVRewarded();
    if (m_IsAdClosed) {
        // The reward came after the close, say 0.3 s into the 0.5 s wait. The unpaid close is
        // cancelled, and the listener is told true instead.
        m_PendingClose.Stop();
        CloseRewarded();
    }
}

void RVButton::OnAdClosed() {
    m_IsAdClosed = true;
    if (m_IsRewarded)
        CloseRewarded();
    else
        m_PendingClose = After(k_LateRewardSeconds, [this] { CallClose(); });
}

void RVButton::CloseRewarded() {
    m_OnRVClosed(true);
    m_ThisButton->SetInteractable(true);
}

void RVButton::CallClose() {
    m_OnRVClosed(false);
    HandleUI();
}

// Pair each call with one ResumeGame: the current speed is saved here, and a second pause in
// between would save 0.
void RVButton::PauseGame() {
    m_GameTimeScale = Time::Scale();
    TimeManager::SetTimeScale(0);
}

void RVButton::ResumeGame() {
    TimeManager::SetTimeScale(m_GameTimeScale);
}

} // namespace Tovak
