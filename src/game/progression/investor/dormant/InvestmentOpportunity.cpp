/*
 * Runs a timed investment from quote to payout. The manager owns the state and the amounts; the
 * button and the panel only display them and pass taps back. A rewarded video leads through
 * OnRVClosed to TryInvesting, which spends the coins, and when that effect ends StartInvestment
 * saves the times and starts the countdown. Timer callbacks then move the value along the graph
 * until the returns can be retrieved, after which Reset makes a new quote. OnAwake picks up a
 * saved investment at the point its stored times imply.
 */
#include "game/progression/investor/dormant/InvestmentOpportunity.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/services/ads/RVButton.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(InvestmentOpportunityIngressUI);
REGISTER_CLASS(InvestmentOpportunityPanelUI);
REGISTER_CLASS(InvestmentOpportunityManager);

namespace {

using Bindings::Currency;

// Length of the panel's fade from transparent to opaque each time it is built.
constexpr float k_FadeInSeconds = 0.2f;
// Age from which a quote is worked out afresh when the panel opens. It does not apply to a running
// investment, whose amount is fixed.
constexpr double k_RefreshMinutes = 5;

// Every amount on the panel is formatted here, so that the investment, the returns and the
// climbing value read alike.
std::string Money(double amount) {
    return LargeNumberCalculator::FormatNumber(amount, "{0:0.00}{1}");
}

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Currency::Coin);
}

// The coin counter in the top bar, where spent coins start their flight and returned coins end it.
Ref<GameObject> TopCoinCounter() {
    return TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, Currency::Coin)->UICollectTransform();
}

} // namespace

// The button

void InvestmentOpportunityIngressUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Method("ShowPanel", [this] { m_InvestmentOpportunityManager->ShowPanel(); });
}

void InvestmentOpportunityIngressUI::Show() {
    m_Canvas->SetEnabled(true);
}

void InvestmentOpportunityIngressUI::Hide() {
    m_Canvas->SetEnabled(false);
}

// The panel

void InvestmentOpportunityPanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_CanvasGroup", m_CanvasGroup);
    fields.Required("m_InvestmentAmountOnBtnText", m_InvestmentAmountOnBtnText);
    fields.Required("m_InvestmentAmountText", m_InvestmentAmountText);
    fields.Required("m_ReturnsAmountText", m_ReturnsAmountText);
    fields.Required("m_CurrentReturnsValueText", m_CurrentReturnsValueText);
    fields.Required("m_ReturnsAfterTimerText", m_ReturnsAfterTimerText);
    fields.Required("m_ReturnsCoinIconTM", m_ReturnsCoinIconTM);
    fields.Required("m_InvestedCoinIconTM", m_InvestedCoinIconTM);
    fields.Required("m_GraphSpline", m_GraphSpline);
    fields.Required("m_ValueBlobTM", m_ValueBlobTM);
    fields("m_GraphPoints", m_GraphPoints);
    fields.Required("m_InvestHolder", m_InvestHolder);
    fields.Required("m_RetrieveHolder", m_RetrieveHolder);
    fields.Required("m_RetriveBtnDisableOverlay", m_RetriveBtnDisableOverlay);
    fields.Required("m_ReturnsAfterTimerHolder", m_ReturnsAfterTimerHolder);
    fields.Required("m_InvestRVButton", m_InvestRVButton);
    fields.Required("m_InvestRVButtonOverlay", m_InvestRVButtonOverlay);
    fields.Method("Btn_Close", [this] { Btn_Close(); });
    fields.Method("Btn_Retrieve", [this] { Btn_Retrieve(); });
}

// Has to run before the panel is used, since the taps, the video callback and BuildAndShow all go
// through the manager.
void InvestmentOpportunityPanelUI::Initialise(Ref<InvestmentOpportunityManager> manager) {
    m_InvestmentOpportunityManager = manager;
    m_InvestRVButton->AddOnRVClosedListener({this, &InvestmentOpportunityPanelUI::OnRVClosed});
}

