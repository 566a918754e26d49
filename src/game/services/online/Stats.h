#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/services/online/IStatsProvider.h"

namespace Tovak {

class GAFirebaseStats;

// The one door through which the game reports to analytics.
//
//     TovakSDK::Stats->PublishResourceSink(cost, "Chest_Unlock", chestName);
//     TovakSDK::Stats->LogBQEvent("gacha_card_levelup", {{"card", name}, {"level", level}});
class Stats : public Component, public ITovakManager {
public:
    static constexpr std::string_view PayloadKey = "Stats";
    static constexpr std::string_view STR_ADS_SDK = "max";

    void Describe(Fields& fields) override;
    void Init() override;

    // Who is playing, and under which treatment of the main experiment.
    void SetUserId(std::string_view userId);
    void SetABTestCustomDimension(int treatmentValue);

    // Starts a check of the play-time milestones, once a second. The provider also starts one by itself.
    void StartRetentionLogging();

    // A step that the player completed, valued with the minutes played.
    void PublishMainProgression(std::string_view dim1, std::string_view dim2, std::string_view dim3);
    void PublishProgression(std::string_view dim1, Dimension dim2 = {}, Dimension dim3 = {}, Dimension dim4 = {},
                            Dimension dim5 = {}, bool sendFirebase = false);

    // Gems gained and gems spent.
    void PublishResourceSource(int amount, std::string_view itemType, std::string_view itemId);
    void PublishResourceSink(int amount, std::string_view itemType, std::string_view itemId);

    void PublishChestPurchase(std::string_view chestType, int value);
    void PublishGachaUpgrade(std::string_view cardName, int newLevel, float value);

    // The price is in hundredths of the store's currency.
    void PublishIAPPurchase(std::string_view currency, int priceCents, std::string_view itemId);

    void PublishRVShown(std::string_view placementId);
    void PublishInterstitialShown();

    // An event of the caller's own, for the cloud's event log.
    void LogBQEvent(std::string_view eventName, const Platform::EventParameters& parameters);

private:
    Ref<GAFirebaseStats> m_gaFirebaseStats;
    Ref<IStatsProvider> m_provider;
};

} // namespace Tovak
