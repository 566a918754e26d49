#pragma once

#include "engine/data/DateTime.h"
#include "game/progression/eras/SagaMapV2EraConfigsSO.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/time/TimerManager.h"

namespace Tovak {

class SagaMapUIV2;
class TimeTraveller;
class TownTrainSystem;

// Carried by SagaMapV2.PassiveIncomeCollected.
struct SagaMapV2PassiveIncomeCollectionData : IEventData {
    int EraIndex = 0;
    double AmountCollected = 0;
};

// Travel from era to era, and the passive income of those left behind. An era's index is its number less one.
// It credits no coins: whoever collects an income pays it, and reports it here.
class SagaMapV2 : public Component, public ITovakManager, public ITimerUser, public IEventsListener {
public:
    static constexpr std::string_view SagaMapV2_Key = "SagaMapV2_Key";
    static constexpr std::string_view PassiveIncomeTimerKeyPrefix = "PassiveIncome_Era_";

    void Describe(Fields& fields) override;
    void Init() override;
    void PostInit() override;

    Ref<SagaMapV2EraConfigsSO> EraConfigs() const { return m_EraConfigs; }
    Ref<SagaMapUIV2> UI() const { return m_SagaMapUIV2; }
    Ref<Tovak::TimeTraveller> TimeTraveller() const { return m_TimeTraveller; }

    int GetCurrentEraIndex() const;
    bool IsCurrentEra(int eraIndex) const { return eraIndex == GetCurrentEraIndex(); }
    int GetCompletedErasCount() const { return GetCurrentEraIndex() + 1; }
    bool IsEraUnlocked(int eraIndex) const { return GetCompletedErasCount() >= eraIndex; }

    // An era's cycle, by the wall clock. One that has none, or one that seems to begin in the future, begins now.
    DateTime GetPassiveIncomeBuildStartTime(int eraIndex);
    TimeSpan GetPassiveIncomeRemainingTime(int eraIndex);
    bool IsPassiveIncomeReadyForEra(int eraIndex) const { return m_EraPassiveIncomeReadyStates.GetOr(eraIndex); }
    bool HasAnyPassiveIncomeAvailable() const;

    // What the era would pay now, measured by the town that is loaded. The very first income is a fixed gift.
    double GetPassiveIncomeForEra(int eraIndex, const TownTrainSystem& townTrainSystem) const;
    bool IsFirstCollectionForEra(int eraIndex) const { return eraIndex == 0 && m_HasTraveledToEra2ThisSession; }
    bool HasTraveledToEra2ThisSession() const { return m_HasTraveledToEra2ThisSession; }

    // Begin a cycle now; time what is left of it, in an era that has been left; and both, for an income that was paid.
    void StartPassiveIncomeForEra(int eraIndex) { SetStartTime(eraIndex, DateTime::Now()); }
    void StartPassiveIncomeTimer(int eraIndex);
    void CollectPassiveIncomeForEra(int eraIndex, double amountCollected);

    // Plays the journey on the map and switches the scene. The save changes era in one commit, between the end of the
    // old town and the waking of the new one. Without a town to go to, the player is told and nothing changes.
    void TravelToNextEra();
    bool HasNextTown() const;
    bool IsTravelling() const { return m_IsTravelling; }

    void OnTimerEnd(const std::string& key) override;
    void OnTimerForceStopped(const std::string& key) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct PassiveIncomeData {
        DateTime PassiveIncomeBuildStartTime;

        void Describe(Fields& fields);
    };
    struct Payload {
        OrderedMap<int, PassiveIncomeData> EraIndexToPassiveIncomeDataDict;

        void Describe(Fields& fields);
    };

    TimeSpan CycleLength(int eraIndex) const;
    TimeSpan RestOfCycle(int eraIndex);
    void SetStartTime(int eraIndex, DateTime start);
    void SetReady(int eraIndex, bool isReady);
    void CheckAndFireAvailabilityEvent();
    void CollectAutomatically(int eraIndex);

    void NextScene();
    void LeaveEra();
    void WipeEra();
    void EndTravel();

    Ref<SagaMapV2EraConfigsSO> m_EraConfigs;
    Ref<SagaMapUIV2> m_SagaMapUIV2;
    Ref<Tovak::TimeTraveller> m_TimeTraveller;

    Payload m_Payload;
    OrderedMap<int, bool> m_EraPassiveIncomeReadyStates;
    bool m_HasAnyPassiveIncomeAvailable = false;
    bool m_HasTraveledToEra2ThisSession = false;
    bool m_IsTravelling = false;
};

} // namespace Tovak
