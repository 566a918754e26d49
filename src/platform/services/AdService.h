#pragma once

#include "platform/services/Reply.h"

namespace Platform {

enum class AdKind { Rewarded, Interstitial };

// One ad. The revenue is in US dollars.
struct AdInfo {
    double Revenue = 0;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string Placement;
    std::string CreativeIdentifier;
    std::string RevenuePrecision;
    std::string NetworkPlacement;
};

// A shown ad is displayed, pays its revenue, rewards the player if it was a rewarded one watched to its end, and is
// hidden. Any of these may be left empty.
struct AdCallbacks {
    using Event = std::function<void(const AdInfo&)>;
    using Failure = std::function<void(const std::string& error)>;

    Event Loaded;
    Failure LoadFailed;
    Event Displayed;
    Failure DisplayFailed;
    Event Clicked;
    Event Hidden;
    Event ReceivedReward;
    Event RevenuePaid;
};

// Full-screen video ads.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& key, const std::string& userId, Reply<> ready) = 0;

    // Empty until the service is ready.
    virtual std::string CountryCode() const = 0;

    // Replaces the callbacks for all ads of that kind.
    virtual void SetCallbacks(AdKind kind, AdCallbacks callbacks) = 0;

    // A unit holds one ad at a time: showing uses it up, and the next must be loaded.
    virtual void Load(AdKind kind, const std::string& unitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unitId) const = 0;
    virtual void Show(AdKind kind, const std::string& unitId) = 0;
};

} // namespace Platform
