/*
 * Plays the part of an ad network with a timer instead of a video. Load puts a unit into the
 * loaded set, Show takes it out and hands it to Begin, and End closes it, either from the timer or
 * from an early close. At most one ad shows at a time, whatever its kind. The game hears of each
 * step through callbacks that are posted to the dispatcher, not called on the spot.
 */
#include "platform/services/local/LocalAds.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Dispatcher.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr double k_RewardedRevenue = 0.02;
constexpr double k_InterstitialRevenue = 0.01;

const char* FormatOf(AdKind kind) {
    return kind == AdKind::Rewarded ? "REWARDED" : "INTERSTITIAL";
}

AdInfo InfoOf(AdKind kind, const std::string& unitId) {
    return {.Revenue = kind == AdKind::Rewarded ? k_RewardedRevenue : k_InterstitialRevenue,
            .NetworkName = "Local",
            .AdUnitIdentifier = unitId,
            .AdFormat = FormatOf(kind),
            .CreativeIdentifier = "placeholder",
            .RevenuePrecision = "exact",
            .NetworkPlacement = "local"};
}

} // namespace

std::optional<LocalAds::Placeholder> LocalAds::Playing() const {
    if (!m_Showing)
        return std::nullopt;
    // The ad stays up until the posted End runs, which can be a little after its end time: with an
    // end at 10.0 and the clock at 10.2, this gives 0 and not -0.2.
    return Placeholder{m_Showing->Ad.first, std::max(0.0, m_Showing->EndTime - Context().Clock.RealSeconds())};
}

void LocalAds::Click() {
    if (m_Showing)
        Raise(m_Showing->Ad, "clicked", &AdCallbacks::Clicked);
}

void LocalAds::CloseEarly() {
    if (m_Showing)
        End(false);
}

void LocalAds::Initialize(const std::string&, const std::string& userId, Reply<> ready) {
    Serve({"initialize", {{"user", userId}}, k_InitializeSeconds}, std::move(ready), [this] {
        m_IsInitialized = true;
        return std::monostate();
    });
}

std::string LocalAds::CountryCode() const {
    return m_IsInitialized ? Context().Device.Facts().LocaleCountry : "";
}

void LocalAds::Load(AdKind kind, const std::string& unitId) {
    Answer({"load", {{"format", FormatOf(kind)}}, k_LoadSeconds}, [this, unit = Unit(kind, unitId)](Outcome outcome) {
        // The flag is tested when the answer comes, not when the load is asked for, so a load
        // requested during initialization can still succeed.
        if (outcome != Outcome::Ok || !m_IsInitialized)
            return RaiseFailure(unit, "load-failed", &AdCallbacks::LoadFailed, "no ad is available");
        m_Loaded.insert(unit);
        Raise(unit, "loaded", &AdCallbacks::Loaded);
    });
}

void LocalAds::Show(AdKind kind, const std::string& unitId) {
    const Request request{
        .Call = "show", .Arguments = {{"format", FormatOf(kind)}}, .Seconds = 0, .IsCancellable = true};
    Answer(request, [this, unit = Unit(kind, unitId)](Outcome outcome) {
        // The order matters: while another ad plays, the test stops before the erase and the unit
        // stays loaded. Past that point the unit is used up even when the outcome is Fail, and
        // must be loaded again.
        if (m_Showing || m_Loaded.erase(unit) == 0 || outcome == Outcome::Fail)
            return RaiseFailure(unit, "display-failed", &AdCallbacks::DisplayFailed, "the ad cannot be shown");
        Begin(unit);
        // A cancelled show still begins, so the game hears displayed, revenue-paid and hidden, but
        // no reward.
        if (outcome == Outcome::Cancel)
            CloseEarly();
    });
}

void LocalAds::Begin(const Unit& unit) {
    m_Showing = {unit, Context().Clock.RealSeconds() + k_AdSeconds, ++m_ShownCount};
    Raise(unit, "displayed", &AdCallbacks::Displayed);
    Raise(unit, "revenue-paid", &AdCallbacks::RevenuePaid);
    // The timer is not withdrawn when an ad closes early, so it carries its ad's number. If ad 1
    // starts at 0 s and is closed at 1 s, and ad 2 starts at 2 s, the timer at 3 s finds number 2,
    // not 1, and lets ad 2 run on to 5 s.
    Context().Dispatcher.PostAfter(k_AdSeconds, [this, number = m_ShownCount] {
        if (m_Showing && m_Showing->Number == number)
            End(true);
    });
}

void LocalAds::End(bool wasWatched) {
    // Emptied before anything is raised, so a second End finds nothing and cannot reward twice,
    // and a callback is free to show the next ad.
    const std::optional<Showing> shown = std::exchange(m_Showing, std::nullopt);
    if (!shown)
        return;
    const Unit unit = shown->Ad;
    if (wasWatched && unit.first == AdKind::Rewarded)
        Raise(unit, "received-reward", &AdCallbacks::ReceivedReward);
    Raise(unit, "hidden", &AdCallbacks::Hidden);
}

void LocalAds::Raise(const Unit& unit, std::string_view name, AdCallbacks::Event AdCallbacks::* event) {
    Note(name, {{"format", FormatOf(unit.first)}});
    // The capture copies the unit, which the caller may drop before this runs. The callback is
    // looked up only then, so one set in the meantime is the one that is called.
    Context().Dispatcher.Post([=, this] { Call(m_Callbacks[unit.first].*event, InfoOf(unit.first, unit.second)); });
}

void LocalAds::RaiseFailure(const Unit& unit, std::string_view name, AdCallbacks::Failure AdCallbacks::* event,
                            const std::string& error) {
    Note(name, {{"format", FormatOf(unit.first)}, {"error", error}});
    Context().Dispatcher.Post([=, this] { Call(m_Callbacks[unit.first].*event, error); });
}

} // namespace Platform
