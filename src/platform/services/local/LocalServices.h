#pragma once

#include "platform/services/OnlineServices.h"
#include "platform/services/local/Journal.h"
#include "platform/services/local/LocalAccounts.h"
#include "platform/services/local/LocalAds.h"
#include "platform/services/local/LocalCloud.h"
#include "platform/services/local/LocalReporting.h"
#include "platform/services/local/LocalStore.h"

namespace Platform {

// The stand-ins of all online services. Only their views, tests and the playtest tool know them as such; the game
// sees OnlineServices.
class LocalServices {
    // First, because everything below is made from it.
    StandInContext m_Context;

public:
    LocalServices(const Clock& clock, Device& device, Dispatcher& dispatcher, const std::filesystem::path& dataFolder);

    OnlineServices Interfaces();

    // By name, as in ("store", "cancel"). Throws std::invalid_argument, listing the names, for an unknown one.
    void SetNextOutcome(std::string_view service, std::string_view outcome);

    Platform::Journal Journal;
    LocalAds Ads{m_Context};
    LocalStore Store{m_Context};
    LocalReview Review{m_Context};
    LocalSignIn SignIn{m_Context};
    LocalAccounts Accounts{m_Context, SignIn};
    LocalCloud Cloud{m_Context};
    LocalDocuments Documents{m_Context, Accounts};
    LocalCloudAnalytics Analytics{m_Context};
    LocalGameplayAnalytics Gameplay{m_Context};
    LocalAttribution Attribution{m_Context};
    LocalAppEvents AppEvents{m_Context};
    LocalCrashReporter Crashes{m_Context};
};

} // namespace Platform
