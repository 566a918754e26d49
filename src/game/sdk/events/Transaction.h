#pragma once

#include "game/town/IBAvailabilityState.h"
#include "game/town/ServiceType.h"
#include "game/town/economy/UpgradeProperty.h"
#include "game/ui/UIPanelType.h"

#include <any>

namespace Tovak {

class IBCustomer;
class IStation;

struct ITransactionData {
    virtual ~ITransactionData() = default;
};

// The steps of the economy that the older bus announces as OnTransaction, and the record that each carries.
namespace Transaction {

NAMED_ENUM(Type, ZoneUpgraded, ResourceCollected, UIPanelOpened, CutScene, CityUpgraded, UnlockInitiated,
           CustomerInteraction, TrainCompletedService);

namespace Data {

// Unlocking a zone counts as its upgrade to level 1.
struct ZoneUpgraded : ITransactionData {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    int ZoneLevel = 0;
    std::string ZoneName;
    int ZoneId = 0;
    double CostSpentOnUpgrade = 0;
    double NewIncome = 0;
    bool WasMilestoneUpgrade = false;
    bool IsMaxLevel = false;
    UpgradeProperty UpgradedProperty = UpgradeProperty::Income;
};

// The status is false for a panel that closed.
struct UIPanelOpened : ITransactionData {
    UIPanelType uIPanelType = UIPanelType::NONE;
    bool IsCityUpgradePanel = false;
    bool status = false;
};

struct CityUpgraded : ITransactionData {
    std::string StationId;
    bool wasExportHubUpgrade = false;
    bool wasUpgradePurchased = false;
    IBAvailabilityState stationState = IBAvailabilityState::NONE;
};

struct UnlockInitiated : ITransactionData {};

struct CustomerInteraction : ITransactionData {
    bool wasServed = false;
    Ref<IBCustomer> customer;
    Ref<IStation> station;
};

struct TrainCompletedService : ITransactionData {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
};

} // namespace Data

} // namespace Transaction

// What a listener of OnTransaction is handed:
//
//     if (const auto* upgrade = TransactionEvent::DataOf<Transaction::Data::ZoneUpgraded>(data)) ...
struct TransactionEvent {
    Transaction::Type Type = Transaction::Type::ZoneUpgraded;
    std::shared_ptr<const ITransactionData> Data;

    // Announces a transaction on the older bus.
    template <std::derived_from<ITransactionData> T>
    static void Raise(Transaction::Type type, T data) {
        TransactionEvent{type, std::make_shared<const T>(std::move(data))}.Raise();
    }
    void Raise() const;

    // Null unless the payload is a transaction with such a record.
    template <std::derived_from<ITransactionData> T>
    static const T* DataOf(const std::any& payload) {
        const auto* event = std::any_cast<TransactionEvent>(&payload);
        return event ? dynamic_cast<const T*>(event->Data.get()) : nullptr;
    }
};

} // namespace Tovak
