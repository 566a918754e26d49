#pragma once

#include "game/Game.h"
#include "game/services/ads/AdInfoSnapshot.h"

namespace Tovak {

class AdsManager;

// Keeps one unit of the ad service loaded, and reports what its ads earn. A load that fails is tried again after 2, 4,
// 8 and so on up to 64 seconds.
class AdUnit : public Component {
protected:
    explicit AdUnit(Platform::AdKind kind) : m_Kind(kind) {}

    static Platform::AdService& Service();

    // Listens to the service and asks for the first ad. The unit is never ready before this.
    void StartLoading();
    bool HasStarted() const { return m_HasStarted; }
    bool IsAdReady() const { return m_HasStarted && Service().IsReady(m_Kind, m_UnitId); }
    void LoadAd() { Service().Load(m_Kind, m_UnitId); }
    void ShowAd() { Service().Show(m_Kind, m_UnitId); }

    // What became of an ad. The next is already loading when one is hidden or could not be shown.
    virtual void OnAdLoaded() {}
    virtual void OnAdDisplayed() = 0;
    virtual void OnAdDisplayFailed() {}
    virtual void OnAdReceivedReward() {}
    virtual void OnAdHidden() = 0;

    // A paid impression is put down to the placement of that moment, and published at the end of the frame.
    virtual const std::string& CurrentPlacement() const = 0;
    virtual void PublishShown(const std::string& placement) const = 0;

    Ref<AdsManager> m_AdsManager;
    std::string m_UnitId;

private:
    struct Impression {
        AdInfoSnapshot Snapshot;
        std::string Placement;
    };

    void LateUpdate() final;
    void RetryLater();

    Platform::AdKind m_Kind;
    std::vector<Impression> m_MainThreadQueue;
    int m_RetryAttempt = 0;
    bool m_HasStarted = false;
};

} // namespace Tovak
