/*
 * Takes the town's railway through three phases and then keeps it current from events. Build maps
 * each service to its zone, Initialize turns saved zone levels into the set of active services and
 * the game states they stand for, and Execute starts the requests and gives each open station its
 * train. Each phase reads what the one before has filled, so their order is fixed. Later a station
 * that opens gets a train and activates its service, while a zone upgrade activates the service
 * and checks the milestones. Both meet in one set, so a service is announced once, by whichever
 * comes first.
 */
#include "game/town/service/TownTrainSystem.h"

#include "engine/data/Format.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/progress/GameData.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/attribution/SKANManager.h"
#include "game/town/income/IncomeCollectionHelper.h"
#include "game/town/income/ZoneIncomeManager.h"
#include "game/town/railway/RailwayZone.h"
#include "game/town/service/TownTrainSystemExecutor.h"
#include "game/town/stations/StationManager.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/tutorials/first_ride/FunnelFixOnboarding.h"
#include "game/tutorials/first_ride/TownFTUEManager.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(TownTrainSystem);

namespace {

// A zone level and the game state that comes with it. A saved level is tested with >=, a level
// reached in play with ==.
struct LevelMilestone {
    ServiceType Service;
    int Level;
    GameStates State;
};

constexpr LevelMilestone k_LevelMilestones[] = {
    {ServiceType::Service_Passenger_1, 3, GameStates::FirstMilestoneAchievedOnZone1},
    {ServiceType::Service_Passenger_2, 2, GameStates::UnlockedMedicalLine},
};

// Kept out of the table because it counts in the first era only. In the funnel variant just its
// State is used, and the service and level give way to AreAllZonesMaxed.
constexpr LevelMilestone k_FirstEraExit{ServiceType::Service_Passenger_3, 65, GameStates::ExitReachedOnZone5};

bool IsFirstEra() {
    return TovakSDK::GameLevel->CurrentLevelNumber() == 1;
}

// Called only when an upgrade has newly activated the service. Services restored in Initialize do
// not pass here, so loading a town reports nothing.
void ReportNewService(ServiceType serviceType) {
    if (!IsFirstEra())
        return;
    if (serviceType == ServiceType::Service_Goods_1)
        TovakSDK::MMP->LogTutorialComplete(1);
    else if (serviceType == ServiceType::Service_Goods_2)
        TovakSDK::SKAN->SetMidGameMilestone(true);
}

} // namespace

Ref<TownTrainSystem> TownTrainSystem::Current() {
    return TovakSDK::Town ? TovakSDK::Town->GetTownSystem<TownTrainSystem>() : nullptr;
}

void TownTrainSystem::OnboardingPayload::Describe(Fields& fields) {
    fields("TotalTrainServicesCompleted", TotalTrainServicesCompleted, AtLeast(0));
}

void TownTrainSystem::Describe(Fields& fields) {
    fields("m_TownTrainDictionary", m_TownTrainDictionary);
    fields.Required("m_RailwayZone", m_RailwayZone);
    fields("m_StationZones", m_StationZones);
    fields.Required("m_ZoneIncomeManager", m_ZoneIncomeManager);
    fields.Required("m_TownTrainSystemExecutor", m_TownTrainSystemExecutor);
    fields("m_FunnelFixOnboarding", m_FunnelFixOnboarding);
    fields("m_TownFTUEManager", m_TownFTUEManager);
}

void TownTrainSystem::OnEnable() {
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, this, &TownTrainSystem::OnTransaction);
}

void TownTrainSystem::OnDisable() {
    // The event manager may already be gone when the scene is torn down, hence the test that
    // OnEnable does without.
    if (TovakSDK::EventManager)
        TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, this, &TownTrainSystem::OnTransaction);
}

void TownTrainSystem::Start() {
    // The state is set when the first line opens, in IStation::HandleStateChanged. Until then
    // onboarding starts again with every load.
    if (!TovakSDK::GameData->IsGameStateActive(GameStates::FirstRailLineStationBuilt))
        TovakSDK::Onboarding->StartOnboarding();
}

// The phases