float InvestmentOpportunityPanelUI::CurrentValue(double investmentAmount, double returnAmount, float progress) {
    // Linear between the two amounts, with progress clamped so the value never leaves that span.
    // An investment of 300 with returns of 15000 stands at 14700 * 0.25 + 300 = 3975 after a
    // quarter of the period.
    return static_cast<float>((returnAmount - investmentAmount) * std::clamp(progress, 0.f, 1.f) + investmentAmount);
}

void InvestmentOpportunityPanelUI::BuildAndShow(double investmentAmount, double returnAmount, float progress) {
    m_InvestmentAmountOnBtnText->SetText(Money(investmentAmount));
    m_InvestmentAmountText->SetText(Money(investmentAmount));
    m_ReturnsAmountText->SetText(Money(returnAmount));
    m_Canvas->SetEnabled(true);
    // Set to transparent after the canvas is enabled, so that reopening the panel fades in from
    // nothing again.
    m_CanvasGroup->Alpha = 0;
    UiTween::Fade(m_CanvasGroup, 1, k_FadeInSeconds);
    m_IsOpen = true;
    // The graph has to exist before UpdateValue, which places the marker on the spline only if the
    // spline has points.
    if (!m_IsGraphCreated)
        CreateGraph();
    UpdateValue(investmentAmount, returnAmount, progress);
    // Chooses between the two halves of the panel. Whether the retrieve button is usable is not
    // decided here: CheckForCooldown and OnTimerEnd have set that already, open panel or not.
    if (m_InvestmentOpportunityManager->HasInvested())
        ShowRetrieveSetup();
    else
        ShowInvestmentSetup();
    // Sets the button for the balance at opening; while the panel stays open, OnCurrencyUpdated
    // keeps it in step.
    if (Coins() < investmentAmount)
        DisableRVButton();
    else
        EnableRVButton();
}

void InvestmentOpportunityPanelUI::UpdateValue(double investmentAmount, double returnAmount, float progress) {
    m_CurrentReturnsValueText->SetText(Money(CurrentValue(investmentAmount, returnAmount, progress)));
    // Without graph points there is no curve to evaluate, so the marker stays where it is and only
    // the text changes.
    if (m_GraphSpline->PointCount() > 0)
        m_ValueBlobTM->SetPosition(m_GraphSpline->Evaluate(std::clamp(progress, 0.f, 1.f)).Position);
}

// Reads the positions of the placed points once, at the first opening. Points moved after that do
// not change the curve.
void InvestmentOpportunityPanelUI::CreateGraph() {
    std::vector<Vec3> positions;
    positions.reserve(m_GraphPoints.size());
    for (const Ref<GameObject>& point : m_GraphPoints)
        positions.push_back(point->Position());
    m_GraphSpline->SetPoints(std::move(positions));
    m_IsGraphCreated = true;
}

// Clears only the panel's own flag. The manager keeps another one that gates its updates, so close
// through the manager's HidePanel, as Btn_Close does.
void InvestmentOpportunityPanelUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_IsOpen = false;
}

void InvestmentOpportunityPanelUI::ShowInvestmentSetup() {
    m_InvestHolder->SetActive(true);
    m_RetrieveHolder->SetActive(false);
}

void InvestmentOpportunityPanelUI::ShowRetrieveSetup() {
    m_InvestHolder->SetActive(false);
    m_RetrieveHolder->SetActive(true);
}

// The cover over the button and the countdown go together: once the returns are due there is no
// time left to show.
void InvestmentOpportunityPanelUI::EnableRetrieveButton() {
    m_RetriveBtnDisableOverlay->SetActive(false);
    m_ReturnsAfterTimerHolder->SetActive(false);
}

void InvestmentOpportunityPanelUI::DisableRetrieveButton() {
    m_RetriveBtnDisableOverlay->SetActive(true);
    m_ReturnsAfterTimerHolder->SetActive(true);
}

