/*
 * Connects the game to its cloud backend: signs the player in, keeps a copy of their document,
 * settles the grants in it and sends analytics and crash reports. Init starts a chain of routines
 * that checks the backend, signs in, fetches the document and raises UserReady; a failed step ends
 * the chain early. RetryPlayGamesLink runs the later part again. Grants are settled in one of two
 * orders: MarkGrantsApplied and a later save for those already paid, or ClaimGrantsAsync, which
 * saves first and then tells the amount to pay. Analytics events meet in LogExactEvent, which
 * drops them until the backend is ready.
 */
#include "game/services/online/CloudDBManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/attribution/ILRDValidator.h"
#include "game/services/attribution/MMPManager.h"
#include "game/services/online/PlatformLoginManager.h"
#include "game/services/online/Reporting.h"
#include "game/services/online/Stats.h"
#include "platform/services/CloudBackend.h"
#include "platform/services/CrashReporter.h"

#include <atomic>

namespace Tovak {

REGISTER_CLASS(CloudDBManager);

using namespace Reporting;
using Platform::CloudUser;

namespace {

constexpr std::string_view ZONE_UPGRADE_STRING = "zone_upgrade";
constexpr std::string_view SECONDARY_UPGRADE_STRING = "secondary_upgrade";
constexpr std::string_view MISSION_PROGRESSION = "mission_progression";

// The event log knows only texts, integers and reals.
Value AsParameter(const Value& value) {
    // Flags are turned into numbers first, so true arrives as 1 and false as 0. Texts and numbers
    // pass unchanged, and whatever is left is read as an integer. LogFirebaseEvent drops nulls
    // before it calls this.
    if (value.IsBool())
        return value.AsBool() ? 1 : 0;
    return value.IsText() || value.IsNumber() ? value : Value(value.AsInteger());
}

// The document is written by hand, so its faults are told together with the document that holds them.
UserData ReadUserDocument(const Value& document, const std::vector<std::string>& path) {
    // Reading reports its faults only as logged errors, so they are counted by listening to the
    // log. The counter is atomic because log messages may come from more than one thread.
    std::atomic<int> faults = 0;
    // Optional only so that it can be filled inside the block and outlive it. The block ends the
    // listening as soon as the reading is done.
    std::optional<UserData> data;
    {
        const Log::Listener counter(
            [&faults](Log::Level level, std::string_view) { faults += level == Log::Level::Error ? 1 : 0; });
        data = UserData::FromDictionary(document, fmt::to_string(fmt::join(path, "/")));
        // An override is read only when the store asks about it, later. Asked now, a fault in it is told with the
        // document that holds it.
        data->IsProfitBoostOverrideActive();
        data->IsSpeedBoostOverrideActive();
        data->IsNoAdsOverrideActive();
    }
    if (faults > 0)
        Log::Warning("[CloudDBManager] The cloud document {} has faults; those fields keep their defaults",
                     fmt::join(path, "/"));
    return std::move(*data);
}

} // namespace

void CloudDBManager::Payload::Describe(Fields& fields) {
    fields("UserDismissedPlayGames", UserDismissedPlayGames);
    fields("FiredOnceEvents", FiredOnceEvents);
}

void CloudDBManager::Describe(Fields& fields) {
    fields("m_ILRDValidator", m_ILRDValidator);
}

void CloudDBManager::Init() {
    // Has to come before the routine, which reads the record: the dismissed sign-in decides how
    // the player is asked, and the fired events decide what is sent again.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(PAYLOAD_KEY);
    StartRoutine(FetchUserDataWrapper());
}

void CloudDBManager::PostInit() {
    // The backend may have become ready before this or may do so later. A signal already raised
    // would not reach a new listener, so the first case calls the action directly and the second
    // connects it.
    const Action tellOthers{this, [this] {
                                TovakSDK::MMP->LogD1Retention_Firebase();
                                TovakSDK::Stats->SetUserId(m_UserId);
                            }};
    if (m_IsFirebaseReady)
        tellOthers();
    else
        OnFirebaseReady.Connect(tellOthers);
}

void CloudDBManager::SavePayload() const {
    TovakSDK::DB->SetPayload(PAYLOAD_KEY, m_Payload);
}

// Signing in

Routine CloudDBManager::FetchUserDataWrapper() {
    const Answer<> dependencies;
    Services().Cloud.CheckDependencies(dependencies);
    co_await dependencies.Arrival();
    // Without the backend the routine ends here: m_IsFirebaseReady stays false, analytics are
    // dropped, and neither the sign-in nor UserReady follows from the start-up.
    if (!dependencies.Get()) {
        Log::Error("Could not resolve all Firebase dependencies: {}", dependencies.Get().Error);
        co_return;
    }
    // Set before the event below, which LogExactEvent would otherwise drop, and before the signal,
    // so that its listeners can already log.
    m_IsFirebaseReady = true;
    LogFirebaseEvent("enter_firebase_ready");
    OnFirebaseReady();
    co_await SignInAndFetch();
}

Routine CloudDBManager::SignInAndFetch() {
    Attempt("Error fetching user data: ", [] { Services().Crashes.SetUncaughtErrorsFatal(false); });
    // Passed on by value and read here afterwards: the copies share one answer. It never arrives
    // when the login ends without a user, which is why HasArrived is tested rather than the value.
    const Completion<CloudUser> user;
    co_await SignInUserAsync(user);
    if (!user.HasArrived()) {
        Log::Error("FirebaseAuth returned null user.");
        LogFirebaseEvent("auth_fail_null_user");
        co_return;
    }
    // The fetch builds the document's path from this id, so it must be set first. An id "abc"
    // gives users/abc.
    m_UserId = user.Get().Id;
    co_await FetchUserDataAsync();
    // A failed fetch leaves the document null, and then UserReady is not raised, although m_UserId
    // already holds the real id.
    if (m_UserData)
        BroadcastUserReady();
}

void CloudDBManager::RetryPlayGamesLink() {
    // Cleared before the routine starts, because SignInUserAsync hands this flag to the login,
    // which would otherwise still treat the player as having declined.
    m_Payload.UserDismissedPlayGames = false;
    SavePayload();
    StartRoutine(Relink());
}

Routine CloudDBManager::Relink() {
    const Completion<CloudUser> user;
    co_await SignInUserAsync(user);
    // Linking keeps the id, so there is something to fetch only when the start-up got no user or no document.
    if (user.HasArrived() && (user.Get().Id != m_UserId || !m_UserData)) {
        // With id A and its document in hand, a retry that returns A skips this block. One that
        // returns B drops what was read for A. The reset must precede the fetch, which fills only
        // an empty m_UserData.
        m_UserId = user.Get().Id;
        m_UserData.reset();
        // These grants belong to the former document, and a later save would look for them in the
        // new one.
        m_UnsavedGrants.clear();
        co_await FetchUserDataAsync();
    }
    // Raised whatever came of the retry, so that those who wait for its end are released.
    BroadcastUserReady();
}

Routine CloudDBManager::SignInUserAsync(Completion<CloudUser> user) {
    PlatformLoginManager login;
    // Connected before the login begins, so that a dismissal during it is saved and the next start
    // does not ask again. The login object lives in this routine until it has ended.
    login.OnUserDismissedPlatformAuth.Connect(this, &CloudDBManager::MarkPlayGamesDismissed);
    co_await login.AuthenticateAsync(m_Payload.UserDismissedPlayGames);
    if (const std::optional<Platform::CloudUser>& signedIn = login.FirebaseUser(); signedIn)
        user(*signedIn);
}

Routine CloudDBManager::FetchUserDataAsync() {
    // ValueOf throws when the answer is a failure, so failed requests and unreadable documents end
    // in the same handler. m_UserData then stays as it was, and callers tell success by looking at
    // it.
    try {
        const Answer<Value> document;
        Services().Documents.Get(UserDocument(), document);
        co_await document.Arrival();
        // A retry may have overtaken a slow start-up, and a second copy would bring collected grants back.
        if (!m_UserData)
            m_UserData = ReadUserDocument(ValueOf(document), UserDocument());
    } catch (const std::exception& error) {
        Log::Error("Error fetching user data: {}", error.what());
        LogFirebaseEvent("auth_fail_exception");
    }
}

void CloudDBManager::BroadcastUserReady() {
    // Set before the event is triggered, so that listeners who ask IsUserIdReady get true.
    // UserReady can be raised more than once in a run, at the start-up and after each retry, so
    // listeners must bear a repetition; only the analytics event is limited to one.
    m_IsUserIdReady = true;
    Services().Analytics.SetUserId(m_UserId);
    LogFirebaseEventOnce("user_ready_broadcast");
    TovakSDK::Events->TriggerEvent(TovakEvent::CloudDB::UserReady);
}

bool CloudDBManager::IsLinkedToPlatform() const {
    // Asks the account service rather than m_UserId, since an anonymous user has an id too but is
    // not linked.
    const std::optional<CloudUser> user = Services().Accounts.CurrentUser();
    return user && !user->IsAnonymous;
}

void CloudDBManager::MarkPlayGamesDismissed() {
    m_Payload.UserDismissedPlayGames = true;
    SavePayload();
}

// Documents

void CloudDBManager::MarkGrantsApplied(Bindings::Currency currency) {
    // Grants come from the document, so without one there is nothing to mark. Each grant marked
    // here is also queued as a copy for SavePaidGrants; once applied it is no longer pending, and
    // a second call does not queue it again.
    if (!m_UserData)
        return;
    for (Grant& grant : m_UserData->Grants) {
        if (grant.IsPendingIn(currency)) {
            grant.Status = Grant::k_Applied;
            m_UnsavedGrants.push_back(grant);
        }
    }
}

void CloudDBManager::ClaimGrantsAsync(Bindings::Currency currency, Callback<const Platform::Result<double>&> done) {
    // The document is required as well as the id, because the pending grants are taken from the
    // copy in memory. A refusal calls done before this method returns; otherwise the routine calls
    // it when the save has ended.
    if (HasUserId() && m_UserData) {
        StartRoutine(ClaimGrants(currency, std::move(done)));
    } else {
        Log::Error("CloudDBManager: UserId is not set.");
        done({.Error = "nobody is signed in"});
    }
}

Routine CloudDBManager::ClaimGrants(Bindings::Currency currency, Callback<const Platform::Result<double>&> done) {
    // Copies, not pointers: while the routine waits, a retry may drop or replace m_UserData. For
    // the same reason m_UserData is tested again after the save.
    std::vector<Grant> claimed;
    if (m_UserData)
        std::ranges::copy_if(m_UserData->Grants, std::back_inserter(claimed),
                             [currency](const Grant& grant) { return grant.IsPendingIn(currency); });
    Platform::Result<double> result;
    try {
        const Answer<Value> stored;
        Services().Documents.Get(UserDocument(), stored);
        co_await stored.Arrival();
        double marked = 0;
        // The stored document decides the amount, not the copy in memory. If grants of 5 and 10
        // are claimed but the document already has the 5 as applied, marked becomes 10. When
        // MarkApplied returns false nothing is written, and the claim still ends as a success with
        // what was marked.
        if (Value document = ValueOf(stored); Tovak::UserData::MarkApplied(document, claimed, marked)) {
            const Answer<> written;
            Services().Documents.Set(UserDocument(), std::move(document), written);
            co_await written.Arrival();
            // Called only for its exception: a failed write jumps to the handler, past the lines
            // that mark the grants in memory, so they stay pending.
            ValueOf(written);
        }
        // Only now are they paid for, so that a failed save cannot leave them both paid and pending.
        if (m_UserData)
            for (Grant& grant : m_UserData->Grants)
                if (std::ranges::find(claimed, grant) != claimed.end())
                    grant.Status = Grant::k_Applied;
        result.Value = marked;
    } catch (const std::exception& error) {
        result.Error = error.what();
    }
    // Outside the try block, so an exception thrown by the callback is not mistaken for a failed
    // save.
    done(result);
}

void CloudDBManager::SaveUserDataAsync(Callback<const Platform::Result<>&> done) {
    // Unlike a claim this needs no document in memory, because the routine reads the stored one
    // afresh and works from m_UnsavedGrants.
    if (HasUserId()) {
        StartRoutine(SavePaidGrants(std::move(done)));
    } else {
        Log::Error("CloudDBManager: UserId is not set.");
        done({.Error = "nobody is signed in"});
    }
}

void CloudDBManager::SaveUserData() {
    SaveUserDataAsync([](const Platform::Result<>& result) {
        if (!result)
            Log::Error("CloudDBManager: Failed to save user data - {}", result.Error);
    });
}

Routine CloudDBManager::SavePaidGrants(Callback<const Platform::Result<>&> done) {
    // Taken out for the time of the save, so that another save cannot mark a second entry for the same grant.
    const std::vector<Grant> paid = std::exchange(m_UnsavedGrants, {});
    Platform::Result<> result;
    try {
        const Answer<Value> stored;
        Services().Documents.Get(UserDocument(), stored);
        co_await stored.Arrival();
        // The document is read again just before, so that other changes made to it since the
        // start-up are written back rather than overwritten with old values. A false result skips
        // the write.
        if (Value document = ValueOf(stored); Tovak::UserData::MarkApplied(document, paid)) {
            const Answer<> written;
            Services().Documents.Set(UserDocument(), std::move(document), written);
            co_await written.Arrival();
            ValueOf(written);
        }
        // An empty value marks the success. It is also reached when there was nothing to write.
        result.Value.emplace();
    } catch (const std::exception& error) {
        // Added to the list rather than put in its place, because more grants may have been marked
        // during the wait. If A and B were being saved and C was marked meanwhile, a failure
        // leaves C, A, B.
        m_UnsavedGrants.insert(m_UnsavedGrants.end(), paid.begin(), paid.end());
        result.Error = error.what();
    }
    done(result);
}

void CloudDBManager::UploadSupportTicketAsync(std::string_view ticketId, std::string_view deviceInfo,
                                              std::string_view gameDataJson, Callback<bool> done) {
    if (!HasUserId()) {
        Log::Error("[CloudDBManager] Cannot upload support ticket - UserId is not set");
        return done(false);
    }
    // Filled in before the routine starts, so the level and the play time are those of the moment
    // the player asked for help, not of the moment the write ends.
    Value ticket = Value::Map({{"timestamp", Platform::CloudDocuments::ServerTimestamp()},
                               {"ticketId", ticketId},
                               {"deviceInfo", deviceInfo},
                               {"gameData", gameDataJson},
                               {"currentLevel", TovakSDK::GameLevel->CurrentLevelNumber()},
                               {"playtimeMinutes", PlayMinutes()},
                               {"lifetimeDays", TovakSDK::DB->DaysSinceInstall()}});
    // The id is copied into a string because the routine can outlive the text that the caller's
    // view points to.
    StartRoutine(UploadTicket(std::string(ticketId), std::move(ticket), std::move(done)));
}

Routine CloudDBManager::UploadTicket(std::string ticketId, Value ticket, Callback<bool> done) {
    const Answer<> written;
    // The ticket is a document of its own below the user's, at
    // users/<id>/support-tickets/<ticketId>, so the grants are not touched by it.
    Services().Documents.Set({std::string(COLLECTION), m_UserId, "support-tickets", ticketId}, ticket, written);
    co_await written.Arrival();
    // The outcome is read from the answer instead of through ValueOf, so a failed write becomes
    // false for the caller and not an exception.
    const bool isStored = static_cast<bool>(written.Get());
    if (isStored)
        LogFirebaseEvent("support_ticket_created");
    else
        Log::Error("[CloudDBManager] Failed to upload support ticket: {}", written.Get().Error);
    done(isStored);
}

// Reports

void CloudDBManager::TrackILRD(const Platform::AdInfo& adInfo, std::string_view placementId) {
    if (m_ILRDValidator)
        m_ILRDValidator->TrackILRD(adInfo, placementId);
}

void CloudDBManager::ReportNonFatal(const std::exception& failure, const CrashKeys& keys) {
    // The keys go first, so that they are in place when the report is made.
    for (const auto& [key, value] : keys)
        Services().Crashes.SetCustomKey(key, value);
    Services().Crashes.ReportNonFatal(failure.what());
}

// The events of this class pass through here, so this one test drops them while the backend is not
// ready. Dropped events are not kept for later.
void CloudDBManager::LogExactEvent(std::string_view eventName, Parameters parameters) {
    if (m_IsFirebaseReady)
        Services().Analytics.LogEvent(eventName, std::move(parameters));
}

void CloudDBManager::LogFirebaseEvent(std::string_view eventName) {
    // This form also sends the play time in seconds, which the form with extra parameters does
    // not. Passing an empty list therefore gives a different event from passing none.
    LogExactEvent(eventName, {LifetimeDays(), PlaytimeMinutes(), PlaytimeSeconds(), CurrentLevel()});
}

void CloudDBManager::LogFirebaseEvent(std::string_view eventName, const Parameters& extraParams) {
    if (!m_IsFirebaseReady)
        return;
    Attempt(fmt::format("[CloudDBManager] LogFirebaseEvent({}) failed: ", eventName), [&] {
        Parameters parameters{PlaytimeMinutes(), CurrentLevel(), LifetimeDays()};
        // For {"kind", "wooden"}, {"free", true} and a null, the event gets kind as "wooden", free
        // as 1, and nothing for the third.
        for (const auto& [name, value] : extraParams)
            if (!value.IsNull())
                parameters.emplace_back(name, AsParameter(value));
        LogExactEvent(eventName, std::move(parameters));
    });
}

void CloudDBManager::LogFirebaseEventOnce(std::string_view eventName, const Parameters& extraParams) {
    // The readiness is tested first, so an event that would be dropped is not recorded as fired
    // and can still go out later. Add returns false for a name already in the set, which is saved
    // and so holds across runs.
    if (!m_IsFirebaseReady || !m_Payload.FiredOnceEvents.Add(std::string(eventName)))
        return;
    // Saved before the sending: if the game ends in between, the event is lost rather than sent
    // twice.
    SavePayload();
    Parameters parameters{CurrentLevel(), LifetimeDays(), PlaytimeMinutes(), PlaytimeSeconds()};
    parameters.insert(parameters.end(), extraParams.begin(), extraParams.end());
    LogExactEvent(eventName, std::move(parameters));
}

void CloudDBManager::LogFirebaseRetentionEvent(int minute) {
    LogExactEvent("retention_milestone", {{"minute", minute}, CurrentLevel(), LifetimeDays()});
}

void CloudDBManager::LogFirebaseResourceEvent(bool isSource, int amount, std::optional<std::string_view> itemType,
                                              std::optional<std::string_view> itemId, int gemBalance) {
    Attempt("[CloudDBManager] LogFirebaseResourceEvent failed: ", [&] {
        // Only a missing type or id becomes "unknown"; an empty text is sent as it is.
        LogExactEvent(isSource ? "gem_earn" : "gem_spend", {{"amount", amount},
                                                            {"item_type", itemType.value_or("unknown")},
                                                            {"item_id", itemId.value_or("unknown")},
                                                            {"gem_balance", gemBalance},
                                                            PlaytimeMinutes(),
                                                            CurrentLevel(),
                                                            LifetimeDays()});
    });
}

void CloudDBManager::LogFirebaseProgressionEvent(std::string_view dim1, std::string_view dim2, std::string_view dim3,
                                                 std::string_view dim4, std::string_view dim5, int value) {
    Parameters parameters{{"value", value}, CurrentLevel(), LifetimeDays()};
    // Empty texts are left out, but the others keep their own names: with dim2 empty and dim3
    // "boss", the event has dim3 and no dim2. The first text names the event instead, so "zone"
    // gives zone_progression.
    for (const auto& [name, text] : {std::pair{"dim2", dim2}, {"dim3", dim3}, {"dim4", dim4}, {"dim5", dim5}})
        if (!text.empty())
            parameters.emplace_back(name, text);
    LogExactEvent(fmt::format("{}_progression", dim1), std::move(parameters));
}

void CloudDBManager::LogFirebaseZoneUpgrade(int zoneNumber, int value, int milestoneLevel) {
    // The level here is the value passed in for the upgrade; CurrentLevel adds the player's own
    // progress as a separate parameter.
    LogExactEvent(ZONE_UPGRADE_STRING, {{"level", value},
                                        CurrentLevel(),
                                        {"milestone_level", milestoneLevel},
                                        LifetimeDays(),
                                        {"zone_number", zoneNumber},
                                        PlaytimeMinutes()});
}

void CloudDBManager::LogFirebaseSecondaryUpgrade(int index) {
    LogExactEvent(SECONDARY_UPGRADE_STRING, {{"index", index}, CurrentLevel(), LifetimeDays(), PlaytimeMinutes()});
}

void CloudDBManager::LogFirebaseMissionProgression(int missionId) {
    LogExactEvent(MISSION_PROGRESSION, {{"mission_id", missionId}, CurrentLevel(), LifetimeDays(), PlaytimeMinutes()});
}

void CloudDBManager::LogFirebaseTutorialStart(std::string_view tutorialName) {
    LogNamedStep("tutorial_begin", "tutorial_name", tutorialName);
}

void CloudDBManager::LogFirebaseTutorialComplete(std::string_view tutorialName) {
    LogNamedStep("tutorial_complete", "tutorial_name", tutorialName);
}

void CloudDBManager::LogFirebaseFeatureUnlockEvent(std::string_view featureName) {
    LogNamedStep("feature_unlocked", "feature_name", featureName);
}

void CloudDBManager::LogNamedStep(std::string_view eventName, std::string_view parameter, std::string_view name) {
    LogExactEvent(eventName, {{std::string(parameter), name}, PlaytimeMinutes(), CurrentLevel(), LifetimeDays()});
}

void CloudDBManager::SetFirebaseUserProperty(std::string_view propertyName, std::string_view value) {
    // A property set before the backend is ready is dropped, so the caller has to set it again
    // afterwards.
    if (m_IsFirebaseReady)
        Services().Analytics.SetUserProperty(propertyName, value);
}

} // namespace Tovak