void TownTrainSystem::Build(Ref<Tovak::TownManager> townManager) {
    m_TownManager = townManager;
    // This configuration is enough for booking lines and stations. The upgrade manager and the
    // rest follow with RunBusiness, in Execute.
    m_TownTrainSystemExecutor->Initialize({townManager, this, townManager->StationManager()});

    m_RailwayZone->Build();
    // The railway zone is passed to the station manager but gets no entry in m_ServiceToZoneDict
    // or m_StationZones, so lookups by service and the test for maxed zones leave it out.
    std::vector<Ref<IStationZone>> zones{m_RailwayZone};
    for (const Ref<TrainStationZone>& zone : m_StationZones) {
        zone->Build();
        m_ServiceToZoneDict.Add(zone->ServiceType, zone);
        zones.emplace_back(zone);
    }
    townManager->StationManager()->InitializeStationZones(zones);
}

void TownTrainSystem::Initialize() {
    m_RailwayZone->Initialize();
    m_ZoneIncomeManager->InitializeIncomeCollectors();

    m_OnboardingPayload = TovakSDK::DB->GetPayload<OnboardingPayload>(ONBOARDING_PAYLOAD_KEY);
    // Only the count of runs is saved. The multiplier is worked out from it anew at each load.
    UpdateOnboardingSpeedMultiplier(m_OnboardingPayload.TotalTrainServicesCompleted);

    for (const Ref<TrainStationZone>& zone : m_StationZones) {
        zone->Initialize();
        m_AllServices.push_back(zone->ServiceType);
    }
    // Only now, or a town whose first zone is at its last level would count as finished.
    for (const auto& [service, zone] : m_ServiceToZoneDict) {
        const int zoneLevel = zone->ZoneUpgradeHandler->CurrentLevel(UpgradeProperty::Income);
        // Level 0 means that the zone has not been built. The service is added directly and not
        // through Activate, so a restored service sends no OnActiveServicesUpdated.
        if (zoneLevel > 0)
            m_ActiveServices.Add(service);
        GameStatesAtStart(service, zoneLevel);
    }
    BuildGachaCardMapping();
}

void TownTrainSystem::Execute() {
    // The first request tick comes a second later, and by then the loop below has given the open
    // stations their trains.
    m_TownTrainSystemExecutor->RunBusiness({.TownManager = m_TownManager,
                                            .TownTrainSystem = this,
                                            .StationManager = m_TownManager->StationManager(),
                                            .IBUpgradeManager = m_TownManager->IBUpgradeManager(),
                                            .IBCustomerManager = m_TownManager->IBCustomerManager(),
                                            .ZoneIncomeManager = m_ZoneIncomeManager});
    for (const Ref<TrainStationZone>& zone : m_StationZones) {
        for (const Ref<IStation>& station : zone->Stations()) {
            // Stations that are open already are served here without animation. Those that open
            // later arrive through the signal and are animated.
            station->OnAvailabilityStateChange.Connect(this, &TownTrainSystem::OnAvailabilityChange);
            if (station->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE)
                BuildTrain(station, false);
        }
        zone->Execute();
    }
}

// The zones

Ref<Sprite> TownTrainSystem::IconFor(ServiceType serviceType) const {
    const Ref<IStationZone> zone = m_ServiceToZoneDict.GetOr(serviceType);
    return zone ? zone->ZoneUpgradeHandler->ZoneIcon() : nullptr;
}

Ref<ZoneUpgradeHandler> TownTrainSystem::GetZoneUpgradeHandlerByGachaCard(GachaCard card) const {
    return m_GachaCardToZoneUpgradeHandlerDict.GetOr(card);
}

Ref<ZoneSO> TownTrainSystem::GetZoneSOByGachaCard(GachaCard card) const {
    const Ref<ZoneUpgradeHandler> handler = GetZoneUpgradeHandlerByGachaCard(card);
    return handler ? handler->ZoneSO() : nullptr;
}

bool TownTrainSystem::AreAllZonesMaxed() const {
    // An empty list would pass as all maxed, so the answer means something only after Initialize
    // has filled m_AllServices.
    return std::ranges::all_of(m_AllServices,
                               [this](ServiceType service) { return GetStationZoneFor(service)->IsZoneMaxed(); });
}

