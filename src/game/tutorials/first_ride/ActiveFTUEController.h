#pragma once

#include "game/sdk/core/StateMachine.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

class ActiveFTUELoadPassengersUI;
class IBUpgradeManager;
class MapInputManager;
class TouchManager;
class TownTrainV2;
class TrainSubStation;
class TutorialManager;

// The hand-driven first ride. The camera follows a new player's first train, which runs only while a finger is held on
// the town, stops at the first stop of the first line, loads its passengers at a button press and is driven home the
// same way. Then the train runs faster until the player has collected income twice, the first time with the hand on
// the bubble. Only the three milestones of the ride are saved.
//
//     controller->Prepare(firstTrain); // begins once the first stop of the line is open
class ActiveFTUEController : public IStateBehaviour<ActiveFTUEController>, public IEventsListener {
public:
    static constexpr float ACTIVE_FTUE_SPEED_MULTIPLIER = 2.0f;
    static constexpr float SECOND_LOOP_SPEED_MULTIPLIER = 1.5f;
    static constexpr float WAGON_SHAKE_ANGLE = 3.0f; // degrees
    static constexpr float WAGON_SHAKE_SPEED = 10.0f;
    static constexpr float WAGON_BOUNCE_HEIGHT = 0.015f; // world units
    static constexpr int FTUE_SUBSTATION_COUNT = 2;
    static constexpr std::string_view FIRST_LINE_ID = "RS_1";

    void Describe(Fields& fields) override;

    // Waits for the first stop of the first line to open, or for the train's first start if it is open already.
    void Prepare(Ref<TownTrainV2> train);

    // Only the fast loop up to the second collection, after a restart between the two.
    void ResumeWaitingForSecondIncome(Ref<TownTrainV2> train);

    // Takes the train over and waits for the first touch.
    void Begin(Ref<TownTrainV2> train);

    void OnEvent(TovakEvent event, const IEventData& data) override;

    // The train's own pickup is skipped when this answers true.
    bool OnSubstationReached(Ref<TrainSubStation> subStation);
    void OnLoadPassengersClicked();
    void OnServiceComplete();
    void OnTouchDown();
    void OnTouchUp();
    void OnUpgradeDuringSecondLoop(IBUpgrade upgrade, float value, double cost);

    // Lets the train go and drops every hook; the train stays known to the income loop.
    void Cleanup();

    Ref<TownTrainV2> Train() const { return m_Train; }
    Ref<TrainSubStation> SubStation() const { return m_SubStation; }
    Ref<Tovak::TouchManager> TouchManager() const { return m_TouchManager; }
    Ref<ActiveFTUELoadPassengersUI> LoadPassengersUI() const { return m_LoadPassengersUI; }
    Ref<GameObject> LoadPassengersHandTarget() const { return m_LoadPassengersHandTarget; }

    // From the first touch prompt until the train is home.
    bool IsActive() const;
    bool IsWaitingForIncomeCollection() const { return m_IsWaitingForIncomeCollection; }
    float OriginalMaxSpeed() const { return m_OriginalMaxSpeed; }

protected:
    StateMap CreateStates() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    friend class ActiveFTUEWaitForTouch;
    friend class ActiveFTUEMovingToSubstation;
    friend class ActiveFTUEStoppedAtSubstation;
    friend class ActiveFTUEWaitForTouchReturn;
    friend class ActiveFTUEMovingReturn;
    friend class ActiveFTUEComplete;

    // The pose that the wobble left a piece in, and the pose before it.
    struct WobbledPose {
        Vec3 Position;
        Quat Rotation;
        Vec3 WobbledPosition;
        Quat WobbledRotation;
    };

    void OnTrainFirstStart();
    void OnTrainStartedBySystem();
    void StartRide();
    Routine BeginNextFrame();
    void PlayTrainCamera() const;
    void SetupFTUESubstations();
    Ref<TrainSubStation> FirstLineSubstation() const;
    bool IsTouchState() const;

    void SubscribeTouches();
    void UnsubscribeTouches();
    void ShowHoldPrompt(bool isShown) const;
    void ShowFirstMoveHand() const;
    void HideHand() const;
    void StartLoadHand();
    void StopLoadHand();
    Routine DelayedLoadHand();
    void TweenStickmenIntoWagons();
    void OnStickmenBoarded();
    void SwitchFTUESubstationsToClosedBox();
    void ClearStickmen();

    void StartWaitingForIncomeCollection();
    void ListenToUpgrades();
    void StopWaitingForIncome();
    void WobbleWagons();

    Ref<Canvas> m_Canvas;
    Ref<ActiveFTUELoadPassengersUI> m_LoadPassengersUI;
    Ref<GameObject> m_HoldPromptTarget;
    Ref<GameObject> m_TouchPrompt;
    Ref<GameObject> m_LoadPassengersHandTarget;

    Ref<TownTrainV2> m_Train;
    Ref<TrainSubStation> m_SubStation;
    Ref<Tovak::TouchManager> m_TouchManager;
    Ref<TutorialManager> m_TutorialManager;
    bool m_HasReachedSubstation = false;
    bool m_IsWaitingForSubstationUnlock = false;
    float m_OriginalMaxSpeed = 0;
    bool m_IsMoving = false;
    bool m_IsWaitingForIncomeCollection = false;
    Ref<IBUpgradeManager> m_IBUpgradeManager;
    Ref<MapInputManager> m_MapInputManager;
    std::vector<Ref<TrainSubStation>> m_FTUESubstations;
    RoutineHandle m_LoadHandRoutine;

    bool m_HasStates = false;
    bool m_AreTouchesSubscribed = false;
    bool m_IsPointingAtIncome = false;
    std::vector<WobbledPose> m_WobbledPoses;
};

} // namespace Tovak