void InvestmentOpportunityPanelUI::EnableRVButton() {
    m_InvestRVButtonOverlay->SetActive(false);
}

void InvestmentOpportunityPanelUI::DisableRVButton() {
    m_InvestRVButtonOverlay->SetActive(true);
}

void InvestmentOpportunityPanelUI::UpdateTimer(TimeSpan timeSpan) {
    m_ReturnsAfterTimerText->SetText(Helper::Countdown(timeSpan));
}

void InvestmentOpportunityPanelUI::OnRVClosed(bool isRewarded) {
    if (!isRewarded)
        return;
    // Hidden at once so that the video button cannot be used again while the coins are being
    // spent. TryInvesting brings it back if the balance falls short, and StartInvestment replaces
    // it with the retrieve half.
    m_InvestHolder->SetActive(false);
    m_InvestmentOpportunityManager->TryInvesting();
}

void InvestmentOpportunityPanelUI::Btn_Close() {
    m_InvestmentOpportunityManager->HidePanel();
}

void InvestmentOpportunityPanelUI::Btn_Retrieve() {
    m_InvestmentOpportunityManager->RetrieveInvestment();
}

// The manager

void InvestmentOpportunityManager::Payload::Describe(Fields& fields) {
    fields("IsUnlocked", IsUnlocked);
    fields("HasInvested", HasInvested);
    fields("CurrentInvestmentAmount", CurrentInvestmentAmount);
    fields("InvestmentTime", InvestmentTime);
    fields("ReturnsTime", ReturnsTime);
}

// The return period and the multiplier are optional and fall back on the defaults in the header;
// the button and the panel must be assigned.
void InvestmentOpportunityManager::Describe(Fields& fields) {
    fields("m_InvestmentReturnTimePeriodMinutes", m_InvestmentReturnTimePeriodMinutes);
    fields.Required("m_IngressUI", m_IngressUI);
    fields.Required("m_PanelUI", m_PanelUI);
    fields("m_ReturnsMultiplier", m_ReturnsMultiplier);
    fields.Method("UnlockOpportunityManager", [this] { UnlockOpportunityManager(); });
}

void InvestmentOpportunityManager::OnAwake() {
    // Both parts get their manager before anything below calls into them.
    m_IngressUI->Initialise(this);
    m_PanelUI->Initialise(this);
    TovakSDK::Currency->AddCurrencyUpdateListener(this);
    m_IsListening = true;
    m_Payload = TovakSDK::DB->GetPayload<Payload>(KEY_INVESTMENT_OPPORTUNITY_DB);
    if (!m_Payload.IsUnlocked)
        return;
    // Gives a fresh quote for a player who has not invested. For a running investment the amounts
    // are overwritten further down from the saved one.
    RefreshInvestmentAmount();
    m_IngressUI->Show();
    if (m_Payload.HasInvested) {
        Log::Info("Has Invested");
        m_CurrentInvestmentAmount = m_Payload.CurrentInvestmentAmount;
        // The returns are not saved but derived again, so a changed multiplier also applies to an
        // investment already running.
        m_ReturnsAmount = m_CurrentInvestmentAmount * m_ReturnsMultiplier;
        // Handles time that passed while the game was closed: a finished period frees the retrieve
        // button straight away, an unfinished one restarts the timer with what is left.
        CheckForCooldown();
    }
}

void InvestmentOpportunityManager::OnDestroy() {
    // Removes the listener only if OnAwake added it, and only while the currency manager still
    // exists, as it may have gone first.
    if (m_IsListening && TovakSDK::Currency)
        TovakSDK::Currency->RemoveCurrencyUpdateListener(this);
}

// Does the steps that OnAwake skipped while locked, so the button appears without a restart. The
// flag is saved first and the next start takes the unlocked path.
void InvestmentOpportunityManager::UnlockOpportunityManager() {
    m_Payload.IsUnlocked = true;
    SaveDB();
    RefreshInvestmentAmount();
    m_IngressUI->Show();
}