double TownTrainSystem::GetMaxZoneProductionValue() const {
    double highest = 0;
    // Walks the zones and not the active set, so an active service that has no zone is skipped and
    // needs no failing lookup. With active zones at costs of 50 and 200 the result is 200.
    for (const auto& [service, zone] : m_ServiceToZoneDict)
        if (m_ActiveServices.Contains(service))
            highest = std::max(highest, IncomeCollectionHelper::GetCostForZone(*zone));
    return highest;
}

void TownTrainSystem::BuildGachaCardMapping() {
    m_GachaCardToZoneUpgradeHandlerDict.Clear();
    for (const Ref<TrainStationZone>& zone : m_StationZones) {
        // A goods line has two upgradable zones, its resource zone and its own. The resource zone
        // goes first, and since TryAdd keeps an existing entry, it wins if both carry the same
        // card.
        if (const Ref<GoodsTrainZone> goodsLine = zone.As<GoodsTrainZone>();
            goodsLine && goodsLine->GoodsResourceZone())
            MapCardOf(goodsLine->GoodsResourceZone()->ZoneUpgradeHandler());
        MapCardOf(zone->ZoneUpgradeHandler);
    }
}

void TownTrainSystem::MapCardOf(Ref<ZoneUpgradeHandler> handler) {
    // A zone without a handler, settings or card is left out, which is why a lookup by card can
    // come back empty.
    if (handler && handler->ZoneSO() && handler->ZoneSO()->GachaCard != GachaCard::NONE)
        m_GachaCardToZoneUpgradeHandlerDict.TryAdd(handler->ZoneSO()->GachaCard, handler);
}

// The trains

void TownTrainSystem::OnAvailabilityChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                           IBAvailabilityState newState) {
    if (newState != IBAvailabilityState::AVAILABLE)
        return;
    const Ref<IStation> station = component.As<IStation>();
    // The train is built before the service is announced, so those who listen to
    // OnActiveServicesUpdated find it at its station.
    BuildTrain(station, true);
    Activate(station->ServiceType());
}

void TownTrainSystem::BuildTrain(Ref<IStation> station, bool withAnimation) {
    // The station must be a TrainStation, as the result of the cast is used without a test.
    TrainStation& platform = *station.As<TrainStation>();
    if (IsGoodsService(platform.ServiceType())) {
        SpawnTrain(platform, "Goods_", withAnimation);
    } else if (IsPassengerService(platform.ServiceType())) {
        SpawnTrain(platform, "Passenger_", withAnimation);
        // The number goes up only at the end, so the first train is still number 1 here and is
        // named Passenger_1. A goods train built first takes that number, and then no train is
        // handed over in this scene.
        if (m_NextTrainNumber == 1 && IsFirstEra())
            HandOverFirstTrain(platform.AssignedTrain);
    }
    ++m_NextTrainNumber;
}

void TownTrainSystem::SpawnTrain(TrainStation& station, std::string_view namePrefix, bool withAnimation) const {
    // Every service that has a train station needs an entry in m_TownTrainDictionary, or the
    // lookup fails here.
    const Ref<TownTrainV2> train = Instantiate(m_TownTrainDictionary.At(station.ServiceType()));
    station.AssignedTrain = train;
    train->Object().SetName(Format("{0}{1}", namePrefix, m_NextTrainNumber));
    train->Inititalize({TovakSDK::IncomeCollector});
    station.BuildSpline(withAnimation);
}

// The first train of a scene in the first era may go to a guided ride. Either variant tells for itself whether the
// player has had it already.
void TownTrainSystem::HandOverFirstTrain(Ref<TownTrainV2> train) const {
    // With the variant on but no m_FunnelFixOnboarding in the town, the train goes to
    // m_TownFTUEManager, if there is one.
    if (ABTestManager::IS_FUNNEL_FIX_AB_T1 && m_FunnelFixOnboarding)
        m_FunnelFixOnboarding->OnFirstTrainSpawned(train);
    else if (m_TownFTUEManager)
        m_TownFTUEManager->SetFirstTrain(train);
}

bool TownTrainSystem::Activate(ServiceType serviceType) {
    // Add tells whether the service is new to the set. That keeps the signal to one per service
    // and lets the caller act on the first time only.
    if (!m_ActiveServices.Add(serviceType))
        return false;
    OnActiveServicesUpdated(serviceType);
    return true;
}

