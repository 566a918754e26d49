#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/ServiceType.h"
#include "game/town/TownManager.h"
#include "game/town/stations/IAvailabilityComponent.h"

#include <any>

namespace Tovak {

class IStation;
class IStationZone;
class PassengerTrainV2;
class RailwayZone;
class TownTrainSystemExecutor;
class TownTrainV2;
class TrainStation;
class TrainStationZone;
class TownFTUEManager;
class FunnelFixOnboarding;
class ZoneIncomeManager;
class ZoneSO;
class ZoneUpgradeHandler;
enum class GachaCard;

using TownTrainDictionary = SerializedDictionary<ServiceType, Ref<TownTrainV2>>;

// The railway. It sets up the lines and the zones, keeps a train at every open station, and answers what the rest of
// the game asks about the zones. Trains are not saved: they are built anew from the stations' states.
class TownTrainSystem : public Component, public ITownSystem {
public:
    static constexpr std::string_view ONBOARDING_PAYLOAD_KEY = "TownTrainSystem_OnboardingKey";
    static constexpr int MAX_ONBOARDING_SERVICES = 30;
    static constexpr float INITIAL_SPEED_MULTIPLIER = 2;
    static constexpr float FINAL_SPEED_MULTIPLIER = 1;

    // Carries the service that has just become active.
    Signal<ServiceType> OnActiveServicesUpdated;

    Ref<PassengerTrainV2> LimitedEditionTrain;

    // That of the town that is loaded, or none.
    static Ref<TownTrainSystem> Current();

    void Describe(Fields& fields) override;
    void Build(Ref<Tovak::TownManager> townManager) override;
    void Initialize() override;
    void Execute() override;

    // Those whose zones the player has built, and those of all zones, in the town's order.
    const OrderedSet<ServiceType>& ActiveServices() const { return m_ActiveServices; }
    const std::vector<ServiceType>& AllServices() const { return m_AllServices; }

    // For a service without a zone the first throws and the second gives none.
    Ref<IStationZone> GetStationZoneFor(ServiceType serviceType) const { return m_ServiceToZoneDict.At(serviceType); }
    Ref<Sprite> IconFor(ServiceType serviceType) const;

    // Empty for a card that no zone of this town has.
    Ref<ZoneUpgradeHandler> GetZoneUpgradeHandlerByGachaCard(GachaCard card) const;
    Ref<ZoneSO> GetZoneSOByGachaCard(GachaCard card) const;

    bool AreAllZonesMaxed() const;

    // What rewards are measured in: the dearest next income upgrade among the active zones, or zero.
    double GetMaxZoneProductionValue() const;

    // Falls from 2 to 1 over the first thirty runs of an era.
    float OnboardingTrainSpeedMultiplier() const { return m_OnboardingTrainSpeedMultiplier; }

    Ref<Tovak::TownManager> TownManager() const { return m_TownManager; }
    static Ref<Tovak::GameLevelManagerV2> GameLevelManagerV2() { return Tovak::TownManager::GameLevelManagerV2(); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct OnboardingPayload {
        int TotalTrainServicesCompleted = 0;

        void Describe(Fields& fields);
    };

    void BuildGachaCardMapping();
    void MapCardOf(Ref<ZoneUpgradeHandler> handler);

    void BuildTrain(Ref<IStation> station, bool withAnimation);
    void SpawnTrain(TrainStation& station, std::string_view namePrefix, bool withAnimation) const;
    void HandOverFirstTrain(Ref<TownTrainV2> train) const;
    void OnAvailabilityChange(Ref<IAvailabilityComponent> component, IBAvailabilityState oldState,
                              IBAvailabilityState newState);
    bool Activate(ServiceType serviceType);

    void OnTransaction(const std::any& data);
    void CountCompletedService();
    void UpdateOnboardingSpeedMultiplier(int totalServicesCompleted);

    // The milestones of the game that a zone's level stands for: silently for a saved level, aloud for a new one.
    void GameStatesAtStart(ServiceType serviceType, int zoneLevel) const;
    void GameStatesRealTime(ServiceType serviceType, int zoneLevel) const;

    TownTrainDictionary m_TownTrainDictionary;
    Ref<RailwayZone> m_RailwayZone;
    std::vector<Ref<TrainStationZone>> m_StationZones;
    Ref<ZoneIncomeManager> m_ZoneIncomeManager;
    Ref<TownTrainSystemExecutor> m_TownTrainSystemExecutor;
    Ref<FunnelFixOnboarding> m_FunnelFixOnboarding; // the guided variants of the first ride, when the town has them
    Ref<TownFTUEManager> m_TownFTUEManager;

    Ref<Tovak::TownManager> m_TownManager;
    OrderedSet<ServiceType> m_ActiveServices;
    std::vector<ServiceType> m_AllServices;
    OrderedMap<ServiceType, Ref<IStationZone>> m_ServiceToZoneDict;
    OrderedMap<GachaCard, Ref<ZoneUpgradeHandler>> m_GachaCardToZoneUpgradeHandlerDict;
    OnboardingPayload m_OnboardingPayload;
    float m_OnboardingTrainSpeedMultiplier = 1;
    int m_NextTrainNumber = 1;
};

} // namespace Tovak
