/*
 * Runs an offer that cycles through four states: ready, active, reward waiting and cooldown.
 * Activate starts the run, and the reward is offered once the feature has ended and the train is
 * parked. Collecting it starts the cooldown, whose end makes the offer ready again. HandleUI turns
 * the current state into widgets and, for a waiting reward, also saves it and starts its
 * collection, so the state must be set before the call. The payload carries the cooldown start,
 * the reward and its uncollected flag across sessions.
 */
#include "game/trains/limited_edition/LimitedEditionZone.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/TownManager.h"
#include "game/town/income/IncomeCollectionHelper.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/stations/IStation.h"
#include "game/trains/core/PassengerTrainV2.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/core/TownTrainV2States.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/limited_edition/LimitedEditionZoneIngressUI.h"
#include "game/trains/limited_edition/LimitedEditionZoneUI.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(LimitedEditionZone);

void LimitedEditionZone::Payload::Describe(Fields& fields) {
    fields("CooldownStartTime", CooldownStartTime);
    fields("RunReward", RunReward);
    fields("RewardAvailableButNotCollected", RewardAvailableButNotCollected);
}

void LimitedEditionZone::Describe(Fields& fields) {
    TrainStationZone::Describe(fields);
    fields.Required("m_LimitedEditionZoneUI", m_LimitedEditionZoneUI);
    fields("m_CooldownTimeInSeconds", m_CooldownTimeInSeconds);
    fields.Required("m_CashCollectionTM", m_CashCollectionTM);
    fields.Required("m_ZoneTouchReceiver", m_ZoneTouchReceiver);
    fields("m_ProfitVFX", m_ProfitVFX);
    fields.Required("m_IngressMenuBarUI", m_IngressMenuBarUI);
}

LimitedEditionZone::Payload LimitedEditionZone::DefaultPayload() const {
    // Dates the cooldown start a full cooldown back, so with these defaults no time remains and
    // the offer can be ready at once.
    return {.CooldownStartTime = DateTime::Now().AddSeconds(-m_CooldownTimeInSeconds)};
}

void LimitedEditionZone::Save() const {
    TovakSDK::DB->SetPayload(Payload_Key, m_Payload);
}

void LimitedEditionZone::OnInitialize() {
    TrainStationZone::OnInitialize();
    m_Features = GameManager::Instance()->GetManager<Features>();
    m_Features->OnFeatureStateChange.Connect(this, &LimitedEditionZone::OnFeatureStateChange);
    m_CountdownManager = GameManager::Instance()->GetManager<CountDownManager>();
    m_Payload = TovakSDK::DB->GetPayload<Payload>(Payload_Key, DefaultPayload());
    m_LimitedEditionZoneUI->Initialize(this);
    // While the first station is locked nothing can be touched or seen. Execute brings the zone
    // back through HandleUI once the station is available.
    if (!IsFirstStationUnlocked()) {
        m_LimitedEditionZoneUI->HideAll();
        m_ZoneTouchReceiver->SetActive(false);
    }
    m_IngressMenuBarUI->SetZone(this);
    m_IngressMenuBarUI->Reset();
    m_TownTrainSystem = GameManager::Instance()->GetManager<TownManager>()->GetTownSystem<TownTrainSystem>();
}

// The zone's train is the one that the town built for its first station. A zone that is opened later takes it up as
// soon as that station opens, which the town hears of first and so has built its train by then.
void LimitedEditionZone::Execute() {
    TrainStationZone::Execute();
    const Ref<IStation> firstStation = GetFirstStation();
    if (!firstStation)
        return;
    if (!IsFirstStationUnlocked()) {
        // Execute runs again from this handler and then takes the path below. The train check
        // keeps later changes to AVAILABLE from setting the zone up twice.
        firstStation->OnAvailabilityStateChange.Connect(
            this, [this](Ref<IAvailabilityComponent>, IBAvailabilityState, IBAvailabilityState newState) {
                if (newState == IBAvailabilityState::AVAILABLE && !m_LimitedEditionTrain)
                    Execute();
            });
        return;
    }

    const Ref<TrainStation> platform = firstStation.As<TrainStation>();
    // A first station that is no TrainStation, or whose train is no PassengerTrainV2, ends up as
    // null here and is reported below.
    m_LimitedEditionTrain = platform ? platform->AssignedTrain.As<PassengerTrainV2>() : nullptr;
    if (!m_LimitedEditionTrain) {
        Log::Error("[LimitedEditionZone] The first station has no passenger train; the offer stays off.");
        return;
    }
    m_TownTrainSystem->LimitedEditionTrain = m_LimitedEditionTrain;
    m_LimitedEditionTrain->OnStateChange.Connect(this, &LimitedEditionZone::OnStateChange);
    // Read directly, because the signal only tells of later changes.
    m_IsFeatureEnabled = m_Features->IsFeatureActive(FeatureType::LimitedEditionTrain);
    SetRightStateAtStart();
    HandleUI();
}

