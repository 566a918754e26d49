/*
 * Runs the ride as a state machine over one train whose start, arrival and service signals it
 * hooks. Control enters through Prepare, passes StartRide and reaches Begin, after which finger
 * touches, the arrival callback and the load button move the state on until the service completes.
 * A second phase, guarded by m_IsWaitingForIncomeCollection, lives on events and scales the
 * train's speed from m_OriginalMaxSpeed, so Begin or ResumeWaitingForSecondIncome has to record
 * that value first. Cleanup removes the hooks of both phases, so an income loop has to be started
 * after it, not before.
 */
#include "game/tutorials/first_ride/ActiveFTUEController.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/MapInputManager.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/trains/core/PassengerTrainV2.h"
#include "game/trains/core/TrainWagon.h"
#include "game/trains/substations/TrainSubStation.h"
#include "game/tutorials/first_ride/ActiveFTUELoadPassengersUI.h"
#include "game/tutorials/first_ride/ActiveFTUEStates.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "game/ui/world/income/IncomeCollectionUI.h"

namespace Tovak {

REGISTER_CLASS(ActiveFTUEController);

namespace {

constexpr double k_LoadHandDelaySeconds = 1.5;
constexpr float k_StickmanJumpSeconds = 0.5f;
constexpr float k_StickmanStaggerSeconds = 0.2f;

// A handler that fails is logged in its own words and leaves the ride as it was.
template <class Work>
void Logged(std::string_view operation, Work&& work) {
    // Nothing is rolled back: steps done before the throw stand and the rest are skipped. Only
    // exceptions derived from std::exception stop here.
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error("[ActiveFTUE] {0} error: {1}", operation, error.what());
    }
}

template <class Manager>
Ref<Manager> SceneManager() {
    // Without a GameManager the answer is null, so callers test the result before they use it.
    const Ref<GameManager> root = GameManager::Instance();
    return root ? root->GetManager<Manager>() : nullptr;
}

Ref<RailwayLineStation> FirstLine() {
    const Ref<StationManager> stations = SceneManager<StationManager>();
    if (!stations)
        return nullptr;
    // An unknown station ID arrives as std::out_of_range and becomes null, the same answer as for
    // a missing StationManager. Other exceptions go on to the caller.
    try {
        return stations->GetStationFromID(ActiveFTUEController::FIRST_LINE_ID).As<RailwayLineStation>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

void ActiveFTUEController::Describe(Fields& fields) {
    // The methods here test each of the five references below for null before using it, so a ride
    // without, say, a touch prompt still runs.
    IStateBehaviour::Describe(fields);
    fields("m_Canvas", m_Canvas);
    fields("m_LoadPassengersUI", m_LoadPassengersUI);
    fields("m_HoldPromptTarget", m_HoldPromptTarget);
    fields("m_TouchPrompt", m_TouchPrompt);
    fields("m_LoadPassengersHandTarget", m_LoadPassengersHandTarget);
}

StateMap ActiveFTUEController::CreateStates() {
    // Listed in the order of the ride. All but ActiveFTUEInactive are friends of the controller
    // and so can call its private steps, such as SubscribeTouches or StartLoadHand.
    return MakeStates<ActiveFTUEInactive, ActiveFTUEWaitForTouch, ActiveFTUEMovingToSubstation,
                      ActiveFTUEStoppedAtSubstation, ActiveFTUEWaitForTouchReturn, ActiveFTUEMovingReturn,
                      ActiveFTUEComplete>();
}

bool ActiveFTUEController::IsActive() const {
    const StateType state = CurrentState();
    // An empty state, as before the first ChangeState, counts as not active.
    return state && !state.Is<ActiveFTUEInactive>() && !state.Is<ActiveFTUEComplete>();
}

// The two ways in

void ActiveFTUEController::Prepare(Ref<TownTrainV2> train) {
    m_Train = train;
    m_IsWaitingForSubstationUnlock = true;
    if (m_Canvas)
        m_Canvas->SetEnabled(false);
    TovakSDK::Events->AddListener(this, {TovakEvent::TrainSubstation::UnlockComplete});
    train->OnStartInvoked.Connect(this, &ActiveFTUEController::OnTrainFirstStart);
}

// Two flags decide what an event means: one for the wait before the ride, the other for the income
// loop after it. Unlocks are dealt with first because they matter in both phases, while the income
// events count only in the loop.
void ActiveFTUEController::OnEvent(TovakEvent event, const IEventData& data) {
    if (event == TovakEvent::TrainSubstation::UnlockComplete) {
        const auto* unlock = data.As<SubstationUnlockEventData>();
        // Index 0 is the first stop. An unlock with index 1 during this wait starts nothing, and
        // the wait goes on.
        if (m_IsWaitingForSubstationUnlock && unlock && unlock->SubstationIndex == 0) {
            StartRide();
            Begin(m_Train);
        } else if (m_IsWaitingForIncomeCollection && unlock && unlock->SubStation) {
            // A stop that opens during the income loop gets the closed box too, like the ride's
            // own stops in SwitchFTUESubstationsToClosedBox.
            unlock->SubStation->SwitchToClosedBoxDisplay();
        }
        return;
    }
    if (!m_IsWaitingForIncomeCollection)
        return;

    if (event == TovakEvent::IStationZone::IncomeShownAtZone) {
        const auto* shown = data.As<IncomeShownAtZoneEventData>();
        // The hand is for the first bubble only; once FirstIncomeCollected is set, later bubbles
        // appear without it and leave Track alone.
        if (!shown || !shown->IncomeCollectionUI ||
            TovakSDK::GameData->IsGameStateActive(GameStates::FirstIncomeCollected))
            return;
        if (m_TutorialManager) {
            m_TutorialManager->PointAt(shown->IncomeCollectionUI->PanelTM, UISpace::World,
                                       HighlightType::WithoutArrowTap);
            m_IsPointingAtIncome = true;
        }
        // Stays off while the bubble waits. The collection below turns it on again, and so does
        // Cleanup if the ride is dropped before that.
        if (m_MapInputManager)
            m_MapInputManager->Track = false;
    } else if (event == TovakEvent::IStationZone::IncomeCollectedAtZone) {
        if (m_MapInputManager)
            m_MapInputManager->Track = true;
        ShowHoldPrompt(false);
        // The bubble has gone, and the hand with it.
        if (std::exchange(m_IsPointingAtIncome, false))
            HideHand();
        // The game state counts the collections. The first finds FirstIncomeCollected unset and
        // only sets it; the second finds it set, ends the loop, gives the train its recorded speed
        // back and sets SecondIncomeCollected. After a restart between the two the state is set
        // already, so a single collection ends the loop.
        if (TovakSDK::GameData->IsGameStateActive(GameStates::FirstIncomeCollected)) {
            StopWaitingForIncome();
            if (m_Train)
                m_Train->MaxSpeed = m_OriginalMaxSpeed;
            TovakSDK::GameData->SetGameStateIfNotActive(GameStates::SecondIncomeCollected);
        } else {
            TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstIncomeCollected);
        }
    }
}

// For a player whose first stop is open already, so that no unlock will come.
void ActiveFTUEController::OnTrainFirstStart() {
    Logged("OnTrainFirstStart", [this] {
        // One start is enough, whatever the checks below decide. If the first stop is not open
        // yet, the unlock event remains as the trigger.
        m_Train->OnStartInvoked.Disconnect(this, &ActiveFTUEController::OnTrainFirstStart);
        if (!m_IsWaitingForSubstationUnlock)
            return;
        const Ref<TrainSubStation> first = FirstLineSubstation();
        if (!first || first->CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
            return;
        StartRide();
        // Begin connects another handler to OnStartInvoked and stops the train, so it waits a
        // frame instead of running inside the signal that is being raised now.
        StartRoutine(BeginNextFrame());
    });
}

// The part that both ways in share. It clears the waiting flag and drops the unlock listener
// before Begin runs, so a further unlock cannot begin the ride twice.
void ActiveFTUEController::StartRide() {
    m_IsWaitingForSubstationUnlock = false;
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
    if (m_Canvas)
        m_Canvas->SetEnabled(true);
    PlayTrainCamera();
}

Routine ActiveFTUEController::BeginNextFrame() {
    co_await NextFrame();
    Begin(m_Train);
}

void ActiveFTUEController::PlayTrainCamera() const {
    // Touch stays enabled because holding a finger down is what drives the train; only the world
    // swipe is turned off.
    if (TovakSDK::Cam && m_Train)
        TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::TrainFollowCamera,
                                .Target = m_Train->FollowTargetTM,
                                .DisableWorldSwipe = true,
                                .DisableTouch = false,
                                .ForceDeselectUI = true});
}

Ref<TrainSubStation> ActiveFTUEController::FirstLineSubstation() const {
    const Ref<RailwayLineStation> line = FirstLine();
    // Null when the line is not found or has no stops yet.
    return line && !line->GetSubStations().empty() ? line->GetSubStations().front() : nullptr;
}

// Takes the train over in a fixed order: managers and states first, then speed and hooks, and last
// the state that accepts touches. A standard exception on the way leads to Cleanup, which lets the
// train go again.
void ActiveFTUEController::Begin(Ref<TownTrainV2> train) {
    try {
        m_Train = train;
        m_HasReachedSubstation = false;
        m_TouchManager = SceneManager<Tovak::TouchManager>();
        m_TutorialManager = SceneManager<TutorialManager>();
        // The states are set up once, even if Begin runs again for another ride.
        if (!std::exchange(m_HasStates, true))
            InitializeStateBehaviour();

        // Recorded before the speed is raised, since later speeds are worked out from it. A train
        // with 4 rides at 4 * 2 = 8 now and at 4 * 1.5 = 6 in the income loop; recorded one line
        // later, the loop would give 12.
        m_OriginalMaxSpeed = train->MaxSpeed;
        train->MaxSpeed = m_OriginalMaxSpeed * ACTIVE_FTUE_SPEED_MULTIPLIER;
        // The result of OnSubstationReached goes back through isHandled, which tells the train
        // whether to skip its own pickup.
        train->SubstationReachedOverride = {this, [this](Ref<TrainSubStation> subStation, bool& isHandled) {
                                                isHandled = OnSubstationReached(subStation);
                                            }};
        train->OnStartInvoked.Connect(this, &ActiveFTUEController::OnTrainStartedBySystem);
        if (m_LoadPassengersUI) {
            m_LoadPassengersUI->Hide();
            m_LoadPassengersUI->OnLoadClicked.Connect(this, &ActiveFTUEController::OnLoadPassengersClicked);
        }
        SetupFTUESubstations();

        // In the inactive state touches and OnTrainStartedBySystem have no effect, so the train is
        // stopped before anything can react to it. Only then does the ride wait for a finger.
        ChangeState<ActiveFTUEInactive>();
        train->StopMovement();
        ChangeState<ActiveFTUEWaitForTouch>();
    } catch (const std::exception& error) {
        Log::Error("[ActiveFTUE] Begin failed: {0}", error.what());
        Cleanup();
    }
}

void ActiveFTUEController::SetupFTUESubstations() {
    Logged("SetupFTUESubstations", [this] {
        // Starts from an empty list, so a second Begin does not add the same stops again.
        m_FTUESubstations.clear();
        const Ref<RailwayLineStation> line = FirstLine();
        if (!line)
            return;
        for (const Ref<TrainSubStation>& substation : line->GetSubStations()) {
            // Takes the first stops of the line up to the limit: of five stops, those at 0 and 1
            // are kept, and a line with one stop gives one.
            if (std::ssize(m_FTUESubstations) == FTUE_SUBSTATION_COUNT)
                break;
            m_FTUESubstations.push_back(substation);
            substation->SpawnStickmen();
        }
    });
}

void ActiveFTUEController::OnTrainStartedBySystem() {
    // A start that did not come from the player is held back while the first touch is awaited. In
    // the other states it passes.
    if (CurrentState().Is<ActiveFTUEWaitForTouch>() && m_Train)
        m_Train->SetForceStopped(true);
}

// Driving

bool ActiveFTUEController::IsTouchState() const {
    const StateType state = CurrentState();
    // Left out are the inactive, stopped and complete states, in which a finger must not move the
    // train.
    return state.Is<ActiveFTUEWaitForTouch>() || state.Is<ActiveFTUEMovingToSubstation>() ||
           state.Is<ActiveFTUEWaitForTouchReturn>() || state.Is<ActiveFTUEMovingReturn>();
}

void ActiveFTUEController::SubscribeTouches() {
    // The flag keeps a second call from connecting the handlers twice, which would handle each
    // touch twice. Without a TouchManager the test ends before the flag is set, so a later call
    // can still subscribe.
    if (!m_TouchManager || std::exchange(m_AreTouchesSubscribed, true))
        return;
    m_TouchManager->OnFingerDownForPan.Connect(this, &ActiveFTUEController::OnTouchDown);
    m_TouchManager->OnFingerUp.Connect(this, &ActiveFTUEController::OnTouchUp);
}

void ActiveFTUEController::UnsubscribeTouches() {
    m_AreTouchesSubscribed = false;
    if (!m_TouchManager)
        return;
    m_TouchManager->OnFingerDownForPan.Disconnect(this, &ActiveFTUEController::OnTouchDown);
    m_TouchManager->OnFingerUp.Disconnect(this, &ActiveFTUEController::OnTouchUp);
}

// Starts the train and, if it was waiting, moves on to the matching driving state. When the finger
// was lifted halfway, the state is a driving one already, so a new touch only sets the train going
// again.
void ActiveFTUEController::OnTouchDown() {
    Logged("OnTouchDown", [this] {
        if (!m_Train || !IsTouchState())
            return;
        ShowHoldPrompt(false);
        const StateType state = CurrentState();
        m_Train->StartMovement();
        m_IsMoving = true;
        if (state.Is<ActiveFTUEWaitForTouch>())
            ChangeState<ActiveFTUEMovingToSubstation>();
        else if (state.Is<ActiveFTUEWaitForTouchReturn>())
            ChangeState<ActiveFTUEMovingReturn>();
    });
}

void ActiveFTUEController::OnTouchUp() {
    Logged("OnTouchUp", [this] {
        const StateType state = CurrentState();
        // Lifting the finger pauses the train but keeps the driving state. A finger still down on
        // arrival and lifted afterwards finds the stopped state and changes nothing.
        if (!m_Train || !(state.Is<ActiveFTUEMovingToSubstation>() || state.Is<ActiveFTUEMovingReturn>()))
            return;
        m_Train->StopMovement();
        m_IsMoving = false;
        ShowHoldPrompt(true);
    });
}

void ActiveFTUEController::ShowHoldPrompt(bool isShown) const {
    if (m_TouchPrompt)
        m_TouchPrompt->SetActive(isShown);
}

// Asks for a held finger, not a tap. OnStickmenBoarded uses it again for the drive home.
void ActiveFTUEController::ShowFirstMoveHand() const {
    if (m_TutorialManager && m_HoldPromptTarget)
        m_TutorialManager->HoldAt(m_HoldPromptTarget, UISpace::Screen, Tutorial::None, "", {});
}

void ActiveFTUEController::HideHand() const {
    // The hold hand, the load hand and the income hand share one TutorialManager, and this ends
    // whichever is shown. For that reason OnEvent calls it only if m_IsPointingAtIncome says that
    // the hand is on the bubble.
    if (m_TutorialManager)
        m_TutorialManager->DisablePointing();
}

// The stop

bool ActiveFTUEController::OnSubstationReached(Ref<TrainSubStation> subStation) {
    try {
        // Only the first arrival of a ride is taken over. Later ones, as on the way home, answer
        // false and leave the stop to the train; Begin clears the flag for a new ride.
        if (!IsActive() || m_HasReachedSubstation)
            return false;
        m_SubStation = subStation;
        m_HasReachedSubstation = true;
        m_Train->StopMovement();
        m_IsMoving = false;
        // A train that coasted in after the finger was lifted asks for no more driving here.
        ShowHoldPrompt(false);
        ChangeState<ActiveFTUEStoppedAtSubstation>();
        return true;
    } catch (const std::exception& error) {
        Log::Error("[ActiveFTUE] OnSubstationReached error: {0}", error.what());
        // On failure the train is told to carry on with its own pickup.
        return false;
    }
}

void ActiveFTUEController::StartLoadHand() {
    // Stopping the earlier routine first means that two delays cannot run side by side and show
    // the hand twice.
    StopLoadHand();
    m_LoadHandRoutine = StartRoutine(DelayedLoadHand());
}

void ActiveFTUEController::StopLoadHand() {
    // Stops a delay that is still running as well as a hand already on screen, so it fits both
    // before and after the wait.
    m_LoadHandRoutine.Stop();
    HideHand();
}

Routine ActiveFTUEController::DelayedLoadHand() {
    co_await Seconds(k_LoadHandDelaySeconds);
    // The player may have pressed the button during the delay of 1.5 seconds. The state has then
    // moved on, and a hand would point at a hidden panel.
    if (!CurrentState().Is<ActiveFTUEStoppedAtSubstation>() || !m_TutorialManager)
        co_return;
    // Points at the dedicated target if one is set, otherwise at the whole load panel; with
    // neither, no hand appears.
    const Ref<GameObject> target = m_LoadPassengersHandTarget
                                       ? m_LoadPassengersHandTarget
                                       : (m_LoadPassengersUI ? Ref<GameObject>(m_LoadPassengersUI->Object()) : nullptr);
    if (target)
        m_TutorialManager->PointAt(target, UISpace::Screen, HighlightType::WithoutArrowTap);
}

void ActiveFTUEController::OnLoadPassengersClicked() {
    Logged("OnLoadPassengersClicked", [this] {
        // A second press finds ActiveFTUEWaitForTouchReturn and does nothing, so the passengers
        // are picked up once.
        if (!CurrentState().Is<ActiveFTUEStoppedAtSubstation>() || !m_SubStation || !m_Train)
            return;
        if (m_LoadPassengersUI)
            m_LoadPassengersUI->Hide();
        m_SubStation->PickupCustomersSilent();
        TweenStickmenIntoWagons();
        // The train skipped its own pickup when OnSubstationReached answered true, so it has to be
        // marked as done from here.
        m_Train->IsPickupDone = true;
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstCustomerPickedUp);
        // Connected only now, with the passengers picked up, so that the completed service is the
        // end of the drive home.
        m_Train->Doc.OnServiceComplete.Connect(this, &ActiveFTUEController::OnServiceComplete);
        ChangeState<ActiveFTUEWaitForTouchReturn>();
    });
}

