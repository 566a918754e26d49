/*
 * Runs four small reward features: a timed free cash button, a free look for a button's first
 * video, a pointer with an overlay for the profit boost, and a bonus panel. The cash button and
 * the bonus panel multiply RewardBase when they are shown, store the result, and later pay that
 * stored amount through FlyCoins. FreeCashManager decides when to offer, while FreeCashIngressUI
 * shows the offer and reports back when its video was rewarded. FreeRVHandler saves its claim in
 * the database, whereas FreeRVHelper keeps its own in memory.
 */
#include "game/progression/rewards/dormant/FreeCash.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTransition.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/services/ads/RVButton.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(FreeCashIngressUI);
REGISTER_CLASS(FreeCashManager);
REGISTER_CLASS(FreeRVHandler);
REGISTER_CLASS(FreeRVOnboarding);
REGISTER_CLASS(FreeRVHelper);
REGISTER_CLASS(BonusRewardPanelUI);

namespace {

// Also the wait after a rewarded video. An offer at 180 seconds sets the next for 300, but if its
// video pays at 190, the next moves to 370.
constexpr double k_FirstOfferSeconds = 180;
constexpr double k_NextOfferSeconds = 120;
// How long the progress bar takes to empty, after which the button hides itself.
constexpr float k_OfferSeconds = 12.5f;
constexpr float k_FreeIconScale = 1.5f;

void FlyCoins(Ref<GameObject> from, double amount) {
    TovakSDK::UIMenu->FlyToTopPanel(Bindings::Currency::Coin, from, CollectionData::InTenths(amount));
}

} // namespace

// Asked afresh for each offer, so the amount follows the town's state at that moment. A base of 0
// makes the offered amounts 0 as well.
double RewardBase() {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    return town ? town->GetMaxZoneProductionValue() : 0;
}

// Free cash

void FreeCashIngressUI::Describe(Fields& fields) {
    fields.Required("m_MoveTransition", m_MoveTransition);
    fields.Required("m_CashText", m_CashText);
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_RVButton", m_RVButton);
    fields.Required("m_CurrencyStartTransform", m_CurrencyStartTransform);
    fields("m_AvailabilityDict", m_AvailabilityDict);
}

// The listener catches a milestone that is reached later, and the direct query covers one that is
// already active. Both are needed for IsAvailable to be right from the start.
void FreeCashIngressUI::Initialize(Ref<FreeCashManager> freeCashManager) {
    m_FreeCashManager = freeCashManager;
    m_RVButton->AddOnRVClosedListener({this, &FreeCashIngressUI::OnRVClosed});
    // An era without an entry has no milestone, and never makes free cash available.
    m_GameStateForAvailability = m_AvailabilityDict.GetOr(TovakSDK::GameLevel->CurrentLevelNumber(), GameStates::NONE);
    if (m_GameStateForAvailability == GameStates::NONE)
        return;
    TovakSDK::GameData->AddGameStateUpdateListener(m_GameStateForAvailability, this);
    IsAvailable = TovakSDK::GameData->IsGameStateActive(m_GameStateForAvailability);
}

// Mirrors Initialize, which adds a listener only for a state other than NONE. The first test
// covers teardown in which the game data has gone before this component.
void FreeCashIngressUI::OnDestroy() {
    if (TovakSDK::GameData && m_GameStateForAvailability != GameStates::NONE)
        TovakSDK::GameData->RemoveGameStateUpdateListener(m_GameStateForAvailability, this);
}

// Raises the flag and never lowers it, so free cash stays available once the milestone has been
// seen.
void FreeCashIngressUI::OnGameStateUpdate(GameStates state) {
    if (state == m_GameStateForAvailability)
        IsAvailable = true;
}

void FreeCashIngressUI::ShowWith(double cash) {
    // Kept for OnRVClosed, so the payment equals the figure on the button even if the town's base
    // changes while the video plays.
    m_LastCash = cash;
    if (Object().IsActive())
        m_MoveTransition->TransitionIn();
    else
        Object().SetActive(true);
    m_CashText->SetText("+" + LargeNumberCalculator::FormatNumber(cash, "{0:0.00}{1}"));
    // Refilled first, so a repeated offer counts down from the full time.
    m_ProgressBar->SetProgressTo(1);
    m_ProgressBar->ProgressTo(0, k_OfferSeconds, {this, [this] { Hide(); }});
}

