#pragma once

#include "game/Game.h"

namespace Platform {
struct AdInfo;
struct StoreProduct;
} // namespace Platform

namespace Tovak {

// Whether this run began on the install's second day: from 24 to 48 hours after it.
bool IsDayOneReturn();

// The attribution service, as MMPManager uses it. Without a key it never starts, and every report does nothing.
class TenjinManager : public Component {
public:
    static constexpr std::string_view DB_KEY = "Tenjin_DBKey_V1";

    void Describe(Fields& fields) override;

    // The first reads the record, and the second starts the service.
    void Initialize();
    void ManualInit();

    // Sets the id every time, and reports that it did once for an install.
    void SetUserIdAndLog(std::string_view userId);

    // Reported once for an install.
    void LogD1Retention_Tenjin();
    void Log60MinPlaytime_Tenjin();
    void LogEra2Reached();

    // Reported every time. An empty value sends the name alone.
    void LogTutorialComplete(int tutorialNumber);
    void LogPurchase(const Platform::StoreProduct& product);
    void LogAppLovinImpression(const Platform::AdInfo& adInfo);
    void LogCustomEvent(std::string_view eventName, std::string_view eventValue);

    // Conversion values stay on the device, so these pass nothing on.
    void UpdateConversionValue(int /*fineValue*/) {}
    void UpdatePostbackConversionValue(int /*fineValue*/, std::string_view /*coarseValue*/) {}

    // The treatment of the first-ride experiment, or -1.
    static int GetMainABTreatmentInt();

    const std::string& GetPlatformApiKey() const { return m_TenjinApiKey_Android; }
    static bool IsDefaultApiKey(std::string_view key);

protected:
    void OnApplicationPause(bool isPaused) override;

private:
    static constexpr std::string_view k_UnsetIosKey = "YOUR_TENJIN_IOS_API_KEY";
    static constexpr std::string_view k_UnsetAndroidKey = "YOUR_TENJIN_ANDROID_API_KEY";

    struct Payload {
        bool IsD1RetentionEventSent_Tenjin = false;
        bool Is60MinPlaytimeEventSent = false;
        bool IsEra2ReachedEventSent = false;
        bool IsUserIdSetEventSent = false;

        void Describe(Fields& fields);
    };

    void InitializeTenjin();
    void LogUserIdSet(std::string_view cloudEventName);
    bool SendOnce(bool& isSent, std::string_view eventName, std::string_view eventValue = {});

    std::string m_TenjinApiKey_iOS{k_UnsetIosKey};
    std::string m_TenjinApiKey_Android{k_UnsetAndroidKey};
    bool m_EnableDebugMode = false;
    bool m_IsInitialized = false;
    Payload m_Payload;
};

} // namespace Tovak