double InvestmentOpportunityManager::GetMaxZoneProductionValue() {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    // With no current town the value is 0, and so are the investment and the returns computed from
    // it.
    return town ? town->GetMaxZoneProductionValue() : 0;
}

// Makes a new quote and stamps its time. A zone value of 100 gives an investment of 300 and, with
// a multiplier of 50, returns of 15000. It overwrites the amounts in use, so callers must not run
// it during an investment unless they restore them, as OnAwake does.
void InvestmentOpportunityManager::RefreshInvestmentAmount() {
    m_LastInvestmentAmountRefreshTime = DateTime::Now();
    const double value = GetMaxZoneProductionValue();
    m_CurrentInvestmentAmount = value * k_InvestmentMultiplier;
    m_ReturnsAmount = value * k_InvestmentMultiplier * m_ReturnsMultiplier;
}

void InvestmentOpportunityManager::CheckForCooldown() {
    const TimeSpan remaining = m_Payload.ReturnsTime - DateTime::Now();
    // Less than one tick left means due now or already past. No timer is started then, so
    // OnTimerEnd will not come and the button has to be enabled here.
    if (remaining.Ticks() < 1) {
        m_PanelUI->EnableRetrieveButton();
        return;
    }
    m_PanelUI->DisableRetrieveButton();
    // The timer gets the remaining time, not the whole period: with returns due at 10:00 and a
    // start at 9:45 it runs for 900 seconds.
    TovakSDK::Timer->StartTimer(KEY_INVESTMENT_OPPORTUNITY_DB,
                                {.TimerSeconds = static_cast<float>(remaining.TotalSeconds()), .TimerUser = this});
}

float InvestmentOpportunityManager::CalculateInvestmentToReturnTimePercent() const {
    const DateTime now = DateTime::Now();
    // A clock at or before the start counts as no progress, which also covers a device clock that
    // was set back.
    if (!m_Payload.HasInvested || now <= m_Payload.InvestmentTime)
        return 0;
    if (now >= m_Payload.ReturnsTime)
        return 1;
    // Never zero at this point: now lies strictly between the two times, the cases outside having
    // returned above. With a period of 3600 seconds, 900 seconds in gives 0.25.
    const double period = (m_Payload.ReturnsTime - m_Payload.InvestmentTime).TotalSeconds();
    return static_cast<float>((now - m_Payload.InvestmentTime).TotalSeconds() / period);
}

void InvestmentOpportunityManager::ShowPanel() {
    // A stale quote is renewed before it is shown. A running investment keeps the amount that was
    // paid for it.
    if (!m_Payload.HasInvested &&
        DateTime::Now() - m_LastInvestmentAmountRefreshTime >= TimeSpan::FromMinutes(k_RefreshMinutes))
        RefreshInvestmentAmount();
    m_PanelUI->BuildAndShow(m_CurrentInvestmentAmount, m_ReturnsAmount, CalculateInvestmentToReturnTimePercent());
    m_IsPanelOpen = true;
}

// Clearing the flag stops timer and currency updates from touching the panel. The countdown itself
// runs on, and OnTimerEnd still enables the retrieve button.
void InvestmentOpportunityManager::HidePanel() {
    m_PanelUI->Hide();
    m_IsPanelOpen = false;
}

void InvestmentOpportunityManager::OnCurrencyUpdated(Bindings::Currency, double updatedCurrency, double) {
    // The video button matters only before investing and in an open panel; BuildAndShow sets it
    // again at the next opening.
    if (m_Payload.HasInvested || !m_IsPanelOpen)
        return;
    if (updatedCurrency < m_CurrentInvestmentAmount)
        m_PanelUI->DisableRVButton();
    else
        m_PanelUI->EnableRVButton();
}

