#pragma once

#include "game/progression/missions/IMission.h"

#include <any>

namespace Tovak {

namespace MissionFactory {

// A new mission that has yet to be initialised; none for a value that is no kind.
std::shared_ptr<IMission> GetMissionHandlerInstanceFor(MissionType missionType);

} // namespace MissionFactory

// Raise a zone to a level.
class ZoneLevelMission : public IMission {
public:
    void Enter() override;
    void Exit() override;
    std::string GetMissionText() const override;
    std::string GetProgressStr() const override;
    ProgressData GetProgress() const override;
    void GoToMission() override;

private:
    void OnTransaction(const std::any& data);
    bool HasReachedTarget() const { return m_Level >= MissionConfig().TargetLevel; }

    int m_Level = 0;
};

// A mission that hears the main bus.
class IListeningMission : public IMission, public IEventsListener {
public:
    void Exit() override;

protected:
    void ListenTo(TovakEvent event);
};

// A mission that counts events one by one. The count is saved, and goes on past the target until the claim.
class ICountingMission : public IListeningMission {
public:
    std::string GetProgressStr() const override;
    ProgressData GetProgress() const override { return {SavedData().CurrentStepCount, Target()}; }

protected:
    virtual int Target() const = 0;
    bool HasReachedTarget() const { return SavedData().CurrentStepCount >= Target(); }
    void CountOne();
};

// Pick up customers with the trains of one service.
class CustomerServedMission : public ICountingMission {
public:
    void Enter() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;
    std::string GetMissionText() const override;
    void GoToMission() override;

private:
    int Target() const override { return MissionConfig().TargetCustomersServed; }
};

// Activate a boost so many times, or own it for good.
class StackedRVMissions : public ICountingMission {
public:
    void Enter() override;
    void Exit() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;
    void GoToMission() override;

private:
    int Target() const override { return MissionConfig().TargetRVWatchCount; }
    void OnPowerUpStateChange(PowerUp powerUp, PowerUpState state);
    bool IsBoostPermanent() const;
};

// Buy a secondary offer, or a better one of the same upgrade.
class SecondaryUpgradeMission : public IMission {
public:
    void Enter() override;
    void Exit() override;
    std::string GetProgressStr() const override { return IsComplete() ? "1/1" : "0/1"; }
    void GoToMission() override;

private:
    void OnUpgradeDone(IBUpgrade upgrade, float value, double cost);
};

// Collect coins at one zone, or at any.
class IncomeCollectedMission : public IListeningMission {
public:
    void Enter() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;
    std::string GetMissionText() const override;
    std::string GetProgressStr() const override;
    ProgressData GetProgress() const override;
    void GoToMission() override;

private:
    double Collected() const { return SavedData().IncomeCollectedSoFar; }
    bool HasReachedTarget() const { return Collected() >= MissionConfig().TargetValue; }
};

// Switch on the automation of a card's zone.
class GachaAutomationMission : public IListeningMission {
public:
    void Initiliase(Ref<Tovak::MissionManager> missionManager, const Tovak::MissionConfig& missionConfig) override;
    void Enter() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;
    std::string GetMissionText() const override;
    void GoToMission() override;

private:
    std::string m_ZoneTitle;
};

} // namespace Tovak
