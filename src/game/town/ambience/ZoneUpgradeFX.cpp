/*
 * Pulses a list of objects when the zone beside it is upgraded. Awake finds the zone, OnEnable
 * subscribes to upgrade events, and OnEvent lets through only those whose ServiceType matches the
 * zone's.
 */
#include "game/town/ambience/ZoneUpgradeFX.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(ZoneUpgradeFX);

namespace {

constexpr float k_PulseScale = 1.1f;
constexpr float k_PulseSeconds = 0.1f;

} // namespace

void ZoneUpgradeFX::Describe(Fields& fields) {
    fields("m_ZoneObjectsToPulse", m_ZoneObjectsToPulse);
}

void ZoneUpgradeFX::Awake() {
    m_ThisZone = GetComponent<IStationZone>();
}

void ZoneUpgradeFX::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::IStationZone::ZoneUpgrade});
}

void ZoneUpgradeFX::OnEvent(TovakEvent, const IEventData& data) {
    Log::Info("ZoneUpgradeFX: Zone Upgrade Event Received");
    const auto* upgrade = data.As<ZoneUpgradeEventData>();
    if (!upgrade || upgrade->ServiceType != m_ThisZone->ServiceType)
        return;
    for (const Ref<GameObject>& object : m_ZoneObjectsToPulse) {
        if (!object)
            continue;
        // A second upgrade may come during a pulse, so the scale goes back to 1 before the next
        // one starts. The objects must therefore rest at scale 1.
        Tween::Kill(object);
        object->SetLocalScale(Vec3(1));
        // Two loops make one pulse: 0.1 seconds up to 1.1 and 0.1 seconds back.
        Tween::Scale(object, k_PulseScale, k_PulseSeconds).Loops(2, LoopType::Yoyo).Ease(Ease::InOutSine);
    }
}

} // namespace Tovak
