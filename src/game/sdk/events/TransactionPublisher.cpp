/*
 * Turns steps of the game into transactions for listeners inside the game and into reports for
 * analytics. Other code calls the public instance methods directly, and these raise a transaction;
 * ZoneUpgraded and CustomerServed also report through StatsPublisher. A second path starts at the
 * main event bus: OnEvent sorts what it hears by the type of its data and hands it to one of three
 * static methods, which report to Stats and CloudDB. The saved payload holds just the count of
 * reported customers.
 */
#include "game/sdk/events/TransactionPublisher.h"

#include "engine/data/Format.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Stats.h"
#include "game/services/online/StatsPublisher.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(TransactionPublisher);

namespace {

constexpr std::string_view STR_LEVEL_PREFIX = "level_";
constexpr std::string_view STR_STATION_PREFIX = "st_";
constexpr std::string_view STR_SECONDARY_PREFIX = "se_";
constexpr std::string_view ZONE_UPGRADE_STRING = "zone";
constexpr std::string_view SECONDARY_UPGRADE_STRING = "secondary";
constexpr std::string_view MISSIONS_STRING = "mission";

// The saved counter stops at this value, so it also limits how often the payload is written.
constexpr int k_ReportedCustomers = 9;

// The levels of the last passenger zone that open the way out of eras 1 and 2.
constexpr int k_FirstExitLevel = 65;
constexpr int k_SecondExitLevel = 75;

// What analytics calls a zone. Nothing is reported of one without a number.
std::optional<int> StationNumber(ServiceType serviceType) {
    // The numbers are no running index, as Service_Goods_3 is 7 and follows 5, so they cannot be
    // computed from the enum.
    switch (serviceType) {
    case ServiceType::Service_Passenger_1: return 1;
    case ServiceType::Service_Goods_1: return 2;
    case ServiceType::Service_Passenger_2: return 3;
    case ServiceType::Service_Goods_2: return 4;
    case ServiceType::Service_Passenger_3: return 5;
    case ServiceType::Service_Goods_3: return 7;
    default: return std::nullopt;
    }
}

int Era() {
    return TovakSDK::GameLevel->CurrentLevelNumber();
}

std::string EraDimension() {
    // D3 pads to three digits: era 2 gives level_002.
    return Format("{0}{1:D3}", STR_LEVEL_PREFIX, Era());
}

// Opening and closing share the type UIPanelOpened, so a listener has to look at status to tell
// them apart.
void RaisePanelChange(UIPanelType panelType, bool isCityUpgradePanel, bool isOpen) {
    Transaction::Data::UIPanelOpened data;
    data.uIPanelType = panelType;
    data.IsCityUpgradePanel = isCityUpgradePanel;
    data.status = isOpen;
    TransactionEvent::Raise(Transaction::Type::UIPanelOpened, data);
}

} // namespace

void TransactionPublisher::Payload::Describe(Fields& fields) {
    fields("TotalCustomersServed", TotalCustomersServed);
}

void TransactionPublisher::OnAwake() {
    // Loaded before any customer is counted; a count that began at 0 again would report the first
    // customers twice.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(Key());
    TovakSDK::Events->AddListener(this, {TovakEvent::IStationZone::ZoneUpgrade, TovakEvent::Secondary::UpgradeDone,
                                         TovakEvent::Mission::Claimed});
}

void TransactionPublisher::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void TransactionPublisher::ZoneUpgraded(const Transaction::Data::ZoneUpgraded& data) {
    // The transaction goes out for any zone. A zone without a number is left out of the report
    // alone.
    TransactionEvent::Raise(Transaction::Type::ZoneUpgraded, data);
    if (const std::optional<int> station = StationNumber(data.ServiceType))
        StatsPublisher::PublishStationUpgrade(Era(), *station, data.ZoneLevel);
}

// An unlock is told as an upgrade to level 1 and goes through ZoneUpgraded, so it is reported as
// well. The zone must already have its upgrade handler.
void TransactionPublisher::ZoneUnlocked(const IStationZone& zone) {
    ZoneUpgradeHandler& handler = *zone.ZoneUpgradeHandler;
    Transaction::Data::ZoneUpgraded data;
    data.ServiceType = zone.ServiceType;
    data.ZoneLevel = 1;
    data.ZoneName = handler.ZoneSO()->ZoneTitle;
    data.CostSpentOnUpgrade = handler.CostForNextUpgrade(UpgradeProperty::Income);
    data.NewIncome = handler.CurrentValueForProperty(UpgradeProperty::Income);
    ZoneUpgraded(data);
}

void TransactionPublisher::OnUIPanelOpened(UIPanelType panelType, bool isCityUpgradePanel) {
    RaisePanelChange(panelType, isCityUpgradePanel, true);
}