void LimitedEditionZone::SetRightStateAtStart() {
    // An uncollected reward comes before everything else. With a reward of 3000 still flagged and
    // 100 s of cooldown left, the zone offers the 3000 first; the other order would hide it behind
    // the cooldown.
    if (m_Payload.RewardAvailableButNotCollected)
        m_CurrentState = States::RewardYetToBeCollected;
    else if (m_Features->IsFeatureActive(FeatureType::LimitedEditionTrain))
        m_CurrentState = States::FeatureActive;
    else if (RemainingCooldownSeconds() <= 0)
        m_CurrentState = States::FeatureReadyToActivate;
    else
        m_CurrentState = States::FeatureInCoolDown;
}

double LimitedEditionZone::RemainingCooldownSeconds() const {
    // The cap matters when the saved start lies in the future, as after the device clock is set
    // back. With a cooldown of 600 s and a start 1000 s ahead, the difference is 1600 s, but the
    // wait is 600 s. The result turns negative once the cooldown is over.
    return std::min((m_Payload.CooldownStartTime.AddSeconds(m_CooldownTimeInSeconds) - DateTime::Now()).TotalSeconds(),
                    static_cast<double>(m_CooldownTimeInSeconds));
}

void LimitedEditionZone::OnEnter() {
    if (m_CurrentState != States::FeatureReadyToActivate || !m_LimitedEditionTrain)
        return;
    TrainStationZone::OnEnter();
    // The reward is fixed when the player enters, not when the run ends: if the best active
    // service yields 200, the panel shows 3000 and that sum is paid later. Saving it keeps the
    // amount for a run that outlasts the session.
    m_Payload.RunReward = 15 * GetMaxZoneProductionValue();
    Save();
    m_LimitedEditionZoneUI->ShowActivatePanel(m_Payload.RunReward);
}

void LimitedEditionZone::OnExit() {
    TrainStationZone::OnExit();
    m_LimitedEditionZoneUI->HideActivatePanel();
    HandleUI();
}

void LimitedEditionZone::Activate() {
    if (m_CurrentState != States::FeatureReadyToActivate)
        return;
    m_LimitedEditionZoneUI->HideActivatePanel();
    // The state is still ready during this call, so a feature signal raised inside it cannot offer
    // a reward yet.
    m_Features->Activate(FeatureType::LimitedEditionTrain);
    // Stamped at activation as well as after collection. If the game is next started after the run
    // has ended and no reward was flagged, the zone finds a cooldown counting from here.
    m_Payload.CooldownStartTime = DateTime::Now();
    Save();
    m_CurrentState = States::FeatureActive;
    HandleUI();
}

double LimitedEditionZone::GetMaxZoneProductionValue() const {
    // Stays 0 when no service is active, which makes the reward 0 too.
    double highest = 0;
    for (const Tovak::ServiceType service : m_TownTrainSystem->ActiveServices())
        highest =
            std::max(highest, IncomeCollectionHelper::GetCostForZone(*m_TownTrainSystem->GetStationZoneFor(service)));
    return highest;
}

void LimitedEditionZone::OnFeatureStateChange(FeatureType /*type*/, bool isActive) {
    m_IsFeatureEnabled = isActive;
    // The feature may end before or after the train parks, so both signal handlers make this
    // attempt and the later one succeeds.
    TryOfferReward();
}

