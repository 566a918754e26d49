/*
 * Holds what a train knows between states: its route, its current request, its top speed and
 * whether it may move. Build comes first, then AssignService, BeginService and EndService for each
 * request; they fill Doc, which the states read. Starting and stopping go out as signals, so the
 * speed itself is driven by whichever state listens. Upgrades, timed boosts and purchases all end
 * in PowerUpActivated or PowerUpDeactivated, which work out MaxSpeed. The income of a run passes
 * through the zone, and the station is freed when it has been taken.
 */
#include "game/trains/core/TownTrainV2.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/trains/core/MovementEyeV2.h"
#include "game/trains/core/TownTrainV2Moving.h"
#include "game/trains/core/TownTrainV2States.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/trains/core/TrainWagon.h"
#include "game/trains/substations/TrainSubStation.h"

namespace Tovak {

namespace {

// Just short of the end: on a line of 200 units the train changes back to the reception spline at
// 199.
constexpr float k_RailwayLineEnd = 0.995f;
constexpr float k_SpeedBoost = 1.75f;
constexpr float k_ProfitBoost = 2;

void ShowAndPlay(ParticleSystem& particles) {
    particles.Object().SetActive(true);
    particles.Play();
}

} // namespace

void TownTrainV2::Describe(Fields& fields) {
    IStateBehaviour::Describe(fields);
    fields("m_VisualType", m_VisualType);
    fields.Required("RotateTargetTM", RotateTargetTM);
    fields("FollowTargetTM", FollowTargetTM);
    fields("m_HorseRenderer", m_HorseRenderer);
    fields("m_HorseAnimator", m_HorseAnimator);
    fields("m_HorseWalkAnimSpeed", m_HorseWalkAnimSpeed);
    // May be absent, and is tested before use. The boost particle below is required because both
    // boost methods use it untested.
    fields("m_MovementParticle", m_MovementParticle);
    fields.Required("m_MovementConfig", m_MovementConfig);
    fields.Required("m_SpeedBoostParticle", m_SpeedBoostParticle);
}

StateMap TownTrainV2::CreateStates() {
    return MakeStates<TownTrainV2Idle, TownTrainV2Build, TownTrainV2Moving, TownTrainV2CompletedOneCycle>();
}

void TownTrainV2::Build(std::shared_ptr<IServiceDocument> serviceDocument) {
    InitializeStateBehaviour();
    // The document, the route and the zone must be in place before the Build state is entered and
    // before OnUpgrade, which asks for the zone's service type.
    TrainServiceDocument = TrainDocument::From(serviceDocument);
    const TrainStation& station = *TrainServiceDocument->TrainStation;
    Doc.ReceptionSpline = station.GetSpline();
    Doc.ReceptionSplineStopPercentage = static_cast<float>(station.StationPoint());
    TrainStationZone = TrainServiceDocument->TrainStationZone;
    BuildTrain(true);
    PlayIdleState();

    TovakSDK::Secondary->OnUpgradeDone.Connect(this, [this](auto...) { OnUpgrade(); });
    TovakSDK::StackedPowerUp->OnPowerUpStateChange.Connect(this,
                                                           &TownTrainV2::StackedPowerUpManagerOnOnPowerUpStateChange);
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::ProductPurchased});
    // The signals tell of later changes only, so the first top speed is worked out here.
    OnUpgrade();
}

void TownTrainV2::BuildTrain(bool isFirstBuild) {
    Doc.IsFirstBuild = isFirstBuild;
    ChangeState<TownTrainV2Build>();
}

void TownTrainV2::AssignService(std::shared_ptr<IServiceDocument> serviceDocument) {
    m_TrainDocument = TrainDocument::From(serviceDocument);
    // The railway line comes with each request, while the reception spline stays the one from
    // Build. The line's station has to be an ISplineStation, as the result of the cast is used
    // directly.
    Doc.RailwayLineSpline = m_TrainDocument->RailwayLineStation.As<ISplineStation>()->GetSpline();
    Doc.RailwayLineSubStation = m_TrainDocument->TrainSubstation;
    TrainServiceDocument->TrainStation = m_TrainDocument->TrainStation;
    if (m_MovementParticle)
        ShowAndPlay(*m_MovementParticle);
}

void TownTrainV2::BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) {
    m_TrainDocument = TrainDocument::From(serviceDocument);
    Doc.TrainStationSplineExitPoint = m_TrainDocument->TrainStation->TrainExitPercentage();
    Doc.TrainStationSplineEnterPoint = k_RailwayLineEnd;

    // The last service has had its answer; without this the list would grow with every run.
    Doc.OnServiceComplete.Disconnect(m_ServiceCompletion);
    m_ServiceCompletion = Doc.OnServiceComplete.Connect(std::move(onServiceComplete));
    IsPickupDone = false;
    IsInService = true;
}

