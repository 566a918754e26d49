#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/services/online/Completion.h"
#include "game/services/online/UserData.h"
#include "platform/services/Accounts.h"
#include "platform/services/Analytics.h"

namespace Tovak {

class ILRDValidator;

// The game's connection to its cloud backend. At start it checks the backend, signs the player in, reads their
// document and raises CloudDB::UserReady; the game runs on whether or not any of that succeeds.
//
//     TovakSDK::CloudDB->LogFirebaseEvent("enter_game");
//     TovakSDK::CloudDB->LogFirebaseEvent("chest_opened", {{"kind", "wooden"}, {"free", true}});
class CloudDBManager : public Component, public ITovakManager {
public:
    static constexpr std::string_view COLLECTION = "users";
    static constexpr std::string_view PAYLOAD_KEY = "CloudDB_Payload";
    static constexpr std::string_view k_PlaceholderUserId = "<unset; please check internet>";

    using Parameters = Platform::EventParameters;

    void Describe(Fields& fields) override;
    void Init() override;
    void PostInit() override;

    bool IsFirebaseReady() const { return m_IsFirebaseReady; }
    Signal<> OnFirebaseReady;

    // The id is a placeholder, fit to be shown, until someone is signed in. The document is null until it was read.
    const std::string& UserId() const { return m_UserId; }
    bool IsUserIdReady() const { return m_IsUserIdReady; }
    const Tovak::UserData* UserData() const { return m_UserData ? &*m_UserData : nullptr; }

    // The games account. A player who dismissed its sign-in is asked again only by a retry, which ends in UserReady.
    bool IsLinkedToPlatform() const;
    void RetryPlayGamesLink();
    void MarkPlayGamesDismissed();

    // Marks the pending grants of a currency as applied, here only, once they have been paid; the next save writes
    // that to the document.
    void MarkGrantsApplied(Bindings::Currency currency);
    // Saves the pending grants of a currency as applied, first, and then hands `done` the amount that the save turned
    // from pending to applied in the stored document: what is to be paid, and no more. After a failure they stay
    // pending, here and in the document.
    void ClaimGrantsAsync(Bindings::Currency currency, Callback<const Platform::Result<double>&> done);
    // Writes the grants marked applied since the last save into the document as it is by then, changing their
    // statuses and nothing else. After a failure they wait for the next save. The first form leaves a failure to
    // `done`; the second logs it.
    void SaveUserDataAsync(Callback<const Platform::Result<>&> done);
    void SaveUserData();

    // `done` hears whether the ticket was stored. Without a signed-in player it is not.
    void UploadSupportTicketAsync(std::string_view ticketId, std::string_view deviceInfo, std::string_view gameDataJson,
                                  Callback<bool> done = {});

    void TrackILRD(const Platform::AdInfo& adInfo, std::string_view placementId);

    // Tells the crash reporter of a failure that the game survives, with keys that help to find its cause.
    using CrashKeys = std::vector<std::pair<std::string_view, std::string>>;
    static void ReportNonFatal(const std::exception& failure, const CrashKeys& keys);

    // Analytics, all dropped while the backend is not ready. Events also carry the era and the age of the install.
    // Among extra parameters a flag is sent as 1 or 0 and a null is left out.
    void LogFirebaseEvent(std::string_view eventName);
    void LogFirebaseEvent(std::string_view eventName, const Parameters& extraParams);
    void LogFirebaseEventOnce(std::string_view eventName, const Parameters& extraParams = {});
    void LogFirebaseRetentionEvent(int minute);
    void LogFirebaseResourceEvent(bool isSource, int amount, std::optional<std::string_view> itemType,
                                  std::optional<std::string_view> itemId, int gemBalance);
    void LogFirebaseProgressionEvent(std::string_view dim1, std::string_view dim2, std::string_view dim3,
                                     std::string_view dim4, std::string_view dim5, int value);
    void LogFirebaseZoneUpgrade(int zoneNumber, int value, int milestoneLevel);
    void LogFirebaseSecondaryUpgrade(int index);
    void LogFirebaseMissionProgression(int missionId);
    void LogFirebaseTutorialStart(std::string_view tutorialName);
    void LogFirebaseTutorialComplete(std::string_view tutorialName);
    void LogFirebaseFeatureUnlockEvent(std::string_view featureName);
    void SetFirebaseUserProperty(std::string_view propertyName, std::string_view value);

    // An event with these parameters and no others.
    void LogExactEvent(std::string_view eventName, Parameters parameters);

private:
    struct Payload {
        bool UserDismissedPlayGames = false;
        OrderedSet<std::string> FiredOnceEvents;

        void Describe(Fields& fields);
    };

    bool HasUserId() const { return !m_UserId.empty() && m_UserId != k_PlaceholderUserId; }
    std::vector<std::string> UserDocument() const { return {std::string(COLLECTION), m_UserId}; }
    void SavePayload() const;

    Routine FetchUserDataWrapper();
    Routine SignInAndFetch();
    Routine Relink();
    Routine SignInUserAsync(Completion<Platform::CloudUser> user);
    Routine FetchUserDataAsync();
    void BroadcastUserReady();
    Routine SavePaidGrants(Callback<const Platform::Result<>&> done);
    Routine ClaimGrants(Bindings::Currency currency, Callback<const Platform::Result<double>&> done);
    Routine UploadTicket(std::string ticketId, Value ticket, Callback<bool> done);
    void LogNamedStep(std::string_view eventName, std::string_view parameter, std::string_view name);

    Ref<ILRDValidator> m_ILRDValidator;
    std::string m_UserId{k_PlaceholderUserId};
    std::optional<Tovak::UserData> m_UserData;
    std::vector<Grant> m_UnsavedGrants;
    Payload m_Payload;
    bool m_IsFirebaseReady = false;
    bool m_IsUserIdReady = false;
};

} // namespace Tovak