void FreeCashIngressUI::Hide() {
    // Hide is also reached from a closed video, when the countdown may still be running.
    m_ProgressBar->StopProgress();
    m_MoveTransition->TransitionOut();
}

// A video closed without a reward pays nothing and leaves the manager's timer alone, but the offer
// is withdrawn all the same.
void FreeCashIngressUI::OnRVClosed(bool isRewarded) {
    if (isRewarded) {
        FlyCoins(m_CurrencyStartTransform, m_LastCash);
        m_FreeCashManager->OnFreeCashConsumed();
    }
    Hide();
}

void FreeCashManager::Describe(Fields& fields) {
    fields.Required("m_FreeCashIngressUI", m_FreeCashIngressUI);
    fields.Method("OfferFreeCash", [this] { OfferFreeCash(); });
}

void FreeCashManager::OnAwake() {
    m_NextShowTime = DateTime::Now() + TimeSpan::FromSeconds(k_FirstOfferSeconds);
    m_ShouldOfferFreeCash = false;
    // Hands the button a reference to this manager, through which a rewarded video restarts the
    // wait.
    m_FreeCashIngressUI->Initialize(this);
}

void FreeCashManager::LateUpdate() {
    if (!m_FreeCashIngressUI || !m_FreeCashIngressUI->IsAvailable || !m_ShouldOfferFreeCash ||
        DateTime::Now() <= m_NextShowTime)
        return;
    // Moved on before the offer is made; otherwise the check would pass again on the next frame.
    m_NextShowTime = DateTime::Now() + TimeSpan::FromSeconds(k_NextOfferSeconds);
    OfferFreeCash();
}

// Goes past the timer and the availability checks, which belong to LateUpdate, so a call from
// content shows the offer at once. A base of 1000 is offered as 7000.
void FreeCashManager::OfferFreeCash() {
    m_FreeCashIngressUI->ShowWith(k_CashMultiplier * GetMaxZoneProductionValue());
}

void FreeCashManager::OnFreeCashConsumed() {
    m_NextShowTime = DateTime::Now() + TimeSpan::FromSeconds(k_FirstOfferSeconds);
}

// Replaces the time that was set before, whether that was sooner or later. The other conditions in
// LateUpdate still apply.
void FreeCashManager::EnableAfter(double seconds) {
    m_NextShowTime = DateTime::Now() + TimeSpan::FromSeconds(seconds);
}

// The free first video

void FreeRVHandler::Payload::Describe(Fields& fields) {
    fields("WasFreeClaimed", WasFreeClaimed);
}

void FreeRVHandler::Describe(Fields& fields) {
    // Part of the save key: an id of "Chest" is stored under "FreeRV_Chest". Changing it in
    // content loses sight of the stored claim, and two buttons with the same id share one.
    fields.Required("m_UniqueId", m_UniqueId);
    fields.Required("m_RVButton", m_RVButton);
    fields.Required("m_RVIconImage", m_RVIconImage);
    fields.Required("m_RVFreeIcon", m_RVFreeIcon);
    fields.Required("m_RVDefaultIcon", m_RVDefaultIcon);
    fields.Required("m_HelperHand", m_HelperHand);
    fields.Method("Initialize", [this] { Initialize(); });
    fields.Method("MarkFreeClaimed", [this] { MarkFreeClaimed(); });
}

void FreeRVHandler::Initialize() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
    // Only the first era offers the free video; later eras see it as used, without writing so.
    if (TovakSDK::GameLevel->CurrentLevelNumber() != 1)
        m_Payload.WasFreeClaimed = true;
    HandleUI();
}

// Derives the icon, the hand and the scale from the flag alone, so it can be repeated freely and
// has to follow each change of the flag.
void FreeRVHandler::HandleUI() {
    const bool isClaimed = m_Payload.WasFreeClaimed;
    m_RVIconImage->SetSprite(isClaimed ? m_RVDefaultIcon : m_RVFreeIcon);
    m_HelperHand->SetActive(!isClaimed);
    m_RVIconImage->Object().SetLocalScale(Vec3(isClaimed ? 1 : k_FreeIconScale));
}