void LimitedEditionZone::OnStateChange(TownTrainV2& /*train*/, StateType /*oldState*/, StateType newState) {
    // Other states, neither listed here nor moving, leave the flag as it was.
    if (newState.Is<TownTrainV2Idle>() || newState.Is<TownTrainV2CompletedOneCycle>())
        m_IsTrainParked = true;
    else if (newState.Is<TownTrainV2Moving>())
        m_IsTrainParked = false;
    TryOfferReward();
}

// Only a run that a video started pays: a train that parks while the offer is ready or cooling down earns nothing.
void LimitedEditionZone::TryOfferReward() {
    if (m_IsFeatureEnabled || !m_IsTrainParked || m_CurrentState != States::FeatureActive)
        return;
    m_CurrentState = States::RewardYetToBeCollected;
    HandleUI();
}

void LimitedEditionZone::StartCoolDown() {
    m_Payload.CooldownStartTime = DateTime::Now();
    Save();
    m_CurrentState = States::FeatureInCoolDown;
    HandleUI();
}

void LimitedEditionZone::OnCoolDownEnd() {
    // Nothing is saved here, because SetRightStateAtStart works out readiness again from the
    // stored start time.
    m_CurrentState = States::FeatureReadyToActivate;
    HandleUI();
}

void LimitedEditionZone::OnRewardCollected() {
    // The effect is optional in the zone's data, unlike the required fields.
    if (m_ProfitVFX)
        m_ProfitVFX->Play();
    // Cleared only now that the reward is collected. Until then a restart leads back to the
    // waiting reward.
    m_Payload.RewardAvailableButNotCollected = false;
    Save();
    StartCoolDown();
}

void LimitedEditionZone::HandleUI() {
    // Clears the marker or timer of the previous state, as each case below only adds its own.
    m_IngressMenuBarUI->Reset();
    switch (m_CurrentState) {
    case States::FeatureReadyToActivate:
        m_ZoneTouchReceiver->SetActive(true);
        m_LimitedEditionZoneUI->MarkAvailable();
        m_IngressMenuBarUI->ShowAvailableMarker();
        break;
    case States::FeatureActive: {
        m_ZoneTouchReceiver->SetActive(false);
        m_LimitedEditionZoneUI->HideActivatePanel();
        m_LimitedEditionZoneUI->MarkInProgress();
        const int runTime = m_Features->GetFeatureRunTime(FeatureType::LimitedEditionTrain);
        m_IngressMenuBarUI->ShowInProgressMarker();
        m_IngressMenuBarUI->StartInProgressTimer(static_cast<float>(runTime));
        // The widget is made to the scale of the town, so it keeps its own.
        if (!m_CountdownManager->IsCountDownActive(k_RunCountDownKey)) {
            const Ref<GameObject> pointer = GetZonePointerTM();
            // Without a zone pointer the zone's own position serves. Either way the widget sits 75
            // units higher.
            const Vec3 at = pointer ? pointer->Position() : Object().Position();
            m_CountdownManager->PlayCountDownWithUI(k_RunCountDownKey,
                                                    {.Position = at + Vec3{0, 75, 0},
                                                     .CountDownForSeconds = static_cast<float>(runTime),
                                                     .CountDownUser = this});
        }
        break;
    }
    case States::RewardYetToBeCollected:
        m_ZoneTouchReceiver->SetActive(false);
        m_LimitedEditionZoneUI->HideAll();
        // Saved before the collection begins, so a session that ends with the reward uncollected
        // offers it again at the next start.
        m_Payload.RewardAvailableButNotCollected = true;
        Save();
        m_IncomeCollector = TovakSDK::IncomeCollector;
        m_IncomeCollector->CollectPurpleIncomeAt(m_CashCollectionTM->Position(), m_Payload.RunReward,
                                                 {this, &LimitedEditionZone::OnRewardCollected}, false);
        m_IngressMenuBarUI->ShowInProgressMarker();
        break;
    case States::FeatureInCoolDown: {
        m_ZoneTouchReceiver->SetActive(false);
        // A cooldown that ran out 5 s ago gives -5, which is raised to 0 for the timers.
        const float remaining = static_cast<float>(std::max(0.0, RemainingCooldownSeconds()));
        m_LimitedEditionZoneUI->MarkCooldown(remaining);
        m_IngressMenuBarUI->StartCooldownTimer(remaining);
        break;
    }
    default: break;
    }
}

} // namespace Tovak
