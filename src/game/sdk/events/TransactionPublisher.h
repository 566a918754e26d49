#pragma once

#include "game/sdk/core/IManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/events/Transaction.h"

namespace Tovak {

class IStationZone;

// Announces the steps of the economy as transactions, and reports the player's progress to analytics.
class TransactionPublisher : public Component, public IManager, public IEventsListener {
public:
    static constexpr std::string_view Key() { return "TransactionPublisher_Key"; }

    void OnAwake() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    void ZoneUpgraded(const Transaction::Data::ZoneUpgraded& data);
    void ZoneUnlocked(const IStationZone& zone);

    void OnUIPanelOpened(UIPanelType panelType, bool isCityUpgradePanel);
    void OnUIPanelClosed(UIPanelType panelType, bool isCityUpgradePanel);
    void TrainCompletedService(ServiceType serviceType);

    // The first nine of an era are also reported.
    void CustomerServed(Ref<IBCustomer> customer, Ref<IStation> station);

    // Only milestones are reported, and the upgrade that opens the way out of one of the first two eras.
    static bool CanPublishZoneUpgradeToFirebase(ServiceType serviceType, int level, bool isMilestoneUpgrade);

    // The three kinds of progress, as the main bus tells of them.
    static void PublishZoneUpgrade(ServiceType serviceType, int level, bool isMilestoneUpgrade, int milestoneAchieved);
    static void PublishSecondaryUpgrade(int index);
    static void PublishMissionClaimed(int completedCount);

protected:
    void OnDestroy() override;

private:
    struct Payload {
        int TotalCustomersServed = 0;

        void Describe(Fields& fields);
    };

    Payload m_Payload;
};

} // namespace Tovak
