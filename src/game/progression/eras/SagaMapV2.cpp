/*
 * Runs the passive income of the eras that have been left, and the journey to the next era. The
 * saved payload holds the start time of a cycle; the ready flag and the running timer are derived
 * from it by StartPassiveIncomeTimer, at startup, after a collection, on regained focus and after
 * a journey. A timer that ends sets the flag, and the time traveller, if owned, then collects and
 * a new cycle begins. A journey passes from TravelToNextEra through NextScene, LeaveEra and
 * WipeEra to EndTravel, with commits to the save suspended from LeaveEra until WipeEra has
 * finished.
 */
#include "game/progression/eras/SagaMapV2.h"

#include "engine/core/Scenes.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "engine/tween/Tween.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

REGISTER_CLASS(SagaMapV2);

namespace {

// Paid for era 0 in place of a measured income while m_HasTraveledToEra2ThisSession is set.
constexpr double k_FirstIncome = 250;
constexpr double k_IncomeOfAnEmptyTown = 100;

// How long the map shows the era that has been reached.
constexpr double k_ArrivalSeconds = 0.75;

std::string TimerKey(int eraIndex) {
    return Format("{0}{1}", SagaMapV2::PassiveIncomeTimerKeyPrefix, eraIndex);
}

// The inverse of TimerKey: "PassiveIncome_Era_3" gives 3. A key with another prefix gives nothing,
// and the timer callbacks then do nothing.
std::optional<int> EraOfTimer(std::string_view key) {
    if (!key.starts_with(SagaMapV2::PassiveIncomeTimerKeyPrefix))
        return std::nullopt;
    return Strings::ParseInt(key.substr(SagaMapV2::PassiveIncomeTimerKeyPrefix.size()));
}

} // namespace

void SagaMapV2::PassiveIncomeData::Describe(Fields& fields) {
    fields("PassiveIncomeBuildStartTime", PassiveIncomeBuildStartTime);
}

void SagaMapV2::Payload::Describe(Fields& fields) {
    fields("EraIndexToPassiveIncomeDataDict", EraIndexToPassiveIncomeDataDict);
}

void SagaMapV2::Describe(Fields& fields) {
    fields.Required("m_EraConfigs", m_EraConfigs);
    fields.Required("m_SagaMapUIV2", m_SagaMapUIV2);
    fields.Required("m_TimeTraveller", m_TimeTraveller);
    fields.Method("TravelToNextEra", [this] { TravelToNextEra(); });
}

void SagaMapV2::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(SagaMapV2_Key);
    m_SagaMapUIV2->Initialise(this);
    // The payload must be loaded by now, because the timers are set from its start times. With a
    // current index of 2 this covers eras 0 and 1; the era being played has no income.
    for (int era = 0; era < GetCurrentEraIndex(); ++era)
        StartPassiveIncomeTimer(era);
    m_TimeTraveller->Initialize(this);
    TovakSDK::Events->AddListener(this, {TovakEvent::Core::GameSceneLoaded, TovakEvent::IAP::ProductPurchased});
}

void SagaMapV2::PostInit() {
    TovakSDK::ScreenManager->OnAfterSwitchScene.Connect(this, &SagaMapV2::EndTravel);
}

int SagaMapV2::GetCurrentEraIndex() const {
    return TovakSDK::GameLevel->CurrentLevelNumber() - 1;
}

TimeSpan SagaMapV2::CycleLength(int eraIndex) const {
    return TimeSpan::FromSeconds(m_EraConfigs->At(eraIndex).PassiveIncomeCollectionTimeInSeconds);
}

// Counts by the wall clock, so time spent outside the game counts too. A cycle of 3600 seconds
// begun 1000 seconds ago has 2600 left; one begun 5000 seconds ago would have -1400, which is
// raised to zero, the value that means it is over.
TimeSpan SagaMapV2::RestOfCycle(int eraIndex) {
    const DateTime start = GetPassiveIncomeBuildStartTime(eraIndex);
    return std::max(CycleLength(eraIndex) - (DateTime::Now() - start), TimeSpan());
}

// Not a plain getter: it may begin a cycle and write the payload.
DateTime SagaMapV2::GetPassiveIncomeBuildStartTime(int eraIndex) {
    const PassiveIncomeData* cycle = m_Payload.EraIndexToPassiveIncomeDataDict.Find(eraIndex);
    // A start in the future would give RestOfCycle more than a whole cycle to wait.
    if (!cycle || cycle->PassiveIncomeBuildStartTime > DateTime::Now())
        StartPassiveIncomeForEra(eraIndex);
    // Looked up afresh, because the pointer above is null for an era that had no entry until now.
    return m_Payload.EraIndexToPassiveIncomeDataDict.At(eraIndex).PassiveIncomeBuildStartTime;
}

