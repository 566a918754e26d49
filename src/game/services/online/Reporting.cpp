/*
 * Gives the reporting code its access to the online services and builds the common event
 * parameters from live game state. Nothing is cached, so every call needs a current World or the
 * SDK managers it reads.
 */
#include "game/services/online/Reporting.h"

#include "engine/core/World.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "platform/Device.h"
#include "platform/Host.h"

namespace Tovak::Reporting {

const Platform::OnlineServices& Services() {
    return World::Current().Host().Services();
}

std::string_view PlatformName() {
    const Platform::DeviceKind kind = World::Current().Host().GetDevice().Facts().Kind;
    if (kind == Platform::DeviceKind::Desktop)
        return "Desktop";
    // Any kind other than Desktop and Android is reported as "iOS".
    return kind == Platform::DeviceKind::Android ? "Android" : "iOS";
}

int PlayMinutes() {
    return ToInt(TovakSDK::DB->GetTotalPlayTimeSeconds() / 60);
}

Value::Entry CurrentLevel() {
    return {"current_level", TovakSDK::GameLevel->CurrentLevelNumber()};
}

Value::Entry LifetimeDays() {
    return {"lifetime_days", TovakSDK::DB->DaysSinceInstall()};
}

Value::Entry PlaytimeMinutes() {
    // Uses PlayMinutes, so this parameter agrees with the minutes that drive the milestones.
    return {"playtime_minutes", PlayMinutes()};
}

Value::Entry PlaytimeSeconds() {
    return {"playtime_seconds", TovakSDK::DB->GetTotalPlayTimeSeconds()};
}

} // namespace Tovak::Reporting
