/*
 * Joins a train zone to the goods it deals in: it sets the capacity from the milestones reached,
 * passes unlocking and repair on to the goods zone, and stores the start time of the field's
 * timer. The goods zone may be absent, and the steps that concern it are then skipped. Delivery
 * calls go straight to the stock and the delivery helper, so content that uses them has to supply
 * both.
 */
#include "game/trains/goods/GoodsTrainZone.h"

#include "engine/data/Format.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/trucks/DeliveryZoneHelper.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "platform/Log.h"

namespace Tovak {

REGISTER_CLASS(GoodsTrainZone);

namespace {

constexpr double k_HeadStartSeconds = 100;
constexpr double k_SecondServiceHeadStartSeconds = 240;

} // namespace

void GoodsTrainZone::Payload::Describe(Fields& fields) {
    fields("ActionStartTime", ActionStartTime);
}

void GoodsTrainZone::Describe(Fields& fields) {
    TrainStationZone::Describe(fields);
    fields("m_GoodsZone", m_GoodsZone);
    fields("m_ZoneCapacityForMilestones", m_ZoneCapacityForMilestones);
    fields("m_Stock", m_Stock);
    fields("m_DeliveryZoneHelper", m_DeliveryZoneHelper);
    fields.Required("m_Resource", m_Resource);
    fields("PayloadKey", PayloadKey);
}

void GoodsTrainZone::OnInitialize() {
    TrainStationZone::OnInitialize();
    // Settled before the helper and the goods zone are initialized with this zone. An empty list
    // of capacities gives 1.
    m_TotalZoneCapacity =
        CapacityAt(ZoneUpgradeHandler->MilestonesAchievedFor(UpgradeProperty::Income), false).value_or(1);
    if (m_DeliveryZoneHelper)
        m_DeliveryZoneHelper->Initialize(this);
    if (m_GoodsZone)
        m_GoodsZone->Initialize(this);
    CreateFieldTimer();
}

void GoodsTrainZone::OnUnlock() {
    if (m_GoodsZone)
        m_GoodsZone->Unlock();
}

void GoodsTrainZone::OnBrokenStateRepaired() {
    if (!m_GoodsZone)
        return;
    m_GoodsZone->Unlock();
    // A repaired field is unlocked first and then has its countdown and growth started, which a
    // plain unlock here does not ask for.
    m_GoodsZone->StartCountdownAndStartGrowth(false);
}

// From the second era on the warehouse's card sets the capacity.
void GoodsTrainZone::OnZoneUpgrade(const ZoneUpgradeInfo& info) {
    TrainStationZone::OnZoneUpgrade(info);
    // Upgrades that are no milestone change nothing either.
    if (TovakSDK::GameLevel->CurrentLevelNumber() > 1 || !info.WasMilestoneUpgrade)
        return;
    const std::optional<int> capacity = CapacityAt(info.MilestonesAchieved, true);
    if (!capacity)
        return;
    m_TotalZoneCapacity = *capacity;
    if (m_GoodsZone)
        m_GoodsZone->SetCapacity(*capacity);
}

// Looks up the capacity by milestone count. With 3, 5, 8 in the list, one milestone gives 5, while
// three or more are logged and give the last entry, 8. An empty list is logged and gives no value,
// which each caller handles. The count must not be negative, or at() throws. The flag changes only
// the wording of the log.
std::optional<int> GoodsTrainZone::CapacityAt(int milestones, bool isUpgrade) const {
    const std::vector<int>& capacities = m_ZoneCapacityForMilestones;
    if (capacities.empty()) {
        Log::Error("GoodsTrainZone: m_ZoneCapacityForMilestones is null or empty in {}", Object().Name());
        return {};
    }
    if (milestones < std::ssize(capacities))
        return capacities.at(static_cast<std::size_t>(milestones));
    if (isUpgrade)
        Log::Error("GoodsTrainZone: milestoneAchieved ({0}) is out of range for m_ZoneCapacityForMilestones (Count: "
                   "{1}) in {2}",
                   milestones, capacities.size(), Object().Name());
    else
        Log::Error(
            "GoodsTrainZone: milestone ({0}) is out of range for m_ZoneCapacityForMilestones (Count: {1}) in {2}",
            milestones, capacities.size(), Object().Name());
    return capacities.back();
}

void GoodsTrainZone::CreateFieldTimer() const {
    // The key joins the payload key and the resource's name, so zones that share both share one
    // timer.
    const std::string key = Format("{0}_{1}", PayloadKey, EnumName(m_Resource));
    const double headStart =
        ServiceType == Tovak::ServiceType::Service_Goods_2 ? k_SecondServiceHeadStartSeconds : k_HeadStartSeconds;
    // Read even when it is stored, so that a record that lost its time is named and mended like any other.
    const bool isStored = TovakSDK::DB->HasKey(key);
    // The start lies in the past, so a new field counts as having run for 100 seconds already, or
    // 240 for the second goods service.
    const Payload fresh{DateTime::Now().AddSeconds(-headStart)};
    const Payload timer = TovakSDK::DB->GetPayload(key, fresh);
    // The key is looked up again after the read, since it may be gone by then. In that case, as
    // for a new field, the value just obtained is stored; a record still in place is not
    // overwritten.
    if (!isStored || !TovakSDK::DB->HasKey(key))
        TovakSDK::DB->SetPayload(key, timer);
}

Ref<GameObject> GoodsTrainZone::GetResourceZoneTarget() const {
    // Without a goods zone the result is null, so callers have to check it.
    return m_GoodsZone ? m_GoodsZone->WarehouseStockPickupPosition : nullptr;
}

void GoodsTrainZone::AddItem(Ref<Item> item) {
    m_Stock->AddItemWithJump(item);
}

// The type asked for is ignored: the zone has one stock, and whatever that gives up is returned.
Ref<Item> GoodsTrainZone::TryGetItem(Item::Type) {
    return m_Stock->RemoveItemFromStock();
}

int GoodsTrainZone::TotalCapacityFor(Item::Type) const {
    return m_Stock->TotalCapacity();
}

bool GoodsTrainZone::IsZoneFullForItem(Item::Type itemType) const {
    return m_DeliveryZoneHelper->IsZoneFull(itemType);
}

void GoodsTrainZone::OnItemCollectionStart(Ref<ITransportVehicle> vehicle) {
    m_DeliveryZoneHelper->OnItemCollectionStart(vehicle);
}

// The vehicle is not passed on, so the helper learns that a collection ended but not whose.
void GoodsTrainZone::OnItemCollectionEnd(Ref<ITransportVehicle>) {
    m_DeliveryZoneHelper->OnItemCollectionEnd();
}

} // namespace Tovak