void ActiveFTUEController::TweenStickmenIntoWagons() {
    Logged("TweenStickmenIntoWagons", [this] {
        // Where nobody jumps aboard, the way home is open at once.
        const std::vector<Ref<TrainWagon>>& pieces = m_Train->GetMovementConfig().TrainPieces;
        if (pieces.size() < 2 || !m_SubStation->HasStickmen()) {
            // Put off on purpose. A direct call would come before OnLoadPassengersClicked changes
            // to ActiveFTUEWaitForTouchReturn, and OnStickmenBoarded would return at its state
            // check without showing the prompt.
            After(0, [this] { OnStickmenBoarded(); });
            return;
        }
        // The piece at 0 heads the train and takes no passengers. A train of four pieces gives
        // three targets, 1 to 3, and the size check above rules out an empty list.
        const std::vector<Ref<TrainWagon>> wagons(pieces.begin() + 1, pieces.end());
        m_SubStation->TweenStickmenToTargets(wagons, k_StickmanJumpSeconds, k_StickmanStaggerSeconds,
                                             {this, &ActiveFTUEController::OnStickmenBoarded});
    });
}

void ActiveFTUEController::OnStickmenBoarded() {
    // The callback comes later than the button press, and the ride may have moved on or been
    // dropped by then.
    if (!CurrentState().Is<ActiveFTUEWaitForTouchReturn>())
        return;
    // The train's own pickup, which seats them, was skipped.
    if (const Ref<PassengerTrainV2> passengers = m_Train.As<PassengerTrainV2>())
        passengers->ShowRiders(true);
    ShowHoldPrompt(true);
    ShowFirstMoveHand();
}