// Zero means that no timer runs, either because the income is ready or because the era has not
// been left.
TimeSpan SagaMapV2::GetPassiveIncomeRemainingTime(int eraIndex) {
    return TovakSDK::Timer->IsTimerActive(TimerKey(eraIndex)) ? RestOfCycle(eraIndex) : TimeSpan();
}

bool SagaMapV2::HasAnyPassiveIncomeAvailable() const {
    return std::ranges::any_of(m_EraPassiveIncomeReadyStates.Keys(),
                               [this](int era) { return IsPassiveIncomeReadyForEra(era); });
}

double SagaMapV2::GetPassiveIncomeForEra(int eraIndex, const TownTrainSystem& townTrainSystem) const {
    if (IsFirstCollectionForEra(eraIndex))
        return k_FirstIncome;
    // A best zone production of 2000 and a multiplier of 1.5 pay 3000. Only a product of exactly
    // zero is replaced by the fixed amount below.
    const double income =
        townTrainSystem.GetMaxZoneProductionValue() * m_EraConfigs->At(eraIndex).PassiveIncomeMultiplier;
    return income == 0 ? k_IncomeOfAnEmptyTown : income;
}

void SagaMapV2::SetStartTime(int eraIndex, DateTime start) {
    m_Payload.EraIndexToPassiveIncomeDataDict.Set(eraIndex, {start});
    TovakSDK::DB->SetPayload(SagaMapV2_Key, m_Payload);
}

// A running timer is given its new length. Stopping it first would have the time traveller collect before the time.
void SagaMapV2::StartPassiveIncomeTimer(int eraIndex) {
    if (eraIndex >= GetCurrentEraIndex())
        return;
    const TimeSpan rest = RestOfCycle(eraIndex);
    const bool isOver = rest == TimeSpan();
    // The flag is set before the timer is stopped, since the stop can come back through
    // OnTimerForceStopped and collect at once. That collection begins a new cycle and clears the
    // flag; setting it afterwards would offer an income already paid.
    SetReady(eraIndex, isOver);
    if (isOver)
        TovakSDK::Timer->StopTimer(TimerKey(eraIndex));
    else
        TovakSDK::Timer->StartTimer(TimerKey(eraIndex), {static_cast<float>(rest.TotalSeconds()), this});
}

void SagaMapV2::SetReady(int eraIndex, bool isReady) {
    m_EraPassiveIncomeReadyStates.Set(eraIndex, isReady);
    CheckAndFireAvailabilityEvent();
}

// Fires only on the change from no income ready to some. If era 0 is waiting when era 1 becomes
// ready, no second event is sent; once all are collected, the next one to be ready sends it again.
void SagaMapV2::CheckAndFireAvailabilityEvent() {
    const bool wasAvailable = std::exchange(m_HasAnyPassiveIncomeAvailable, HasAnyPassiveIncomeAvailable());
    if (m_HasAnyPassiveIncomeAvailable && !wasAvailable)
        TovakSDK::Events->TriggerEvent(TovakEvent::SagaMapV2::PassiveIncomeAvailableForCollection);
}

void SagaMapV2::CollectPassiveIncomeForEra(int eraIndex, double amountCollected) {
    if (eraIndex == 0)
        m_HasTraveledToEra2ThisSession = false;
    // The new start is stored first, because the timer's length is worked out from it. The event
    // goes out last, so listeners find the new cycle already running.
    StartPassiveIncomeForEra(eraIndex);
    StartPassiveIncomeTimer(eraIndex);

    SagaMapV2PassiveIncomeCollectionData collection;
    collection.EraIndex = eraIndex;
    collection.AmountCollected = amountCollected;
    TovakSDK::Events->TriggerEvent(TovakEvent::SagaMapV2::PassiveIncomeCollected, collection);
}

// Without a town the era stays ready, and is collected when the next one has loaded.
void SagaMapV2::CollectAutomatically(int eraIndex) {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    if (!town || !Tovak::TimeTraveller::IsOwned())
        return;
    // Measured before the collection is reported, because for era 0 that report clears the
    // first-income flag, and the fixed amount would be lost.
    const double amount = GetPassiveIncomeForEra(eraIndex, *town);
    CollectPassiveIncomeForEra(eraIndex, amount);
    m_SagaMapUIV2->ForceCompletePassiveIncomeForEra(eraIndex);
    m_TimeTraveller->UI()->DepositCollection(amount);
}

// The flag is set whether or not the time traveller is owned; without him the income stays ready
// until it is collected.
void SagaMapV2::OnTimerEnd(const std::string& key) {
    if (const std::optional<int> era = EraOfTimer(key)) {
        SetReady(*era, true);
        CollectAutomatically(*era);
    }
}