void TransactionPublisher::OnUIPanelClosed(UIPanelType panelType, bool isCityUpgradePanel) {
    RaisePanelChange(panelType, isCityUpgradePanel, false);
}

void TransactionPublisher::TrainCompletedService(ServiceType serviceType) {
    Transaction::Data::TrainCompletedService data;
    data.ServiceType = serviceType;
    TransactionEvent::Raise(Transaction::Type::TrainCompletedService, data);
}

void TransactionPublisher::CustomerServed(Ref<IBCustomer> customer, Ref<IStation> station) {
    Transaction::Data::CustomerInteraction data;
    data.wasServed = true;
    data.customer = customer;
    data.station = station;
    TransactionEvent::Raise(Transaction::Type::CustomerInteraction, data);

    // The transaction above is raised for any customer, while counting, saving and reporting end
    // here. With a count of 8 the next customer is saved and reported as 9, and the one after that
    // returns.
    if (m_Payload.TotalCustomersServed >= k_ReportedCustomers)
        return;
    ++m_Payload.TotalCustomersServed;
    TovakSDK::DB->SetPayload(Key(), m_Payload);
    StatsPublisher::PublishCustomerServed(Era(), m_Payload.TotalCustomersServed);
}

void TransactionPublisher::OnEvent(TovakEvent /*event*/, const IEventData& data) {
    // The type of the data decides, not the event: As gives null for data of another type. An
    // event added in OnAwake that carries one of these types would therefore be reported too.
    if (const auto* upgrade = data.As<ZoneUpgradeEventData>())
        PublishZoneUpgrade(upgrade->ServiceType, upgrade->CurrentLevel, upgrade->IsMilestoneUpgrade,
                           upgrade->MilestoneAchieved);
    if (const auto* purchase = data.As<SecondaryUpgradeEventData>())
        PublishSecondaryUpgrade(purchase->Index);
    // The data is no more than a signal here; the number reported is the mission manager's total
    // at this moment.
    if (data.As<MissionEventData>())
        PublishMissionClaimed(TovakSDK::Missions->GetCompletedMissionsCount());
}

bool TransactionPublisher::CanPublishZoneUpgradeToFirebase(ServiceType serviceType, int level,
                                                           bool isMilestoneUpgrade) {
    // Milestones pass in any era, also after the second.
    if (isMilestoneUpgrade)
        return true;
    if (Era() > 2)
        return false;
    // In this test group the given zone and level play no part: there must be a current town, and
    // all its zones must be maxed.
    if (ABTestManager::IS_FUNNEL_FIX_AB_T1)
        return TownTrainSystem::Current() && TownTrainSystem::Current()->AreAllZonesMaxed();
    // The level has to be met exactly. In era 1 Service_Passenger_3 passes at 65 but not at 64 or
    // 66; in era 2 it passes at 75.
    return serviceType == ServiceType::Service_Passenger_3 &&
           level == (Era() == 1 ? k_FirstExitLevel : k_SecondExitLevel);
}

void TransactionPublisher::PublishZoneUpgrade(ServiceType serviceType, int level, bool isMilestoneUpgrade,
                                              int milestoneAchieved) {
    const std::optional<int> station = StationNumber(serviceType);
    // Even a milestone is dropped if its zone has no number, since both reports below need one.
    if (!station || !CanPublishZoneUpgradeToFirebase(serviceType, level, isMilestoneUpgrade))
        return;
    // Service_Passenger_2 at level 25 in era 1 is sent as level_001, zone and st_03_025.
    TovakSDK::Stats->PublishMainProgression(EraDimension(), ZONE_UPGRADE_STRING,
                                            Format("{0}{1:D2}_{2:D3}", STR_STATION_PREFIX, *station, level));
    // The milestone goes out one higher than the event gave it: 0 is sent as 1.
    TovakSDK::CloudDB->LogFirebaseZoneUpgrade(*station, level, milestoneAchieved + 1);
}

void TransactionPublisher::PublishSecondaryUpgrade(int index) {
    // Unlike zone upgrades these pass no filter. Index 4 is sent as se_04.
    TovakSDK::Stats->PublishMainProgression(EraDimension(), SECONDARY_UPGRADE_STRING,
                                            Format("{0}{1:D2}", STR_SECONDARY_PREFIX, index));
    TovakSDK::CloudDB->LogFirebaseSecondaryUpgrade(index);
}

void TransactionPublisher::PublishMissionClaimed(int completedCount) {
    // Stats gets the count as padded text, 007 for 7, and CloudDB the plain number.
    TovakSDK::Stats->PublishProgression(EraDimension(), MISSIONS_STRING, ToText(completedCount, "D3"));
    TovakSDK::CloudDB->LogFirebaseMissionProgression(completedCount);
}

} // namespace Tovak