void InvestmentOpportunityManager::TryInvesting() {
    // The video button is live from a balance equal to the investment on, and so is the investment. A balance that no
    // longer covers it gives the offer back.
    if (m_Payload.HasInvested || m_IsInvesting || Coins() < m_CurrentInvestmentAmount) {
        if (!m_Payload.HasInvested && !m_IsInvesting)
            m_PanelUI->ShowInvestmentSetup();
        return;
    }
    // Set before the spending starts, because HasInvested turns true only when the effect has
    // ended. Until then this flag alone turns away a second attempt.
    m_IsInvesting = true;
    TovakSDK::Currency->SpendCurrencyWithUIEffect(Currency::Coin, {TopCoinCounter()}, {m_PanelUI->InvestedCoinIcon()},
                                                  m_CurrentInvestmentAmount, false, {this, [this] {
                                                                                         m_IsInvesting = false;
                                                                                         StartInvestment();
                                                                                     }});
}

void InvestmentOpportunityManager::StartInvestment() {
    m_Payload.HasInvested = true;
    // Saved so that a restart brings back the amount paid and not a new quote, which may differ by
    // then.
    m_Payload.CurrentInvestmentAmount = m_CurrentInvestmentAmount;
    m_Payload.InvestmentTime = DateTime::Now();
    // Counted from the saved start and not from a second reading of the clock, so the two times
    // are exactly one period apart.
    m_Payload.ReturnsTime = m_Payload.InvestmentTime + TimeSpan::FromMinutes(m_InvestmentReturnTimePeriodMinutes);
    SaveDB();
    m_PanelUI->ShowRetrieveSetup();
    // Needs the ReturnsTime set above. It covers the retrieve button and starts the countdown.
    CheckForCooldown();
}

void InvestmentOpportunityManager::SetupRetrieveScenario() {
    m_PanelUI->EnableRetrieveButton();
}

void InvestmentOpportunityManager::RetrieveInvestment() {
    // Once the returns are on their way, a second tap pays nothing.
    if (!m_Payload.HasInvested || m_IsRetrieving)
        return;
    // HasInvested stays true until the coins have landed, so this flag is what holds off further
    // taps during the flight.
    m_IsRetrieving = true;
    m_PanelUI->DisableRetrieveButton();
    TovakSDK::Currency->CollectCurrencyWithUIEffect(Currency::Coin, {m_PanelUI->ReturnsCoinIcon()}, {TopCoinCounter()},
                                                    CollectionData::InTenths(m_ReturnsAmount), false,
                                                    {this, [this] {
                                                         m_IsRetrieving = false;
                                                         // Runs after the collection, so the investment is
                                                         // closed and saved only once the returns have been
                                                         // collected.
                                                         Reset();
                                                     }});
}

// Ends the investment and leaves IsUnlocked alone, so the offer can be taken again. The amount and
// times in the payload keep their old values, which go unread while HasInvested is false. Saving
// comes last, with the flag already cleared.
void InvestmentOpportunityManager::Reset() {
    m_Payload.HasInvested = false;
    RefreshInvestmentAmount();
    HidePanel();
    SaveDB();
}

void InvestmentOpportunityManager::SaveDB() {
    TovakSDK::DB->SetPayload(KEY_INVESTMENT_OPPORTUNITY_DB, m_Payload);
}

void InvestmentOpportunityManager::OnTimerUpdate(const std::string&, TimeSpan remaining) {
    // Nothing is lost by skipping a hidden panel: BuildAndShow computes the value again, and the
    // next update refreshes the countdown.
    if (!m_IsPanelOpen)
        return;
    m_PanelUI->UpdateTimer(remaining);
    m_PanelUI->UpdateValue(m_CurrentInvestmentAmount, m_ReturnsAmount, CalculateInvestmentToReturnTimePercent());
}

void InvestmentOpportunityManager::OnTimerEnd(const std::string&) {
    // Done even when the panel is closed, so that the button is ready at the next opening.
    m_PanelUI->EnableRetrieveButton();
}

} // namespace Tovak
