#pragma once

#include "game/progression/missions/MissionConfig.h"

namespace Tovak {

// Authoring: a mission as an asset of its own, whose name is its id. The game reads only the MissionConfig made from
// it.
class IMissionSO : public Asset {
public:
    void Describe(Fields& fields) override;
    std::string UniqueId() const { return Name(); }

    // None for an asset that no kind of mission can run.
    std::optional<MissionConfig> ToConfig() const;

protected:
    explicit IMissionSO(std::optional<MissionType> type) : m_Type(type) {}

    // Each subclass describes the fields of its kind.
    MissionConfig m_Config;

private:
    std::optional<MissionType> m_Type;
};

class ZoneLevelMissionSO : public IMissionSO {
public:
    ZoneLevelMissionSO() : IMissionSO(MissionType::ZoneLevel) {}
    void Describe(Fields& fields) override;
};

class CustomerServedMissionSO : public IMissionSO {
public:
    CustomerServedMissionSO() : IMissionSO(MissionType::CustomersServed) {}
    void Describe(Fields& fields) override;
};

class SecondaryUpgradeMissionSO : public IMissionSO {
public:
    SecondaryUpgradeMissionSO() : IMissionSO(MissionType::SecondaryUpgrade) {}
    void Describe(Fields& fields) override;
};

class StackedRVMissionSO : public IMissionSO {
public:
    StackedRVMissionSO() : IMissionSO(MissionType::StackedRV) {}
    void Describe(Fields& fields) override;
};

class CurrencyCollectionMissionSO : public IMissionSO {
public:
    Bindings::Currency CurrencyToTrack = Bindings::Currency::Coin;

    CurrencyCollectionMissionSO() : IMissionSO(std::nullopt) {}
    void Describe(Fields& fields) override;
};

} // namespace Tovak