void FreeRVHandler::MarkFreeClaimed() {
    // This also stops later eras from saving a claim, since Initialize has set the flag in memory
    // there.
    if (m_Payload.WasFreeClaimed)
        return;
    m_Payload.WasFreeClaimed = true;
    TovakSDK::DB->SetPayload(DBKey(), m_Payload);
    HandleUI();
}

// The free-video pointer

void FreeRVOnboarding::Describe(Fields& fields) {
    fields.Required("m_Image", m_Image);
}

void FreeRVOnboarding::Init(bool isEnabled) {
    m_Image->SetActive(isEnabled);
}

// Switches off the component's own object, whereas Init switches just the image.
void FreeRVOnboarding::StopClickHere() {
    Object().SetActive(false);
}

void FreeRVHelper::Describe(Fields& fields) {
    fields.Required("m_RVButton", m_RVButton);
    fields("m_IngressUI", m_IngressUI);
    fields.Required("m_FreeRvOnboarding", m_FreeRvOnboarding);
    fields.Required("m_FreeOverlay", m_FreeOverlay);
    fields.Method("UpdateValues", [this] { UpdateValues(); });
}

void FreeRVHelper::Start() {
    m_FreeRvOnboarding->Init(!m_WasFreeClaimed);
    m_FreeOverlay->SetActive(false);
    // The flag is not loaded from anywhere, so a new component starts unclaimed and listens.
    if (!m_WasFreeClaimed)
        m_RVButton->AddOnRVClosedListener({this, &FreeRVHelper::OnRewarded});
}

// UpdateValues and OnRewarded do nothing for a button with another placement.
bool FreeRVHelper::IsProfitButton() const {
    return m_RVButton->PlacementId() == PlacementId::Profitx2;
}

// The overlay takes the pointer's place, and stays until OnRewarded removes it.
void FreeRVHelper::UpdateValues() {
    if (!IsProfitButton())
        return;
    m_FreeRvOnboarding->Object().SetActive(false);
    m_FreeOverlay->SetActive(true);
}

// The result is ignored, so a video closed early uses up the free look too. The listener stays
// connected, and the flag turns later closes into no-ops.
void FreeRVHelper::OnRewarded(bool) {
    if (!IsProfitButton() || m_WasFreeClaimed)
        return;
    m_WasFreeClaimed = true;
    m_FreeOverlay->SetActive(false);
}

// The bonus panel

void BonusRewardPanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_RewardValueTM", m_RewardValueTM);
    fields.Required("m_RVRewardValueTM", m_RVRewardValueTM);
    fields.Required("m_RVButton", m_RVButton);
    fields.Method<double>("Show", [this](double multiplier) { Show(multiplier); });
    fields.Method("NoThanks", [this] { NoThanks(); });
    fields.Method("Hide", [this] { Hide(); });
}

void BonusRewardPanelUI::Awake() {
    m_RVButton->AddOnRVClosedListener({this, &BonusRewardPanelUI::OnRVClosed});
}

void BonusRewardPanelUI::Show(double multiplier) {
    m_Canvas->SetEnabled(true);
    m_Panel->SetActive(true);
    // Read once, so that the two figures share the same base. With a base of 1000 and a multiplier
    // of 2, the panel offers 2000, or 6000 for the video.
    const double base = GetMaxZoneProductionValue();
    m_RewardValue = base * multiplier;
    m_RVRewardValue = k_VideoMultiplier * base * multiplier;
    m_RewardValueTM->SetText(LargeNumberCalculator::FormatNumber(m_RewardValue, "{0:0.00}{1}"));
    m_RVRewardValueTM->SetText(LargeNumberCalculator::FormatNumber(m_RVRewardValue, "{0:0.00}{1}"));
}

void BonusRewardPanelUI::GiveReward(double reward) {
    FlyCoins(m_Panel, reward);
}

void BonusRewardPanelUI::NoThanks() {
    // Paid before hiding, because the coins start from m_Panel, which Hide switches off.
    GiveReward(m_RewardValue);
    Hide();
}

// Unlike the free cash button, an unrewarded video leaves the panel open, so the player can still
// take the plain amount.
void BonusRewardPanelUI::OnRVClosed(bool isRewarded) {
    if (!isRewarded)
        return;
    GiveReward(m_RVRewardValue);
    Hide();
}

void BonusRewardPanelUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_Panel->SetActive(false);
}

} // namespace Tovak
