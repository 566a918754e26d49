#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"

namespace Platform {
struct AdInfo;
struct StoreProduct;
} // namespace Platform

namespace Tovak {

class TenjinManager;

// Decides which valuable moments of an install the marketing services hear of: the ad network's app events, the
// attribution service and the cloud's event log. A service that is not ready misses the report; nothing is queued.
class MMPManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "MMP_DBKey_V2";

    void Describe(Fields& fields) override;
    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Starts the app events and attribution. For the ad provider to call, once the ad service is ready.
    void ManualInit();

    // Reported every time.
    void LogPurchase(const Platform::StoreProduct& product, bool isRestore = false);
    void LogAdImpression(const Platform::AdInfo& adInfo, std::string_view placementId);

    // Reported once for an install, except that the cloud hears of every finished tutorial.
    void LogTutorialComplete(int tutorialNumber);
    void LogD1Retention_Firebase();
    void LogTenjin60MinPlaytime();
    void LogEra2Reached();

    void ConfigureFacebookPrivacy();
    void ActivateFacebook();

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    struct Payload {
        bool IsD1RetentionEventSent_FB = false;
        bool IsD1RetentionEventSent_Singular = false;
        bool IsD1RetentionEventSent_Firebase = false;
        bool IsTutorialCompleteEventSent_FB = false;

        void Describe(Fields& fields);
    };

    void InitFacebook();
    void OnFacebookReady();
    void LogAdMilestone(int adCount);
    bool ClaimOnce(bool& isSent);

    Ref<TenjinManager> m_TenjinManager;
    Payload m_Payload;
};

} // namespace Tovak
