/*
 * Leads the player to a zone, either by selecting its touch receiver or by moving the view there.
 * The first request maps each train service, and each zone's gacha card, to a receiver; later
 * requests reuse those maps. Selecting needs the touch manager from Initialze, whereas moving the
 * view does not.
 */
#include "game/progression/missions/AutomaticTouchManager.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/zones/IStationZone.h"
#include "game/town/zones/ZoneTouchReceiver.h"

namespace Tovak {

REGISTER_CLASS(AutomaticTouchManager);

namespace {

// Duration of the view's move to a zone.
constexpr float k_PanSeconds = 0.5f;

} // namespace

void AutomaticTouchManager::Describe(Fields& fields) {
    fields("m_GachaCardToGoodsZoneTouchReceiverDict", m_GachaCardToGoodsZoneTouchReceiverDict);
    fields.Required("m_WorldCenterTM", m_WorldCenterTM);
}

// Not at the start, where the town is built after the touch manager has woken.
void AutomaticTouchManager::FindZones() {
    // A filled map means the search has been done, so every public method can call this first at
    // little cost.
    if (!m_ServiceTypeToZoneTouchReceiverDict.IsEmpty())
        return;
    const Ref<TownTrainSystem> trains = TownTrainSystem::Current();
    for (const ServiceType service : trains->AllServices()) {
        const Ref<IStationZone> zone = trains->GetStationZoneFor(service);
        // The search includes inactive objects, so a zone whose receiver is switched off is mapped
        // as well.
        const auto receiver = zone->Object().GetComponentInChildren<ZoneTouchReceiver>(Inactive::Include);
        receiver->Cache();
        m_ServiceTypeToZoneTouchReceiverDict.Set(service, receiver);
        m_GachaCardToZoneTouchReceiverDict.Set(zone->ZoneUpgradeHandler->ZoneSO()->GachaCard, receiver);
    }
}

void AutomaticTouchManager::SelectZone(ServiceType serviceType) {
    FindZones();
    // Only an active service can be selected; for any other the view moves and nothing opens.
    if (TownTrainSystem::Current()->ActiveServices().Contains(serviceType))
        m_TouchManager->ForceSelect(m_ServiceTypeToZoneTouchReceiverDict.At(serviceType));
    else
        GoToZone(serviceType);
}

void AutomaticTouchManager::SelectZoneByGachaCard(GachaCard gachaCard) {
    FindZones();
    // Train zones come first, so a card listed in both maps selects the train zone. A card in
    // neither only logs a warning.
    if (const auto zone = m_GachaCardToZoneTouchReceiverDict.GetOr(gachaCard))
        m_TouchManager->ForceSelect(zone);
    else if (const auto field = m_GachaCardToGoodsZoneTouchReceiverDict.GetOr(gachaCard))
        m_TouchManager->ForceSelect(field);
    else
        Log::Warning("No touch receiver mapped for GachaCard: {0}", EnumName(gachaCard));
}

void AutomaticTouchManager::GoToZone(ServiceType serviceType) {
    FindZones();
    const Vec3 zone = m_ServiceTypeToZoneTouchReceiverDict.At(serviceType)->Object().Position();
    // Height is kept and only x and z follow the zone: from (0, 5, 0) to a zone at (12, 1, -3) the
    // target is (12, 5, -3).
    Tween::Move(m_WorldCenterTM, {zone.x, m_WorldCenterTM->Position().y, zone.z}, k_PanSeconds);
}

} // namespace Tovak
