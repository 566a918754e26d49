/*
 * Declares the three parts of the timed coin investment: a button, a panel and the manager that
 * holds the state. The button and the panel each keep a reference to the manager, set through
 * Initialise, and call it on taps; the manager calls back to show amounts, progress and button
 * states. What must survive a restart sits in the manager's Payload, while the flags and the
 * current quote live in memory only.
 */
#pragma once

#include "engine/data/DateTime.h"
#include "engine/tween/Tween.h"
#include "game/sdk/core/IManager.h"
#include "game/sdk/time/TimerManager.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

class InvestmentOpportunityManager;
class RVButton;

// The button that opens the investment offer.
class InvestmentOpportunityIngressUI : public Component {
public:
    void Describe(Fields& fields) override;
    // Must come before ShowPanel can be triggered, since that handler goes straight to the
    // manager.
    void Initialise(Ref<InvestmentOpportunityManager> manager) { m_InvestmentOpportunityManager = manager; }

    void Show();
    void Hide();

private:
    Ref<Canvas> m_Canvas;
    Ref<InvestmentOpportunityManager> m_InvestmentOpportunityManager;
};

// The offer: what to invest for a video, what comes back, and a graph along which the investment's value climbs.
class InvestmentOpportunityPanelUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialise(Ref<InvestmentOpportunityManager> manager);

    // The last argument is the share of the period already elapsed, from 0 at the start to 1 when
    // the returns are due.
    void BuildAndShow(double investmentAmount, double returnAmount, float remainingTimeInProgress);
    void Hide();
    void ShowInvestmentSetup();
    void ShowRetrieveSetup();
    void EnableRetrieveButton();
    void DisableRetrieveButton();
    void EnableRVButton();
    void DisableRVButton();
    void UpdateTimer(TimeSpan timeSpan);
    void UpdateValue(double investmentAmount, double returnAmount, float progress);
    void CreateGraph();
    void OnRVClosed(bool isRewarded);
    void Btn_Close();
    void Btn_Retrieve();

    // Follows BuildAndShow and Hide on the panel itself, apart from the flag the manager keeps for
    // its own updates.
    bool IsOpen() const { return m_IsOpen; }
    Ref<GameObject> InvestedCoinIcon() const { return m_InvestedCoinIconTM; }
    Ref<GameObject> ReturnsCoinIcon() const { return m_ReturnsCoinIconTM; }

    // The value shown while an investment runs: from the investment at its start to the returns at its end.
    static float CurrentValue(double investmentAmount, double returnAmount, float progress);

private:
    Ref<Canvas> m_Canvas;
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<Label> m_InvestmentAmountOnBtnText;
    Ref<Label> m_InvestmentAmountText;
    Ref<Label> m_ReturnsAmountText;
    Ref<Label> m_CurrentReturnsValueText;
    Ref<Label> m_ReturnsAfterTimerText;
    Ref<GameObject> m_ReturnsCoinIconTM;
    Ref<GameObject> m_InvestedCoinIconTM;
    Ref<Spline> m_GraphSpline;
    Ref<GameObject> m_ValueBlobTM;
    // Objects whose positions, in list order, become the points of the graph's spline.
    std::vector<Ref<GameObject>> m_GraphPoints;
    Ref<GameObject> m_InvestHolder;
    Ref<GameObject> m_RetrieveHolder;
    // Covers the retrieve button until the returns are due.
    Ref<GameObject> m_RetriveBtnDisableOverlay;
    Ref<GameObject> m_ReturnsAfterTimerHolder;
    Ref<RVButton> m_InvestRVButton;
    // Covers the video button while the balance is below the investment.
    Ref<GameObject> m_InvestRVButtonOverlay;

    bool m_IsOpen = false;
    bool m_IsGraphCreated = false;
    Ref<InvestmentOpportunityManager> m_InvestmentOpportunityManager;
};

// A timed investment of coins: for a video the player invests three times the town's dearest next Income upgrade, and
// after a while takes back fifty times that. Nothing in the game unlocks it; `UnlockOpportunityManager` does.
class InvestmentOpportunityManager : public Component,
                                     public IManager,
                                     public ITimerUser,
                                     public ICurrencyUpdateListener {
public:
    // Names two things: the saved payload and the countdown timer. Changing it would leave
    // existing saves unread.
    static constexpr std::string_view KEY_INVESTMENT_OPPORTUNITY_DB = "KEY_INVESTMENT_OPPORTUNITY_DB";
    // Turns the town's zone value into the investment: a value of 100 asks for 300 coins.
    static constexpr double k_InvestmentMultiplier = 3;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    void UnlockOpportunityManager();
    void ShowPanel();
    void HidePanel();
    void RefreshInvestmentAmount();
    void CheckForCooldown();
    // The entry after a rewarded video. It checks the state and the balance, then spends;
    // StartInvestment follows from the end of that effect and does not check again.
    void TryInvesting();
    void StartInvestment();
    void RetrieveInvestment();
    void Reset();
    void SaveDB();
    void SetupRetrieveScenario();
    static double GetMaxZoneProductionValue();
    float CalculateInvestmentToReturnTimePercent() const;

    bool IsUnlocked() const { return m_Payload.IsUnlocked; }
    bool HasInvested() const { return m_Payload.HasInvested; }
    // The running investment if there is one, otherwise the current quote.
    double GetCurrentInvestmentAmount() const { return m_CurrentInvestmentAmount; }
    double GetReturnsAmount() const { return m_ReturnsAmount; }
    DateTime ReturnsTime() const { return m_Payload.ReturnsTime; }

    void OnTimerUpdate(const std::string& key, TimeSpan remaining) override;
    void OnTimerEnd(const std::string& key) override;
    // Coins are the one currency asked for, which is why OnCurrencyUpdated can ignore its currency
    // argument.
    std::vector<Bindings::Currency> CurrencyToListenToForUpdates() const override { return {Bindings::Currency::Coin}; }
    void OnCurrencyUpdated(Bindings::Currency currency, double updatedCurrency, double change) override;

protected:
    void OnDestroy() override;

private:
    struct Payload {
        bool IsUnlocked = false;
        // Decides how the rest is read: the amount and the two times below count only while this
        // is true.
        bool HasInvested = false;
        double CurrentInvestmentAmount = 0;
        // Both times are stored as clock times, so the period also passes while the game is
        // closed.
        DateTime InvestmentTime;
        DateTime ReturnsTime;

        void Describe(Fields& fields);
    };

    // Read when an investment starts. Changing it does not move the ReturnsTime of one already
    // running.
    float m_InvestmentReturnTimePeriodMinutes = 60;
    Ref<InvestmentOpportunityIngressUI> m_IngressUI;
    Ref<InvestmentOpportunityPanelUI> m_PanelUI;
    // Applied to the investment, not to the zone value: 300 coins return 15000 at 50.
    float m_ReturnsMultiplier = 50;

    bool m_IsPanelOpen = false;
    bool m_IsListening = false;
    // True from the start of the spending effect to its end, the stretch in which HasInvested is
    // still false.
    bool m_IsInvesting = false;
    // True while the returns fly to the counter, the stretch in which HasInvested is still true.
    bool m_IsRetrieving = false;
    double m_CurrentInvestmentAmount = 0;
    double m_ReturnsAmount = 0;
    Payload m_Payload;
    // Not saved. RefreshInvestmentAmount sets it, and ShowPanel measures the age of the quote from
    // it.
    DateTime m_LastInvestmentAmountRefreshTime;
};

} // namespace Tovak