// Home

void ActiveFTUEController::OnServiceComplete() {
    Logged("OnServiceComplete", [this] {
        // The train goes on running after the ride, so the handler leaves at once; later services
        // must not end the ride again.
        if (m_Train)
            m_Train->Doc.OnServiceComplete.Disconnect(this, &ActiveFTUEController::OnServiceComplete);
        if (TovakSDK::Cam)
            TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::Default, .DisableTouch = false});
        SwitchFTUESubstationsToClosedBox();
        ChangeState<ActiveFTUEComplete>();
    });
}

void ActiveFTUEController::SwitchFTUESubstationsToClosedBox() {
    Logged("SwitchFTUESubstationsToClosedBox", [this] {
        for (const Ref<TrainSubStation>& substation : m_FTUESubstations) {
            if (!substation)
                continue;
            // Waiting figures go from each stop of the ride, but only stops that are open change
            // to the closed box. The list itself is kept until ClearStickmen.
            substation->CleanupStickmen();
            if (substation->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE)
                substation->SwitchToClosedBoxDisplay();
        }
    });
}

// The income loop

void ActiveFTUEController::StartWaitingForIncomeCollection() {
    m_IsWaitingForIncomeCollection = true;
    m_MapInputManager = SceneManager<MapInputManager>();
    if (m_Train)
        m_Train->MaxSpeed = m_OriginalMaxSpeed * SECOND_LOOP_SPEED_MULTIPLIER;
    ListenToUpgrades();
    TovakSDK::Events->AddListener(this, {TovakEvent::IStationZone::IncomeShownAtZone,
                                         TovakEvent::IStationZone::IncomeCollectedAtZone,
                                         TovakEvent::TrainSubstation::UnlockComplete});
}

