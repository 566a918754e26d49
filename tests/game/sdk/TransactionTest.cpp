/*
 * Checks what listeners and the journal receive when game transactions are published. A watcher
 * component is hooked to the transaction event and picks panel records out of mixed payloads. The
 * other tests ask the publisher's static methods which upgrade levels may be reported, and how a
 * report reads once it is in the journal.
 */
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/TransactionPublisher.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/services/local/LocalServices.h"
#include "support/GameTest.h"

namespace {

using namespace Tovak;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PanelWatcher : public Component {
public:
    // Tells records apart by payload type: DataOf gives null for another kind of record, which is
    // then passed over.
    void OnTransaction(const std::any& data) {
        if (const auto* panel = TransactionEvent::DataOf<Transaction::Data::UIPanelOpened>(data))
            Statuses.push_back(panel->status);
    }
    std::vector<bool> Statuses;
};

using Transactions = Testing::TownTest;

TEST_F(Transactions, ListenersTellTheRecordsApart) {
    const Ref<PanelWatcher> watcher = GameObject::Create("watcher")->AddComponent<PanelWatcher>();
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, watcher.Get(),
                                           &PanelWatcher::OnTransaction);
    const Ref<TransactionPublisher> publisher = Manager<TransactionPublisher>();
    publisher->OnUIPanelOpened(UIPanelType::UpgradePanelSingular, false);
    publisher->CustomerServed({}, {});
    // Raised with a null payload, so the watcher must also get past an event that carries no
    // record.
    TransactionEvent{Transaction::Type::CityUpgraded, nullptr}.Raise();
    publisher->OnUIPanelClosed(UIPanelType::UpgradePanelSingular, false);
    EXPECT_THAT(watcher->Statuses, ElementsAre(true, false));
}

TEST_F(Transactions, OnlyMilestonesAndTheWayOutAreReported) {
    const auto reportedLevels = [](ServiceType service) {
        std::vector<int> levels;
        for (int level = 1; level <= 100; ++level)
            if (TransactionPublisher::CanPublishZoneUpgradeToFirebase(service, level, level == 10))
                levels.push_back(level);
        return levels;
    };
    EXPECT_THAT(reportedLevels(ServiceType::Service_Goods_1), ElementsAre(10));
    // Level 10 is reported in every round, but 65 gives way to 75 after one CompleteLevel and to
    // nothing after two, so the order of the lists matters.
    for (const std::vector<int>& ofEra : {std::vector{10, 65}, {10, 75}, {10}}) {
        EXPECT_EQ(reportedLevels(ServiceType::Service_Passenger_3), ofEra);
        TovakSDK::GameLevel->CompleteLevel();
    }
}

TEST_F(Transactions, AReportNamesTheEraTheStationAndTheLevel) {
    TransactionPublisher::PublishZoneUpgrade(ServiceType::Service_Goods_3, 25, true, 1);
    TransactionPublisher::PublishZoneUpgrade(ServiceType::GeneralRailwayLine, 10, true, 1);
    // The last report is still that of level 25, the 025 in st_07_025, so the railway line's call
    // adds none after it.
    const auto reports = World().Host().StandIns().Journal.Read("gameplay", "progression");
    ASSERT_FALSE(reports.empty());
    EXPECT_THAT(Platform::WriteJson(reports.back()), HasSubstr(R"(["level_001","zone","st_07_025"])"));
}

} // namespace