// Progress

void TownTrainSystem::OnTransaction(const std::any& data) {
    if (const auto* upgrade = TransactionEvent::DataOf<Transaction::Data::ZoneUpgraded>(data)) {
        // Activation comes before the milestones, so listeners know of the new service before a
        // state or the tutorial that follows from it.
        if (Activate(upgrade->ServiceType))
            ReportNewService(upgrade->ServiceType);
        GameStatesRealTime(upgrade->ServiceType, upgrade->ZoneLevel);
    } else if (TransactionEvent::DataOf<Transaction::Data::TrainCompletedService>(data)) {
        CountCompletedService();
    }
}

void TownTrainSystem::CountCompletedService() {
    // From the thirtieth run on, nothing is counted or written to the database any more, as the
    // multiplier has reached its final value.
    if (m_OnboardingPayload.TotalTrainServicesCompleted >= MAX_ONBOARDING_SERVICES)
        return;
    UpdateOnboardingSpeedMultiplier(++m_OnboardingPayload.TotalTrainServicesCompleted);
    TovakSDK::DB->SetPayload(ONBOARDING_PAYLOAD_KEY, m_OnboardingPayload);
}

void TownTrainSystem::UpdateOnboardingSpeedMultiplier(int totalServicesCompleted) {
    // The cast keeps the division from being done in integers, which would give 0 until the last
    // run. With 0, 15 and 30 runs progress is 0, 0.5 and 1, and the multiplier 2, 1.5 and 1. The
    // clamp holds a saved count above 30 at 1.
    const float progress = std::clamp(static_cast<float>(totalServicesCompleted) / MAX_ONBOARDING_SERVICES, 0.f, 1.f);
    m_OnboardingTrainSpeedMultiplier = std::lerp(INITIAL_SPEED_MULTIPLIER, FINAL_SPEED_MULTIPLIER, progress);
}

void TownTrainSystem::GameStatesAtStart(ServiceType serviceType, int zoneLevel) const {
    const auto isPassed = [&](const LevelMilestone& milestone) {
        return serviceType == milestone.Service && zoneLevel >= milestone.Level;
    };
    // A level that was passed long ago counts too: Service_Passenger_1 restored at level 5 still
    // sets the state for level 3.
    for (const LevelMilestone& milestone : k_LevelMilestones)
        if (isPassed(milestone))
            TovakSDK::GameData->SetGameStateSilent(milestone.State);

    // The first variant asks about all zones and not just this one, which is why Initialize
    // prepares every zone before it calls this.
    if (IsFirstEra() && (ABTestManager::IS_FUNNEL_FIX_AB_T1 ? AreAllZonesMaxed() : isPassed(k_FirstEraExit)))
        TovakSDK::GameData->SetGameStateSilent(k_FirstEraExit.State);
}

void TownTrainSystem::GameStatesRealTime(ServiceType serviceType, int zoneLevel) const {
    // Only the upgrade that lands exactly on the level counts, so this relies on a transaction for
    // each level. Later levels do not set off the milestone again.
    const auto isJustReached = [&](const LevelMilestone& milestone) {
        return serviceType == milestone.Service && zoneLevel == milestone.Level;
    };
    for (const LevelMilestone& milestone : k_LevelMilestones)
        if (isJustReached(milestone))
            TovakSDK::GameData->SetGameStateIfNotActive(milestone.State);

    // All zones stay maxed once they are, so the state has to be tested as well, or a later
    // upgrade would play the tutorial again. The exact level of the other variant needs no such
    // test.
    const bool isExitReached = ABTestManager::IS_FUNNEL_FIX_AB_T1
                                   ? AreAllZonesMaxed() && !TovakSDK::GameData->IsGameStateActive(k_FirstEraExit.State)
                                   : isJustReached(k_FirstEraExit);
    if (IsFirstEra() && isExitReached) {
        TovakSDK::GameData->SetGameStateIfNotActive(k_FirstEraExit.State);
        TovakSDK::Tutorial->PlayTutorial(Tutorial::SagaMapTravelTutorial);
    }
}

} // namespace Tovak