void ActiveFTUEController::ResumeWaitingForSecondIncome(Ref<TownTrainV2> train) {
    m_Train = train;
    // No Begin ran in this session, so the speed is recorded here, again before it is raised.
    m_OriginalMaxSpeed = train->MaxSpeed;
    m_IsWaitingForIncomeCollection = true;
    m_MapInputManager = SceneManager<MapInputManager>();
    train->MaxSpeed = m_OriginalMaxSpeed * SECOND_LOOP_SPEED_MULTIPLIER;
    ListenToUpgrades();
    // The first bubble is behind the player, so neither the event that shows the hand nor the
    // unlocks are needed.
    TovakSDK::Events->AddListener(this, {TovakEvent::IStationZone::IncomeCollectedAtZone});
}

void ActiveFTUEController::ListenToUpgrades() {
    m_IBUpgradeManager = SceneManager<IBUpgradeManager>();
    if (m_IBUpgradeManager)
        m_IBUpgradeManager->OnUpgradeDone.Connect(this, &ActiveFTUEController::OnUpgradeDuringSecondLoop);
}

void ActiveFTUEController::OnUpgradeDuringSecondLoop(IBUpgrade, float, double) {
    // Sets the loop's speed again after an upgrade of whatever kind. It multiplies the recorded
    // speed, not the current one: with 4 recorded, two upgrades leave the train at 6 and do not
    // push it to 9.
    if (m_IsWaitingForIncomeCollection && m_Train)
        m_Train->MaxSpeed = m_OriginalMaxSpeed * SECOND_LOOP_SPEED_MULTIPLIER;
}

