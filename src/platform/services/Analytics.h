#pragma once

#include "platform/Value.h"
#include "platform/services/AdService.h"

namespace Platform {

// Named texts, integers and reals, in the order they are sent.
using EventParameters = std::vector<Value::Entry>;

// The cloud backend's event log. It is usable once the backend is.
class CloudAnalytics {
public:
    virtual ~CloudAnalytics() = default;

    virtual void LogEvent(std::string_view name, EventParameters parameters) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

enum class ResourceFlow { Source, Sink };

// The service that charts progress, economy and takings.
class GameplayAnalytics {
public:
    virtual ~GameplayAnalytics() = default;

    // The service becomes initialised some frames after it was asked to, or never.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomDimension(std::string_view value) = 0;

    // Subscribes the service to the paid impressions of the ad service.
    virtual void TrackAdImpressions() = 0;

    virtual void LogProgressionComplete(std::string_view first, std::string_view second, std::string_view third,
                                        std::optional<int> score) = 0;
    virtual void LogDesign(std::string_view id, float value) = 0;
    virtual void LogResource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                             std::string_view itemId) = 0;
    virtual void LogBusiness(std::string_view currency, int hundredths, std::string_view itemType,
                             std::string_view itemId, std::string_view cartType) = 0;
    virtual void LogAdShown(AdKind kind, std::string_view adServiceName, std::string_view placement) = 0;
};

} // namespace Platform
