#pragma once

#include "platform/services/AdService.h"
#include "platform/services/local/StandIn.h"

#include <map>
#include <set>

namespace Platform {

// Shows a short countdown in place of a video. It draws nothing itself: a view in the game polls Playing.
class LocalAds final : public AdService, public StandIn {
public:
    static constexpr double k_InitializeSeconds = 0.2;
    static constexpr double k_LoadSeconds = 0.5;
    static constexpr double k_AdSeconds = 3;

    struct Placeholder {
        AdKind Kind;
        double SecondsLeft;
    };

    explicit LocalAds(const StandInContext& context) : StandIn(context, "ads") {}

    // What the player should see now. The ad finishes by itself when its countdown ends.
    std::optional<Placeholder> Playing() const;

    // The player's choices; they do nothing while no ad plays. Closing early forfeits the reward.
    void Click();
    void CloseEarly();

    void Initialize(const std::string& key, const std::string& userId, Reply<> ready) override;
    std::string CountryCode() const override;
    void SetCallbacks(AdKind kind, AdCallbacks callbacks) override { m_Callbacks[kind] = std::move(callbacks); }
    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override { return m_Loaded.contains({kind, unitId}); }
    void Show(AdKind kind, const std::string& unitId) override;

private:
    using Unit = std::pair<AdKind, std::string>;

    struct Showing {
        Unit Ad;
        double EndTime;
        int Number;
    };

    void Begin(const Unit& unit);
    void End(bool wasWatched);

    // Each callback runs as a piece of work of its own, so that one that throws does not cost the player the next.
    void Raise(const Unit& unit, std::string_view name, AdCallbacks::Event AdCallbacks::* event);
    void RaiseFailure(const Unit& unit, std::string_view name, AdCallbacks::Failure AdCallbacks::* event,
                      const std::string& error);

    bool m_IsInitialized = false;
    std::map<AdKind, AdCallbacks> m_Callbacks;
    std::set<Unit> m_Loaded;
    std::optional<Showing> m_Showing;
    int m_ShownCount = 0;
};

} // namespace Platform
