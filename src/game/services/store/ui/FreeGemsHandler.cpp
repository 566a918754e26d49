/*
 * Runs two shop gifts of gems: one claimed with a tap, the other earned by a video. Both ask the
 * usage manager whether a use is left, fly the gems to the HUD counter, count the use and refresh
 * their button a frame later. The tapped gift counts its use when the gems land, while the video
 * gift counts it as soon as they take off. Each component registers for its feature's timer while
 * enabled, so the countdown reaches its label and the end of the wait refreshes its button.
 */
#include "game/services/store/ui/FreeGemsHandler.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/time/UsageManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/RVButton.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(FreeGemsHandler);
REGISTER_CLASS(FreeRVGemsHandler);

namespace {

using Feature = UsageManager::Feature;

// Shared by both gifts. The panel decides which HUD counter the icons fly to, and onLanded is
// where the caller finishes its claim.
void FlyGems(Ref<GameObject> from, UIPanel panel, double amount, Action onLanded) {
    const Ref<GameObject> counter =
        TovakSDK::UIMenu->GetCurrencyInfoUI(panel, Bindings::Currency::Jewel)->UICollectTransform();
    // The effect takes a number of icons and the worth of each one, not a total. With ten icons, a
    // gift of 20 gems makes each icon worth 2.
    const float share = static_cast<float>(amount) / static_cast<float>(CollectionData::k_UsualIconCount);
    TovakSDK::Currency->CollectCurrencyWithUIEffect(Bindings::Currency::Jewel, {from}, {counter},
                                                    {CollectionData::k_UsualIconCount, share}, false,
                                                    std::move(onLanded));
}

} // namespace

void FreeGemsHandler::Describe(Fields& fields) {
    fields("m_GemsToGive", m_GemsToGive);
    fields.Required("m_GemsTM", m_GemsTM);
    fields.Required("m_Button", m_Button);
    fields("m_TimerTM", m_TimerTM);
    fields("m_ExclamationMark", m_ExclamationMark);
    fields.Required("m_FromTransform", m_FromTransform);
}

void FreeGemsHandler::Awake() {
    // Gives the amount a usable value until UpdateButtonState works out the real one.
    m_GemsToGiveReal = m_GemsToGive;
    m_Button->OnClick.Connect(this, &FreeGemsHandler::ClaimFreeGems);
    if (TovakSDK::ABTest->IsLocked()) {
        CheckFeatureAvailability();
        return;
    }
    TovakSDK::Events->AddListener(this, {TovakEvent::ABTest::ABTestValuesLocked, TovakEvent::IAP::ProductPurchased});
}

void FreeGemsHandler::OnEnable() {
    TovakSDK::Usage->RegisterITimerUserForFeature(Feature::FreeGemsDaily, this);
    UpdateButtonState();
}

void FreeGemsHandler::OnDisable() {
    // The test lets the component be disabled after the usage manager is gone.
    if (TovakSDK::Usage)
        TovakSDK::Usage->UnregisterITimerUserForFeature(Feature::FreeGemsDaily, this);
}

void FreeGemsHandler::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void FreeGemsHandler::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::ABTest::ABTestValuesLocked)
        CheckFeatureAvailability();
    else if (event == TovakEvent::IAP::ProductPurchased)
        UpdateButtonState();
}

// Switches the whole object on or off by the test group, so outside that group the gift does not
// show at all.
void FreeGemsHandler::CheckFeatureAvailability() {
    Object().SetActive(ABTestManager::IS_ECONOMY_ITERATION_AB_T1);
}

void FreeGemsHandler::UpdateButtonState() {
    // Worked out from m_GemsToGive each time and not from the last result, so repeated calls
    // cannot double it twice: 10 gives 20 for a royal owner however often this runs.
    m_GemsToGiveReal = TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED ? m_GemsToGive * 2 : m_GemsToGive;
    m_GemsTM->SetText(Format("{0}", m_GemsToGiveReal));
    // A gift in the air is not yet counted, so it must not be offered again, as when the shop reopens.
    const bool canClaim = !m_IsClaimInProgress && TovakSDK::Usage->IsUsageAllowed(Feature::FreeGemsDaily);
    m_Button->SetInteractable(canClaim);
    if (m_ExclamationMark)
        m_ExclamationMark->SetActive(canClaim);
    // When no claim is possible the label is left alone, because OnTimerUpdate writes the
    // countdown into it.
    if (canClaim && m_TimerTM)
        m_TimerTM->SetText(TovakSDK::Localization->GetText("Claim"));
}

void FreeGemsHandler::ClaimFreeGems() {
    // Checked again at the tap, since the button may still show an older state. A refused tap just
    // brings the button up to date.
    if (m_IsClaimInProgress || !TovakSDK::Usage->IsUsageAllowed(Feature::FreeGemsDaily)) {
        UpdateButtonState();
        return;
    }
    // Set before the gems take off, so that a refresh during the flight keeps the button off
    // although the use is not yet counted.
    m_IsClaimInProgress = true;
    m_Button->SetInteractable(false);
    if (m_ExclamationMark)
        m_ExclamationMark->SetActive(false);
    FlyGems(m_FromTransform, UIPanel::TopPanel_Gacha, m_GemsToGiveReal, {this, &FreeGemsHandler::OnGiftLanded});
}

