#pragma once

#include "game/cards/gacha/data/GachaCard.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

NAMED_ENUM(MissionType, ZoneLevel, CustomersServed, SecondaryUpgrade, StackedRV, IncomeCollected, GachaAutomation);

// One mission of an era's list. Each kind reads only its own fields.
struct MissionConfig {
    std::string ID;
    std::string Description;
    Ref<Sprite> Icon;
    bool ShowProgressBar = false;
    Tovak::MissionType MissionType = Tovak::MissionType::ZoneLevel;

    // ZoneLevel. IncomeCollected reads the service too.
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    int StartingLevel = 0;
    int TargetLevel = 0;

    // CustomersServed. The game counts one service only, whatever the flag says.
    bool ServeAnyCustomer = false;
    Tovak::ServiceType SpecificServiceType = Tovak::ServiceType::NONE;
    int TargetCustomersServed = 0;

    // SecondaryUpgrade
    IBUpgrade Upgrade = IBUpgrade::SERVICE_1_CUSTOMER;
    float UpgradeValue = 0;

    // StackedRV
    PowerUp PowerUpType = PowerUp::NONE;
    int TargetRVWatchCount = 0;

    // IncomeCollected
    bool TrackAnyZoneIncome = false;
    double TargetValue = 0;

    // GachaAutomation
    Tovak::GachaCard GachaCard = Tovak::GachaCard::NONE;

    void Describe(Fields& fields);

    // True for the kinds that read ServiceType.
    bool ShowServiceTypeField() const;

    // The key of the offer that a SecondaryUpgrade mission asks for.
    std::string OfferKey() const;
};

// Carried by Mission.Start, without a reward, and by Mission.Claimed, with its gems.
struct MissionEventData : IEventData {
    explicit MissionEventData(Tovak::MissionConfig config, double rewardValue = 0)
        : MissionConfig(std::move(config)), RewardValue(rewardValue) {}

    Tovak::MissionConfig MissionConfig;
    double RewardValue;
};

} // namespace Tovak