// Taken as every station takes it, though a plain train has nothing to call back.
void TownTrainV2::EndService(std::shared_ptr<IServiceDocument> serviceDocument,
                             Action) { // NOLINT(performance-unnecessary-value-param)
    m_TrainDocument = TrainDocument::From(serviceDocument);
    PlayIdleState();
    IsPickupDone = false;
    IsInService = false;
}

void TownTrainV2::HandleIncomeCollectionAndCallback(std::shared_ptr<TrainDocument> trainDocument, Action onDone) {
    IStationZone& zone = *trainDocument->TrainStation->AssociatedZone;
    // The two sources do not add up: with either or both the factor is 2 times the vault
    // multiplier. An income of 100 with a multiplier of 1.5 becomes 300.
    const bool isBoosted = TovakSDK::StackedPowerUp->IsPowerUpActive(PowerUp::Overall_Profit_Boost_2x) ||
                           TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED;
    const double income =
        zone.GetIncome(UpgradeProperty::Income) *
        (isBoosted ? k_ProfitBoost * VaultManager::MultiplierOf(VaultItem::Epic_ProfitBoostValue) : 1);
    TovakSDK::CloudDB->LogFirebaseEventOnce("first_train_income_shown");

    // Holds the document until the income is taken, however long that lasts. The station is freed
    // before onDone runs, so the action finds it ready for another service.
    const auto onTaken = [this, trainDocument, onDone = std::move(onDone)] {
        OnIncomeTaken(*trainDocument);
        onDone();
    };
    zone.HandleIncomeCollectionAndCallback(*trainDocument, income, isBoosted, {this, onTaken});
}

void TownTrainV2::OnIncomeTaken(const TrainDocument& trainDocument) {
    TrainStation& station = *trainDocument.TrainStation;
    const bool hasSwitch = ABTestManager::IsAutomationSwitched();
    // With the test switch on, the zone's manual toggle decides; otherwise the flag in the
    // service's own info does. A train that is not automated goes idle before its station is
    // marked free.
    const bool isAutomated =
        hasSwitch ? station.AssociatedZone->IsManualAutomationToggleOn() : trainDocument.ServiceInfo.IsZoneAutomated;
    if (!isAutomated)
        ChangeState<TownTrainV2Idle>();
    station.SetOccupancy(Occupancy::Free);
}

void TownTrainV2::StartTrain() {
    // Returning before the signal keeps both the speed ramp and the horse at rest.
    if (m_IsForceStopped)
        return;
    OnStartInvoked();
    PlayMovingState();
}

void TownTrainV2::StopTrain() {
    // Leaves the force-stop flag alone, so a plain StartTrain can set the train going again.
    OnStopInvoked();
    PlayIdleState();
}

void TownTrainV2::StartMovement() {
    // Lifted even when a train ahead still blocks the way; otherwise a later StartTrain, once the
    // way is clear, would be refused.
    m_IsForceStopped = false;
    if (TrainsAhead().empty())
        StartTrain();
}

std::vector<Ref<TownTrainV2>> TownTrainV2::TrainsAhead() const {
    const Ref<MovementEyeV2> eye = Object().GetComponentInChildren<MovementEyeV2>();
    // A train without a sensor counts as having a clear way.
    return eye ? eye->TrainsAhead() : std::vector<Ref<TownTrainV2>>{};
}

void TownTrainV2::StopMovement() {
    // Set before braking, so that a StartTrain called in answer to the stop signal is already
    // refused.
    m_IsForceStopped = true;
    StopTrain();
}

std::string TownTrainV2::GetSplineType() const {
    const Ref<IStation> line = TrainServiceDocument ? TrainServiceDocument->RailwayLineStation.As<IStation>() : nullptr;
    return line ? line->UniqueId() : "";
}

void TownTrainV2::ReachedSubStation(Ref<TrainSubStation> subStation) {
    if (subStation->CurrentAssignedServiceType != TrainStationZone->ServiceType)
        return;
    bool isHandled = false;
    SubstationReachedOverride(subStation, isHandled);
    // A substation is passed by if the override dealt with it, its pickup has begun or nobody is
    // waiting there.
    if (isHandled || subStation->HasPickupBeenInitiated || subStation->Occupancy() != Occupancy::Occupied)
        return;

    if (!IsPickupDone) {
        // Marked before the calls below, so a second substation on the same run takes the other
        // branch. There a train that is already full shows the failed pickup, unless another train
        // has been assigned to that substation.
        IsPickupDone = true;
        subStation->PickupCustomers();
        HandleSubstationAction(subStation);
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstCustomerPickedUp);
    } else if (!subStation->HasTrainBeenAssigned) {
        subStation->ShowFailedPickupUI();
        for (const Ref<TrainWagon>& piece : m_MovementConfig.TrainPieces)
            piece->HighlightWagonFull();
    }
}

