/*
 * Declares the provider that Stats uses, together with the payload it saves between checks. The
 * public overrides take reports from Stats, while the private handlers run from the repeating
 * check and share m_Payload as their only state.
 */
#pragma once

#include "engine/data/DateTime.h"
#include "game/services/online/IStatsProvider.h"

namespace Tovak {

// The game's provider: it reports to the gameplay analytics, copies some facts to the cloud's event log, and sends the
// play-time milestones. Progression, design and business events are dropped until the gameplay analytics has started.
class GAFirebaseStats : public IStatsProvider {
public:
    // The saved progress of the milestones. The two schedules are separate because each service
    // becomes ready at its own time and stops at its own last milestone.
    struct Payload {
        // The last milestone reported, in minutes of play, not the time of sending; -1 means none
        // yet.
        int LastRetentionMinuteSent = -1;
        int LastFirebaseRetentionMinuteSent = -1;
        DateTime ActualInstallTime;
        bool IsD1RetentionLogged = false;

        void Describe(Fields& fields);
    };

    void Init() override;
    void SetUserId(std::string_view userId) override;
    void SetABTestCustomDimension(int treatmentValue) override;
    void StartRetentionLogging() override;
    void PublishMainProgression(std::string_view dim1, std::string_view dim2, std::string_view dim3) override;
    void PublishProgression(std::string_view dim1, Dimension dim2, Dimension dim3, Dimension dim4, Dimension dim5,
                            bool sendFirebase) override;
    void PublishResourceSource(int amount, std::string_view itemType, std::string_view itemId) override;
    void PublishResourceSink(int amount, std::string_view itemType, std::string_view itemId) override;
    void PublishChestPurchase(std::string_view chestType, int value) override;
    void PublishGachaUpgrade(std::string_view cardName, int newLevel, float value) override;
    void PublishIAPPurchase(std::string_view currency, int priceCents, std::string_view itemId) override;
    void PublishRVShown(std::string_view placementId) override;
    void PublishInterstitialShown() override;
    void LogBQEvent(std::string_view eventName, const Platform::EventParameters& parameters) override;

private:
    // Static and without arguments, so that WaitForGAInit can hand it to Until as the condition to
    // wait for.
    static bool GaIsInitialized();
    static void GaDesign(std::string_view key, float value);
    // Shared by the source and sink calls; the flag gives the direction of the flow, and the
    // amount is passed on unchanged.
    static void PublishResource(bool source, int amount, std::string_view itemType, std::string_view itemId);

    Routine WaitForGAInit();
    void CheckAndPublishRetention();
    void HandleGARetentionEvent(int totalPlaytimeMinutes);
    void HandleFirebaseRetentionEvent(int totalPlaytimeMinutes);
    static void HandleTenjinMilestoneEvent(int totalPlaytimeMinutes);

    // Filled by Init; until then it holds the defaults above, with both schedules at their start.
    Payload m_Payload;
};

} // namespace Tovak