void ActiveFTUEController::StopWaitingForIncome() {
    m_IsWaitingForIncomeCollection = false;
    // Drops the listeners of Prepare too, since they belong to the same object. Events is tested
    // because Cleanup also comes here from OnDestroy.
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
    if (m_IBUpgradeManager)
        m_IBUpgradeManager->OnUpgradeDone.Disconnect(this, &ActiveFTUEController::OnUpgradeDuringSecondLoop);
}

// Letting go

void ActiveFTUEController::Cleanup() {
    m_IsMoving = false;
    m_IsWaitingForSubstationUnlock = false;
    StopWaitingForIncome();
    if (m_MapInputManager)
        m_MapInputManager->Track = true;
    if (m_Canvas)
        m_Canvas->SetEnabled(false);
    UnsubscribeTouches();
    if (m_Train) {
        // The hooks go before the train is started below. Otherwise a start in
        // ActiveFTUEWaitForTouch could reach OnTrainStartedBySystem and be held again, or the next
        // arrival could come back to this controller.
        m_Train->SubstationReachedOverride = nullptr;
        m_Train->OnStartInvoked.Disconnect(this, &ActiveFTUEController::OnTrainFirstStart);
        m_Train->OnStartInvoked.Disconnect(this, &ActiveFTUEController::OnTrainStartedBySystem);
        m_Train->Doc.OnServiceComplete.Disconnect(this, &ActiveFTUEController::OnServiceComplete);
        // Not while the town is being taken down.
        if (m_Train->Object().IsActiveInHierarchy()) {
            m_Train->StartMovement();
            // Home, it stands: starting it only lifts the hold.
            if (!m_Train->IsInService)
                m_Train->PlayIdleState();
        }
    }
    if (m_LoadPassengersUI) {
        m_LoadPassengersUI->OnLoadClicked.Disconnect(this, &ActiveFTUEController::OnLoadPassengersClicked);
        m_LoadPassengersUI->Hide();
    }
    ShowHoldPrompt(false);
    StopLoadHand();
    ClearStickmen();
    // Poses kept from this ride must not be compared with pieces in the next one.
    m_WobbledPoses.clear();
}