void TownTrainV2::OnUpgrade() {
    // Stored first, because both outcomes of ApplySpeedBoost multiply this value.
    MaxSpeedFromSecondaryUpgrades = TovakSDK::Secondary->GetUpgradeValueForServiceCategory(
        TrainStationZone->ServiceType, UpgradeCategegory::SERVICE_SPEED);
    ApplySpeedBoost(TovakSDK::StackedPowerUp->IsPowerUpActive(PowerUp::Train_Speed_2x));
}

void TownTrainV2::StackedPowerUpManagerOnOnPowerUpStateChange(PowerUp powerUp, PowerUpState state) {
    // The state comes from the signal itself. When the timed boost ends, a permanent one still
    // keeps the train fast through ApplySpeedBoost.
    if (powerUp == PowerUp::Train_Speed_2x)
        ApplySpeedBoost(state == PowerUpState::Active);
}

void TownTrainV2::OnEvent(TovakEvent, const IEventData& data) {
    // The cast gives null for other kinds of event data, which are then ignored.
    const auto* purchase = data.As<IAPProductPurchasedEventData>();
    if (purchase && purchase->ProductId == IAPProduct::PERMANENT_SPEED_BOOST)
        PowerUpActivated();
}

void TownTrainV2::ApplySpeedBoost(bool isPowerUpActive) {
    if (isPowerUpActive || TovakSDK::IAP->IS_PERMANENT_SPEED_BOOST_ACQUIRED)
        PowerUpActivated();
    else
        PowerUpDeactivated();
}

void TownTrainV2::PowerUpActivated() {
    IsSpeedPowerUpActive = true;
    // A vault multiplier of 1 gives 1.75; one of 1.2 would give 2.1 and is capped at 1.9.
    const float boost = std::min(k_SpeedBoost * VaultManager::MultiplierOf(VaultItem::Epic_SpeedBoostValue),
                                 MAX_TRAIN_SPEED_BOOST_MULTIPLIER);
    // Worked out from the upgrade speed and not from the current MaxSpeed, so repeated activation
    // does not compound. It must precede the signal, whose listener ramps towards MaxSpeed.
    MaxSpeed = GetOnboardingSpeedMultiplier() * (MaxSpeedFromSecondaryUpgrades * boost);
    ShowAndPlay(*m_SpeedBoostParticle);
    OnSpeedBoostActivated();
}

void TownTrainV2::PowerUpDeactivated() {
    IsSpeedPowerUpActive = false;
    // Also reached by an upgrade while no boost is active, which is how the plain top speed gets
    // its new value.
    MaxSpeed = MaxSpeedFromSecondaryUpgrades * GetOnboardingSpeedMultiplier();
    m_SpeedBoostParticle->Stop();
    m_SpeedBoostParticle->Object().SetActive(false);
    OnSpeedBoostDeActivated();
}

float TownTrainV2::GetOnboardingSpeedMultiplier() const {
    const Ref<TownTrainSystem> system = TownTrainSystem::Current();
    // The factor is 1, and so changes nothing, outside the test group or without a current system.
    return ABTestManager::IS_ERA1_ECONOMY_ITERATION_AB_T1 && system ? system->OnboardingTrainSpeedMultiplier() : 1;
}

void TownTrainV2::AnimateHorse(float walkStrength, float playSpeed) {
    // The horse's renderer and animator are optional fields, so other visual types must not get
    // past this point.
    if (m_VisualType != TownTrainVisualType::Horse)
        return;
    m_HorseRenderer->Properties().SetFloat("_WalkStrength", walkStrength);
    m_HorseAnimator->SetFloat("PlaySpeed", playSpeed);
}

void TownTrainV2::SetOffsetDistance() {
    const std::vector<Ref<TrainWagon>>& pieces = m_MovementConfig.TrainPieces;
    if (pieces.size() < 2) {
        Log::Error("TrainPieces array is not properly set up!");
        return;
    }
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        // Read after the piece ahead has been moved, so the spacing builds up from the head. With
        // an offset of 5 and pieces at 0, -3 and -9, the second goes to -5 and the third to -10.
        const Vec3 ahead = pieces[index - 1]->Object().Position();
        GameObject& piece = pieces[index]->Object();
        piece.SetPosition(ahead + Normalized(piece.Position() - ahead) * m_MovementConfig.OffsetDistance);
    }
    Log::Info("Offset distance applied to all train pieces.");
}

} // namespace Tovak
