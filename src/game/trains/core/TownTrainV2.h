#pragma once

#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/town/TrainDocument.h"
#include "game/trains/core/TownTrainMovementConfig.h"
#include "game/trains/junctions/IJunctionUser.h"

namespace Tovak {

class IncomeCollector;

// Only a horse train has legs to move.
NAMED_ENUM(TownTrainVisualType, Horse, Bullet);

class ITrainV2 {
public:
    struct InitConfig {
        Ref<Tovak::IncomeCollector> IncomeCollector;
    };

    virtual ~ITrainV2() = default;

    virtual void Build(std::shared_ptr<IServiceDocument> serviceDocument) = 0;
    virtual void Inititalize(const InitConfig& initConfig) = 0;
};

// The base of every train. It belongs to one station and serves one request at a time: once begun it drives a whole
// cycle by itself, picks up at the first substation that waits for its service, and hands the income to its zone.
class TownTrainV2 : public IStateBehaviour<TownTrainV2>, public ITrainV2, public IJunctionUser, public IEventsListener {
public:
    static constexpr float MAX_TRAIN_SPEED_BOOST_MULTIPLIER = 1.9f;

    // The route of a cycle. Places are percents of their spline.
    struct DocumentV2 {
        Ref<Spline> ReceptionSpline;
        float ReceptionSplineStopPercentage = 0;
        float TrainStationSplineExitPoint = 0;  // of the reception spline
        float TrainStationSplineEnterPoint = 0; // of the railway line
        Ref<Spline> RailwayLineSpline;
        Ref<TrainSubStation> RailwayLineSubStation;
        Signal<> OnServiceComplete;
        bool IsFirstBuild = true;
    };

    // Where the snores rise from, and what a camera follows.
    Ref<GameObject> RotateTargetTM;
    Ref<GameObject> FollowTargetTM;

    DocumentV2 Doc;
    std::shared_ptr<TrainDocument> TrainServiceDocument; // the one that it was built from
    Ref<Tovak::TrainStationZone> TrainStationZone;
    Ref<Tovak::IncomeCollector> IncomeCollector;
    Ref<Spline> CurrentSpline;

    bool IsInService = false;
    bool IsPickupDone = false;

    // Units a second. The top speed is worked out anew at each upgrade and change of boost, and counts from the next
    // ramp.
    float MaxSpeed = 0;
    float MaxSpeedFromSecondaryUpgrades = 0;
    bool IsSpeedPowerUpActive = false;

    Signal<> OnStartInvoked;
    Signal<> OnStopInvoked;
    Signal<> OnSpeedBoostActivated;
    Signal<> OnSpeedBoostDeActivated;

    // Hears first of each substation that waits for this train's service, and sets the flag to deal with it alone.
    Callback<Ref<TrainSubStation>, bool&> SubstationReachedOverride;

    void Describe(Fields& fields) override;

    // The document names the station and its zone.
    void Build(std::shared_ptr<IServiceDocument> serviceDocument) override;
    void Inititalize(const InitConfig& initConfig) override { IncomeCollector = initConfig.IncomeCollector; }

    // The three stages of a service. These only take note: a subclass changes the states, and ends with
    // HandleIncomeCollectionAndCallback.
    virtual void AssignService(std::shared_ptr<IServiceDocument> serviceDocument);
    virtual void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete);
    virtual void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone);
    const std::shared_ptr<TrainDocument>& ThisTrainDocument() const { return m_TrainDocument; }

    // Gives the zone the income of a run. Once it has been taken the station is free, and the action runs.
    void HandleIncomeCollectionAndCallback(std::shared_ptr<TrainDocument> trainDocument, Action onDone);

    // Accelerate and brake, while on a cycle. A train that is force-stopped does not start.
    virtual void StartTrain();
    virtual void StopTrain();
    bool IsForceStopped() const { return m_IsForceStopped; }
    void SetForceStopped(bool value) { m_IsForceStopped = value; }

    // The same, and lift or set the force-stop. A train whose sensor holds it behind another stays until that one
    // has gone.
    void StartMovement() override;
    void StopMovement() override;

    // The trains whose tails the sensor holds it behind.
    std::vector<Ref<TownTrainV2>> TrainsAhead() const;

    bool IsTrain() const override { return true; }
    Ref<GameObject> GetSceneObject() const override { return Object(); }
    std::string GetSplineType() const override;

    // What the sensor comes to. The loading area and the pickup trigger concern only goods trains.
    void ReachedSubStation(Ref<TrainSubStation> subStation);
    virtual void ReachedLoadingArea(GameObject& /*trigger*/) {}
    virtual void TriggerResourceEntered() {}

    // Switch the speed boost, and with it the top speed.
    void PowerUpActivated();
    void PowerUpDeactivated();
    float GetOnboardingSpeedMultiplier() const;

    // The horse stands or trots.
    void PlayIdleState() { AnimateHorse(0, 0); }
    void PlayMovingState() { AnimateHorse(m_HorseWalkAnimSpeed, 1); }

    TownTrainMovementConfig& GetMovementConfig() { return m_MovementConfig; }

    // Authoring: moves the pieces to their spacing, each in the direction that it has from the one before.
    void SetOffsetDistance();

    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    StateMap CreateStates() override;

    // The train has begun a pickup.
    virtual void HandleSubstationAction(Ref<TrainSubStation> /*subStation*/) {}

private:
    void BuildTrain(bool isFirstBuild);
    void OnUpgrade();
    void StackedPowerUpManagerOnOnPowerUpStateChange(PowerUp powerUp, PowerUpState state);
    void ApplySpeedBoost(bool isPowerUpActive);
    void OnIncomeTaken(const TrainDocument& trainDocument);
    void AnimateHorse(float walkStrength, float playSpeed);

    TownTrainVisualType m_VisualType = TownTrainVisualType::Bullet;
    Ref<MeshRenderer> m_HorseRenderer;
    Ref<Animator> m_HorseAnimator;
    float m_HorseWalkAnimSpeed = 1;
    Ref<ParticleSystem> m_MovementParticle;
    Ref<ParticleSystem> m_SpeedBoostParticle;
    TownTrainMovementConfig m_MovementConfig;

    std::shared_ptr<TrainDocument> m_TrainDocument;
    Connection m_ServiceCompletion = Connection::None;
    bool m_IsForceStopped = false;
};

} // namespace Tovak