// Ends the claim that ClaimFreeGems began. The flag is cleared and the use counted in the same
// call, so no refresh can come between them and offer the gift again.
void FreeGemsHandler::OnGiftLanded() {
    m_IsClaimInProgress = false;
    TovakSDK::Usage->IncrementUsageCountFor(Feature::FreeGemsDaily);
    TovakSDK::Stats->PublishResourceSource(ToInt(m_GemsToGiveReal), "Free_Gems", "Daily_Reward");
    // A hidden gift needs no routine, as OnEnable refreshes the button when it shows again.
    if (Object().IsActiveInHierarchy())
        StartRoutine(UpdateButtonStateNextFrame());
}

Routine FreeGemsHandler::UpdateButtonStateNextFrame() {
    co_await NextFrame();
    UpdateButtonState();
}

void FreeGemsHandler::OnTimerUpdate(const std::string&, TimeSpan remaining) {
    if (m_TimerTM)
        m_TimerTM->SetText(IAPUI::CooldownText(remaining));
}

void FreeRVGemsHandler::Describe(Fields& fields) {
    fields("m_GemsToGive", m_GemsToGive);
    fields("m_RVButton", m_RVButton);
    fields.Required("m_FromTransform", m_FromTransform);
    fields("m_CounterTM", m_CounterTM);
}

void FreeRVGemsHandler::Awake() {
    m_ThisButton = GetComponent<Button>();
    // Connected once in Awake, unlike the ready signal below, which is connected and disconnected
    // as the component is enabled and disabled.
    if (m_RVButton)
        m_RVButton->AddOnRVClosedListener({this, &FreeRVGemsHandler::OnRVClosed});
    UpdateState();
}

void FreeRVGemsHandler::OnEnable() {
    TovakSDK::Usage->RegisterITimerUserForFeature(FEATURE, this);
    if (m_RVButton)
        m_RVButton->OnRVButtonReadyStateChanged.Connect(this, &FreeRVGemsHandler::OnRVButtonReadyStateChanged);
    UpdateState();
}

void FreeRVGemsHandler::OnDisable() {
    if (TovakSDK::Usage)
        TovakSDK::Usage->UnregisterITimerUserForFeature(FEATURE, this);
    if (m_RVButton)
        m_RVButton->OnRVButtonReadyStateChanged.Disconnect(this);
}

void FreeRVGemsHandler::UpdateState() {
    // With no use left the counter keeps its text, because OnTimerUpdate shows the wait in that
    // same label.
    if (!TovakSDK::Usage->IsUsageAllowed(FEATURE)) {
        if (m_ThisButton)
            m_ThisButton->SetInteractable(false);
        return;
    }
    // With two uses left this reads 2/3.
    if (m_CounterTM)
        m_CounterTM->SetText(Format("{0}/{1}", TovakSDK::Usage->GetUsageCountLeftFor(FEATURE), MAX_CLAIMS));
    // A use that is left is not enough: without a video button, or while its video is not ready,
    // the button stays off.
    if (m_ThisButton)
        m_ThisButton->SetInteractable(m_RVButton && m_RVButton->IsThisRVButtonReady());
}

void FreeRVGemsHandler::OnRVClosed(bool isRewarded) {
    if (!isRewarded || m_IsClaimInProgress)
        return;
    try {
        // The limit is asked about again once the video has closed, because the button's state
        // dates from before it was played.
        if (!TovakSDK::Usage->IsUsageAllowed(FEATURE)) {
            UpdateState();
            return;
        }
        GiveGems();
        TovakSDK::Usage->IncrementUsageCountFor(FEATURE);
        StartRoutine(UpdateStateNextFrame());
    } catch (const std::exception& error) {
        // GiveGems may have raised the flag before the failure. Left up, it would make each later
        // video return early without a reward.
        Log::Error("[FreeRVGems] OnRVClosed failed: {0}", error.what());
        m_IsClaimInProgress = false;
        UpdateState();
    }
}

void FreeRVGemsHandler::GiveGems() {
    m_IsClaimInProgress = true;
    if (m_ThisButton)
        m_ThisButton->SetInteractable(false);
    FlyGems(m_FromTransform, UIPanel::TopPanel, m_GemsToGive, {this, &FreeRVGemsHandler::OnGemsLanded});
}

void FreeRVGemsHandler::OnGemsLanded() {
    TovakSDK::Stats->PublishResourceSource(ToInt(m_GemsToGive), "Free_RV_Gems", "Daily_Reward");
    m_IsClaimInProgress = false;
    UpdateState();
}

Routine FreeRVGemsHandler::UpdateStateNextFrame() {
    co_await NextFrame();
    UpdateState();
}

void FreeRVGemsHandler::OnTimerUpdate(const std::string&, TimeSpan remaining) {
    if (m_CounterTM)
        m_CounterTM->SetText(IAPUI::CooldownText(remaining));
}

// Shows the full 3/3 at once. UpdateState then writes the usage manager's own count over it,
// provided that a use is allowed.
void FreeRVGemsHandler::OnTimerEnd(const std::string&) {
    if (m_CounterTM)
        m_CounterTM->SetText(Format("{0}/{1}", MAX_CLAIMS, MAX_CLAIMS));
    UpdateState();
}

} // namespace Tovak
