/*
 * Runs timed boosts that are tracked in memory, in two ways. ActivatePowerUp gives one fixed run,
 * saves a raised activation count and starts the wait for the next selection; UsePowerUp adds to a
 * total that RunDown lowers frame by frame. Both send 1 through OnPowerUpStateChange when they
 * begin and 0 when the time is up, share m_ActivePowerUps and drive the boost's timer display.
 * OnAwake has to come first, as it clears that set and loads the count.
 */
#include "game/progression/boosts/dormant/PowerUpManager.h"

#include "engine/content/Fields.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"
#include "game/ui/dormant/PowerUpSelection.h"

namespace Tovak {

REGISTER_CLASS(OverallProfitBoostPowerUpSO);
REGISTER_CLASS(AutoTissueStockingPowerUpSO);
REGISTER_CLASS(InstantServicePowerUpSO);
REGISTER_CLASS(PowerUpDisplayUI);
REGISTER_CLASS(PowerUpManager);

namespace {

constexpr float k_DisplayRefreshSeconds = 0.75f;

} // namespace

void PowerUpDisplayUI::Describe(Fields& fields) {
    fields.Required("m_Timer", m_Timer);
}

void PowerUpDisplayUI::DisplayFor(float seconds) {
    m_EndTime = static_cast<float>(Time::Now()) + seconds;
    Object().SetActive(true);
    // The repeat of an earlier call is stopped before its handle is overwritten below.
    m_Refresh.Stop();
    // Shows the time at once rather than after the first 0.75 seconds: a run of 30 reads from 30,
    // then 29.25, then 28.5.
    ShowRemaining();
    m_Refresh = Every(k_DisplayRefreshSeconds, k_DisplayRefreshSeconds, [this] { ShowRemaining(); });
}

void PowerUpDisplayUI::ShowRemaining() {
    const float left = m_EndTime - static_cast<float>(Time::Now());
    m_Timer->SetText(Helper::Countdown(left));
    if (!(left > 0))
        m_Refresh.Stop();
}

void PowerUpDisplayUI::Hide() {
    m_Refresh.Stop();
    Object().SetActive(false);
}

void PowerUpManager::Payload::Describe(Fields& fields) {
    fields("IterationCount", IterationCount);
}

void PowerUpManager::Describe(Fields& fields) {
    fields("KEY_POWERUP", KEY_POWERUP);
    fields.Required("m_PowerUpConfigDict", m_PowerUpConfigDict);
    fields("m_PowerUpDisplayUIDict", m_PowerUpDisplayUIDict);
    fields("m_PowerUpUIManager", m_PowerUpUIManager);
    fields("m_SelectionManager", m_SelectionManager);
    fields("m_SelectionTime", m_SelectionTime);
    fields.Check(m_SelectionTime >= 0, "m_SelectionTime", "not negative");
}

void PowerUpManager::OnAwake() {
    m_CountDownManager = GameManager::Instance()->GetManager<CountDownManager>();
    m_ActivePowerUps.clear();
    m_Payload = TovakSDK::DB->GetPayload<Payload>(KEY_POWERUP);
    ResetTimer();
}

void PowerUpManager::ResetTimer() {
    if (!m_PowerUpUIManager) {
        Log::Error("PowerUp UI MAnager is null");
        return;
    }
    m_PowerUpUIManager->ShowTimerCanvas();
}

void PowerUpManager::ShowSelectionPage() {
    if (!m_SelectionManager || !m_PowerUpUIManager)
        return;
    m_PowerUpUIManager->ShowSelectionPanel(m_SelectionManager->GetNextRewards(m_Payload.IterationCount));
    m_PowerUpUIManager->HideTimerCanvas();
}

// Null for a boost without configuration, which the getters below turn into an empty title, icon
// or placement, and the activations into a run time of 0.
Ref<IPowerUpDataSO> PowerUpManager::DataOf(PowerUp powerUp) const {
    return m_PowerUpConfigDict.GetOr(powerUp);
}

std::string PowerUpManager::GetTitleFor(PowerUp powerUp) const {
    const Ref<IPowerUpDataSO> data = DataOf(powerUp);
    return data ? data->Title : std::string();
}

Ref<Sprite> PowerUpManager::GetIconFor(PowerUp powerUp) const {
    const Ref<IPowerUpDataSO> data = DataOf(powerUp);
    return data ? data->Icon : Ref<Sprite>();
}

PlacementId PowerUpManager::GetPlacementIdFor(PowerUp powerUp) const {
    const Ref<IPowerUpDataSO> data = DataOf(powerUp);
    return data ? data->PlacementId : PlacementId{};
}

void PowerUpManager::ActivatePowerUp(PowerUp powerUp, Action onComplete) {
    ResetTimer();
    // This wait belongs to the selection and not to the boost: its end highlights the selection
    // button through OnCountDownEnd.
    if (m_CountDownManager)
        m_CountDownManager->PlayCountDownWithoutUI(KEY_POWERUP, {m_SelectionTime, this});
    ++m_Payload.IterationCount;
    TovakSDK::DB->SetPayload(KEY_POWERUP, m_Payload);

    m_ActivePowerUps.insert(powerUp);
    OnPowerUpStateChange(powerUp, 1);
    const Ref<IPowerUpDataSO> data = DataOf(powerUp);
    const float runTime = data ? data->RunTime : 0;
    // The callback owns its copy of powerUp and the moved onComplete, as this call has returned by
    // the time the run is over. The boost is already off when onComplete runs.
    After(runTime, [this, powerUp, onComplete = std::move(onComplete)] {
        DeactivatePowerUp(powerUp);
        onComplete();
    });

    if (m_PowerUpUIManager) {
        m_PowerUpUIManager->HideSelectionPanel();
        m_PowerUpUIManager->ShowPowerUpDisplayCanvas();
    }
    if (const Ref<PowerUpDisplayUI> display = m_PowerUpDisplayUIDict.GetOr(powerUp))
        display->DisplayFor(runTime);
}

void PowerUpManager::DeactivatePowerUp(PowerUp powerUp) {
    m_ActivePowerUps.erase(powerUp);
    OnPowerUpStateChange(powerUp, 0);
    HideDisplayOf(powerUp);
    // Other boosts may still be on the shared canvas, so it stays until the set is empty.
    if (m_ActivePowerUps.empty() && m_PowerUpUIManager)
        m_PowerUpUIManager->HidePowerUpDisplayCanvas();
}

void PowerUpManager::HideDisplayOf(PowerUp powerUp) const {
    if (const Ref<PowerUpDisplayUI> display = m_PowerUpDisplayUIDict.GetOr(powerUp))
        display->Hide();
}

std::optional<float> PowerUpManager::RemainingRunTime(PowerUp powerUp) const {
    if (const auto found = m_RunTimeConfig.find(powerUp); found != m_RunTimeConfig.end())
        return found->second;
    return std::nullopt;
}

void PowerUpManager::UsePowerUp(PowerUp powerUp, Action onComplete) {
    const Ref<IPowerUpDataSO> data = DataOf(powerUp);
    // Has to be read before the next line, where operator[] inserts an entry for a new boost.
    const bool isRunning = m_RunTimeConfig.contains(powerUp);
    float& remaining = m_RunTimeConfig[powerUp];
    // With 12 seconds left, another 30 make 42. The routine already under way reads the new total
    // on its next frame.
    remaining += data ? data->RunTime : 0;
    OnPowerUpStateChange(powerUp, 1);
    m_ActivePowerUps.insert(powerUp);
    if (!isRunning)
        StartRoutine(RunDown(powerUp, std::move(onComplete)));
    if (const Ref<PowerUpDisplayUI> display = m_PowerUpDisplayUIDict.GetOr(powerUp))
        display->DisplayFor(remaining);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across the waits.
Routine PowerUpManager::RunDown(PowerUp powerUp, Action onComplete) {
    while (true) {
        co_await Frames(1);
        // Looked up anew after each wait, since the map may have changed in between. A missing
        // entry ends the routine without a signal or onComplete.
        const auto found = m_RunTimeConfig.find(powerUp);
        if (found == m_RunTimeConfig.end())
            co_return;
        found->second -= Time::Delta();
        if (!(found->second > 0))
            break;
    }
    // Handlers are told before the entries go, so RemainingRunTime still finds one during this
    // signal. onComplete comes last, when the boost is out of both containers and may be used
    // afresh.
    OnPowerUpStateChange(powerUp, 0);
    m_ActivePowerUps.erase(powerUp);
    m_RunTimeConfig.erase(powerUp);
    HideDisplayOf(powerUp);
    onComplete();
}

void PowerUpManager::HighlightSelectionUI() {
    if (m_PowerUpUIManager)
        m_PowerUpUIManager->HighlightSelectionBtn();
}

void PowerUpManager::OnCountDownTimeUpdate(const std::string&, TimeSpan remaining) {
    if (m_PowerUpUIManager)
        m_PowerUpUIManager->UpdateTimerDisplay(remaining);
}

void PowerUpManager::OnCountDownEnd(const std::string&) {
    HighlightSelectionUI();
}

} // namespace Tovak