// Leaves the flag alone: StartPassiveIncomeTimer has already set it when it stops a timer.
void SagaMapV2::OnTimerForceStopped(const std::string& key) {
    if (const std::optional<int> era = EraOfTimer(key))
        CollectAutomatically(*era);
}

// Both events get the same answer: a loaded scene may bring the town that was lacking, and a
// purchase may have been the time traveller. CollectAutomatically checks for both, so other
// purchases change nothing.
void SagaMapV2::OnEvent(TovakEvent, const IEventData&) {
    for (int era = 0; era < GetCurrentEraIndex(); ++era)
        if (IsPassiveIncomeReadyForEra(era))
            CollectAutomatically(era);
}

// The timers run on game time, which stood still.
void SagaMapV2::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        return;
    // Eras whose income is ready are passed over, as they have no time left to correct. The map is
    // refreshed afterwards, so that it shows the corrected times.
    for (int era = 0; era < GetCurrentEraIndex(); ++era)
        if (!IsPassiveIncomeReadyForEra(era))
            StartPassiveIncomeTimer(era);
    m_SagaMapUIV2->RefreshPassiveIncome();
}

// The next era needs both a config and a scene. Its number is used as an index into the listed
// scenes, which start at 0: a list of 5 allows era 4, but not era 5.
bool SagaMapV2::HasNextTown() const {
    const int nextEra = TovakSDK::GameLevel->CurrentLevelNumber() + 1;
    return nextEra <= m_EraConfigs->Count() && nextEra < std::ssize(Scenes::Get().ListedScenes());
}

void SagaMapV2::TravelToNextEra() {
    if (m_IsTravelling)
        return;
    const int current = GetCurrentEraIndex();
    if (!HasNextTown()) {
        m_SagaMapUIV2->ShowNoWayOn();
        return;
    }
    // Set before the animation starts, so that a second press during the journey is ignored.
    // EndTravel clears it.
    m_IsTravelling = true;
    m_SagaMapUIV2->MarkTravelButtonNonInteractable();
    m_SagaMapUIV2->UpdateEraStates(current, current + 1);
    m_SagaMapUIV2->AnimateToEra(current + 1, {this, [this] { After(k_ArrivalSeconds, [this] { NextScene(); }); }});
}

// Until the new scene has been built the player is wholly in the old era, and stays there if it cannot be.
void SagaMapV2::NextScene() {
    m_SagaMapUIV2->Hide();
    // Waiting deposits and coins in flight are credited while the old wallet still counts.
    // Arriving later, they would add to the coins that WipeEra has set to zero.
    m_TimeTraveller->UI()->SettleDeposits();
    TovakSDK::Currency->SettleFlights();
    // Connected for this journey only, because any other scene switch would otherwise complete the
    // level and wipe the era. EndTravel disconnects both.
    Scenes::Get().OnUnloading.Connect(this, &SagaMapV2::LeaveEra);
    Scenes::Get().OnUnloaded.Connect(this, &SagaMapV2::WipeEra);
    TovakSDK::ScreenManager->SwitchScene(TovakSDK::GameLevel->CurrentLevelNumber() + 1, false);
}

// The old town is still there to hear of it, and goes before anything else runs.
void SagaMapV2::LeaveEra() {
    // Suspended before the level changes, so that the new era number cannot be saved without the
    // wipe that belongs to it.
    TovakSDK::DB->SuspendCommits();
    TovakSDK::GameLevel->CompleteLevel();
}

void SagaMapV2::WipeEra() {
    // CompleteLevel has already moved the player on, so the era just left is one below the current
    // index: after going from era 0 to era 1 this is 0.
    const int left = GetCurrentEraIndex() - 1;
    if (left == 0) {
        m_HasTraveledToEra2ThisSession = true;
        // Makes the first era's income ready on arrival. With a cycle of 600 seconds the start is
        // set 601 seconds back, and RestOfCycle gives zero.
        SetStartTime(left, (DateTime::Now() - CycleLength(left)).AddSeconds(-1));
    } else {
        StartPassiveIncomeForEra(left);
    }
    StartPassiveIncomeTimer(left);

    Tween::KillAll();
    TovakSDK::DB->DeleteDB();
    TovakSDK::GameData->ClearGameStates();
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 0);
    // Comes after the wipe and the zeroed coins, so that these and the new level are committed
    // together.
    TovakSDK::DB->ResumeCommits();
    m_SagaMapUIV2->MarkCurrentEraUICurrent();
}

// Connected once in PostInit and so called after each scene switch, also when no journey was under
// way; there is then nothing to undo.
void SagaMapV2::EndTravel() {
    m_IsTravelling = false;
    Scenes::Get().OnUnloading.Disconnect(this);
    Scenes::Get().OnUnloaded.Disconnect(this);
}

} // namespace Tovak
