/*
 * Defines the interface between Stats and whatever receives its reports, with implementations that
 * discard everything. Stats holds a provider through this interface and forwards each call to it,
 * so a provider can be exchanged without touching the callers. Init comes first, as a provider may
 * load its state there.
 */
#pragma once

#include "game/Game.h"
#include "platform/services/Analytics.h"

namespace Tovak {

// One level of a progression's name. An absent one is skipped, which an empty one is not.
using Dimension = std::optional<std::string_view>;

// Where Stats sends its reports. Stats describes the operations.
class IStatsProvider : public Component {
public:
    // Stats calls this from its own Init, right after choosing the provider.
    virtual void Init() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetABTestCustomDimension(int treatmentValue) = 0;
    virtual void StartRetentionLogging() = 0;
    virtual void PublishMainProgression(std::string_view dim1, std::string_view dim2, std::string_view dim3) = 0;
    // The levels are views that own no text, so a provider that needs them after the call must
    // copy them. No default arguments stand here; Stats declares them for its callers.
    virtual void PublishProgression(std::string_view dim1, Dimension dim2, Dimension dim3, Dimension dim4,
                                    Dimension dim5, bool sendFirebase) = 0;
    virtual void PublishResourceSource(int amount, std::string_view itemType, std::string_view itemId) = 0;
    virtual void PublishResourceSink(int amount, std::string_view itemType, std::string_view itemId) = 0;
    virtual void PublishChestPurchase(std::string_view chestType, int value) = 0;
    virtual void PublishGachaUpgrade(std::string_view cardName, int newLevel, float value) = 0;
    virtual void PublishIAPPurchase(std::string_view currency, int priceCents, std::string_view itemId) = 0;
    virtual void PublishRVShown(std::string_view placementId) = 0;
    virtual void PublishInterstitialShown() = 0;
    // The parameters come by reference and belong to the caller, so they too must be copied if
    // they are to be kept.
    virtual void LogBQEvent(std::string_view eventName, const Platform::EventParameters& parameters) = 0;
};

// Reports to nobody.
class NullStats : public IStatsProvider {
public:
    // The empty bodies let a caller use this provider like any other, without testing for null or
    // for a disabled state. A new operation in the interface needs an empty override here, or this
    // class becomes abstract.
    void Init() override {}
    void SetUserId(std::string_view) override {}
    void SetABTestCustomDimension(int) override {}
    void StartRetentionLogging() override {}
    void PublishMainProgression(std::string_view, std::string_view, std::string_view) override {}
    void PublishProgression(std::string_view, Dimension, Dimension, Dimension, Dimension, bool) override {}
    void PublishResourceSource(int, std::string_view, std::string_view) override {}
    void PublishResourceSink(int, std::string_view, std::string_view) override {}
    void PublishChestPurchase(std::string_view, int) override {}
    void PublishGachaUpgrade(std::string_view, int, float) override {}
    void PublishIAPPurchase(std::string_view, int, std::string_view) override {}
    void PublishRVShown(std::string_view) override {}
    void PublishInterstitialShown() override {}
    void LogBQEvent(std::string_view, const Platform::EventParameters&) override {}
};

// A second provider that reports to nobody.
class ZumikaStats : public NullStats {};

} // namespace Tovak
