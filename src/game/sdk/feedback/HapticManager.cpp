/*
 * Passes haptic requests on to the device, with a flag that blocks further ones until a routine
 * sets it again.
 */
#include "game/sdk/feedback/HapticManager.h"

#include "engine/core/World.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/settings/SettingsManager.h"
#include "platform/Host.h"

namespace Tovak {

REGISTER_CLASS(HapticManager);

namespace {

constexpr float k_CoolDownSeconds = 0.2f;

} // namespace

void HapticManager::PlayHaptic(HapticPreset type) {
    Platform::Device& device = World::Current().Host().GetDevice();
    if (!TovakSDK::Settings->CanPlayHaptik() || !m_IsCooledDown || !device.Facts().HasHaptics)
        return;
    device.PlayHaptic(type);
    m_IsCooledDown = false;
    // Dropped requests do not prolong the wait: of requests at 0, 0.1 and 0.25 seconds the first
    // and the third play.
    StartRoutine(ClearCoolDownFlag(k_CoolDownSeconds));
}

Routine HapticManager::ClearCoolDownFlag(float seconds) {
    co_await Seconds(seconds);
    m_IsCooledDown = true;
}

} // namespace Tovak