void ActiveFTUEController::ClearStickmen() {
    // The exchange empties the member before the loop runs, so a second call finds no stops and
    // does nothing.
    for (const Ref<TrainSubStation>& substation : std::exchange(m_FTUESubstations, {}))
        if (substation)
            substation->CleanupStickmen();
}

void ActiveFTUEController::OnDestroy() {
    Guarded("the first ride's cleanup", [this] { Cleanup(); });
}

// The wobble of the wagons

void ActiveFTUEController::OnLateUpdate() {
    // Runs late in the frame, once the train has placed its pieces. It rests while the train is
    // paused or coasting without a finger.
    if (m_IsMoving && m_Train)
        WobbleWagons();
}

// Each wobble goes on the pose that the train has given a piece this frame. A piece that the train has left where the
// last wobble put it, because it stands, first goes back to its pose before that wobble, or the wobbles would add up.
void ActiveFTUEController::WobbleWagons() {
    const std::vector<Ref<TrainWagon>>& pieces = m_Train->GetMovementConfig().TrainPieces;
    // Entries line up with the pieces by index and keep their content between frames. Entry 0
    // stays unused, as the loop starts behind the head of the train.
    m_WobbledPoses.resize(pieces.size());
    const auto time = static_cast<float>(Time::Now());
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        if (!pieces[index])
            continue;
        GameObject& piece = pieces[index]->Object();
        WobbledPose& pose = m_WobbledPoses[index];
        // Exact comparison works because the stored values were read back from the piece after the
        // last wobble, not computed separately. A difference means that the train has moved the
        // piece since.
        if (piece.Position() == pose.WobbledPosition && piece.Rotation() == pose.WobbledRotation)
            piece.SetPositionAndRotation(pose.Position, pose.Rotation);
        pose.Position = piece.Position();
        pose.Rotation = piece.Rotation();

        // The index shifts each wagon by 1.2 radians against the one ahead, so they do not sway as
        // one. At time 0 wagon 1 has the angle 1.2 and rolls sin(1.2) * 3, about 2.8 degrees,
        // while wagon 2 rolls about 2.
        const float angle = static_cast<float>(index) * 1.2f + time * WAGON_SHAKE_SPEED;
        const float roll = std::sin(angle) * WAGON_SHAKE_ANGLE;
        // The factors 1.7 and 2.3 give pitch and bounce their own rhythm beside the roll. Pitch
        // reaches at most half the shake angle, 1.5 degrees.
        const float pitch = std::sin(angle * 1.7f + 0.5f) * WAGON_SHAKE_ANGLE * 0.5f;
        const float bounce = std::sin(angle * 2.3f) * WAGON_BOUNCE_HEIGHT;
        piece.SetRotation(piece.Rotation() * Euler({pitch, 0, roll}));
        // Comes after the rotation, so Up() is the tilted axis and the bounce follows the wagon's
        // lean.
        piece.SetPosition(piece.Position() + piece.Up() * bounce);
        pose.WobbledPosition = piece.Position();
        pose.WobbledRotation = piece.Rotation();
    }
}

} // namespace Tovak
