/*
 * Takes the cloud manager through its start, from the backend over sign-in and account to the
 * user's document, and checks what is left when one of these steps fails, stays silent or is slow.
 * Script sets how a service will answer, Settle lets the work in progress finish, and
 * ComeBackAfterHours or RestartSdk begins another run with the same accounts and documents. The
 * manager has a placeholder id until a user is known, and it broadcasts the user only after the
 * document was fetched. The later tests cover what is written back: grants, support tickets and
 * events.
 */
#include "game/services/online/CloudDBManager.h"

#include "game/services/store/IAPManager.h"
#include "platform/Files.h"
#include "support/OnlineTest.h"

namespace Tovak {
namespace {

using Testing::ExpectedError;
using testing::IsEmpty;
using testing::SizeIs;

class Cloud : public Testing::OnlineTest {
protected:
    // Looked up at each call, so that a test can go on using it after a restart.
    static CloudDBManager& Manager() { return *TovakSDK::CloudDB; }

    // Every broadcast hands the id to the event log.
    std::size_t Broadcasts() { return Calls("analytics", "user-id").size(); }

    // Writes past the manager, as an edit made on the server would. The id names the file, so the
    // user must be signed in by then.
    void WriteDocument(std::string_view json) {
        Platform::WriteFileAtomically(StandIns().Documents.FileOf({"users", Manager().UserId()}), json);
    }
    // Reads the user's own document, or with a path one below it. The file must exist.
    Value ReadDocument(Platform::DocumentPath below = {}) {
        below.insert(below.begin(), {"users", Manager().UserId()});
        return Platform::ParseJson(Platform::ReadFile(StandIns().Documents.FileOf(below)).value());
    }
    // The first Settle is needed for a real user id to write under; the return then starts a run
    // that loads the document.
    void StartWithDocument(std::string_view json) {
        Settle();
        WriteDocument(json);
        ComeBackAfterHours(0);
    }

    // With the platform's sign-in failed, the manager falls back to an anonymous account, so the
    // failure set for accounts hits that second attempt and no user is left.
    void FailToSignIn() {
        const ExpectedError anonymous("Anonymous auth failed: "), noUser("FirebaseAuth returned null user.");
        Script("sign-in", "fail");
        Script("accounts", "fail");
        Settle();
    }
};

TEST_F(Cloud, SignsInAndKeepsTheUserAcrossRuns) {
    EXPECT_EQ(Manager().UserId(), CloudDBManager::k_PlaceholderUserId);
    Settle();
    const std::string id = Manager().UserId();
    EXPECT_EQ(id, StandIns().Accounts.CurrentUser().value().Id);
    EXPECT_TRUE(Manager().IsLinkedToPlatform());
    ASSERT_TRUE(Manager().UserData());
    // A first run has user data in memory but writes no document for it.
    EXPECT_THAT(Calls("documents", "set"), IsEmpty());

    ComeBackAfterHours(1);
    EXPECT_EQ(Manager().UserId(), id);
    // The id is broadcast once in each of the two runs, while the account is signed in, and the
    // event for it logged, only in the first.
    EXPECT_EQ(Broadcasts(), 2u);
    EXPECT_THAT(Calls("accounts", "sign-in"), SizeIs(1));
    EXPECT_THAT(EventsNamed("user_ready_broadcast"), SizeIs(1));
}

// One way for the start to go wrong and how far it still gets. The test compares End with > and <,
// so the order of the enumerators matters: each stands for a start that got further than the one
// before. A null Error or Event means that the row names none.
struct Mishap {
    const char* Service;
    const char* Outcome;
    enum { Offline, NoUser, NoDocument, Anonymous, Linked } End;
    const char* Error = nullptr;
    const char* Event = nullptr;
};

class CloudStart : public Cloud, public testing::WithParamInterface<Mishap> {};

TEST_P(CloudStart, GetsAsFarAsItCan) {
    const Mishap& mishap = GetParam();
    // Made only for rows that name an error, and kept until the test ends, since the error is
    // logged during the run below.
    std::optional<ExpectedError> expected;
    if (mishap.Error)
        expected.emplace(mishap.Error);
    Script(mishap.Service, mishap.Outcome);
    Run(47);

    EXPECT_EQ(Manager().IsFirebaseReady(), mishap.End > Mishap::Offline);
    EXPECT_EQ(Manager().UserId() != CloudDBManager::k_PlaceholderUserId, mishap.End > Mishap::NoUser);
    EXPECT_EQ(Manager().UserData() != nullptr, mishap.End > Mishap::NoDocument);
    EXPECT_EQ(Broadcasts(), mishap.End > Mishap::NoDocument ? 1u : 0u);
    // Being linked does not follow the order of End: a start without a document has already linked
    // its user, while an anonymous one has its document but no link.
    EXPECT_EQ(Manager().IsLinkedToPlatform(), mishap.End == Mishap::NoDocument || mishap.End == Mishap::Linked);
    if (mishap.Event)
        EXPECT_THAT(EventsNamed(mishap.Event), SizeIs(1));
    if (mishap.End == Mishap::Offline)
        EXPECT_THAT(Calls("analytics", "event"), IsEmpty());
}

// A failed account sign-in still ends in an anonymous user, but a silent one leaves none. If the
// document fails, the user is known and linked, yet UserData stays null and nothing is broadcast.
const Mishap k_Mishaps[] = {
    {"cloud", "fail", Mishap::Offline, "Could not resolve all Firebase dependencies: "},
    {"cloud", "silent", Mishap::Offline},
    {"cloud", "slow", Mishap::Linked},
    {"sign-in", "fail", Mishap::Anonymous},
    {"sign-in", "cancel", Mishap::Anonymous},
    {"sign-in", "silent", Mishap::Anonymous, nullptr, "auth_timeout_playgames"},
    {"sign-in", "slow", Mishap::Linked},
    {"accounts", "fail", Mishap::Anonymous, "Firebase sign-in failed: "},
    {"accounts", "silent", Mishap::NoUser},
    {"accounts", "slow", Mishap::Linked},
    {"documents", "fail", Mishap::NoDocument, "Error fetching user data: ", "auth_fail_exception"},
    {"documents", "silent", Mishap::NoDocument},
    {"documents", "slow", Mishap::Linked},
};

// Outcomes repeat between services, so the index makes each name unique: the failed sign-in is
// 3_fail.
INSTANTIATE_TEST_SUITE_P(Mishaps, CloudStart, testing::ValuesIn(k_Mishaps),
                         [](const auto& info) { return fmt::format("{}_{}", info.index, info.param.Outcome); });

TEST_F(Cloud, AnAccessCodeThatNeverComesLeavesAnAnonymousAccountToLinkLater) {
    // The platform must have signed the player in before the service goes silent, or the sign-in
    // itself would be lost and not the access code. After 9.5 seconds the manager is still
    // waiting; Settle plays past its time-out.
    const auto loseTheCode = [&] {
        ASSERT_TRUE(RunUntil([&] { return StandIns().SignIn.IsAuthenticated(); }, 1));
        Script("sign-in", "silent");
        Run(9.5);
        EXPECT_FALSE(Manager().IsUserIdReady());
        Settle();
        EXPECT_TRUE(Manager().IsUserIdReady());
        EXPECT_FALSE(Manager().IsLinkedToPlatform());
    };
    loseTheCode();
    const std::string id = Manager().UserId();
    // The next start has to be caught halfway, so the SDK is only restarted and not settled. This
    // time an anonymous account exists, and the code is wanted for linking it, which is why the
    // second time-out has an event of its own.
    RestartSdk();
    loseTheCode();
    EXPECT_THAT(EventsNamed("auth_timeout_server_access"), SizeIs(1));
    EXPECT_THAT(EventsNamed("auth_timeout_server_access_link"), SizeIs(1));

    ComeBackAfterHours(0);
    EXPECT_TRUE(Manager().IsLinkedToPlatform());
    EXPECT_EQ(Manager().UserId(), id);
}

TEST_F(Cloud, WhoCancelsIsAskedAgainOnlyByARetry) {
    Script("sign-in", "cancel");
    Settle();
    const std::string id = Manager().UserId();
    ComeBackAfterHours(0);
    // One request in two runs: the refusal is remembered, and the second start does not ask.
    EXPECT_THAT(Calls("sign-in", "authenticate"), SizeIs(1));
    {
        const ExpectedError expected("Account linking failed: ");
        Script("accounts", "fail");
        Manager().RetryPlayGamesLink();
        Settle();
        EXPECT_FALSE(Manager().IsLinkedToPlatform());
    }
    Manager().RetryPlayGamesLink();
    Settle();
    EXPECT_TRUE(Manager().IsLinkedToPlatform());
    EXPECT_EQ(Manager().UserId(), id);
    // The two starts account for two of these, the two retries for the rest.
    EXPECT_EQ(Broadcasts(), 4u);
}

TEST_F(Cloud, ARetryAfterAFailedSignInAdoptsTheUserAndTheDocument) {
    StartWithDocument(R"({"overrides": {"noAds": true}})");
    const std::string id = Manager().UserId();
    RestartSdk();
    FailToSignIn();
    EXPECT_THAT(EventsNamed("auth_fail_null_user"), SizeIs(1));
    EXPECT_FALSE(Manager().UserData());

    // The failed run left no user, so the retry has to do more than link: it takes up the account
    // of the first run and fetches its document, override included.
    Manager().RetryPlayGamesLink();
    Settle();
    EXPECT_EQ(Manager().UserId(), id);
    ASSERT_TRUE(Manager().UserData());
    EXPECT_TRUE(Manager().UserData()->IsNoAdsOverrideActive());
}

// The document is written by hand: whoever reads the log must learn which one to mend, also for an override, which the
// store reads only after the document.
TEST_F(Cloud, AFaultInTheDocumentIsToldWithTheDocument) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"isPurchaser": "maybe"})", "Failed to parse isPurchaser: "},
        {R"({"overrides": {"noAds": "yes"}})", "Failed to parse noAds override"},
        {R"({"overrides": {"profitBoost": [true]}})", "Failed to parse profitBoost override"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        std::vector<std::string> warnings;
        const Platform::Log::Listener listener([&](Platform::Log::Level level, std::string_view line) {
            if (level == Platform::Log::Level::Warning)
                warnings.emplace_back(line);
        });
        const ExpectedError expected(message);
        // Each case replaces the document and starts a new run, so nothing is carried over from
        // the case before.
        StartWithDocument(json);
        ASSERT_TRUE(Manager().UserData());
        EXPECT_FALSE(Manager().UserData()->IsNoAdsOverrideActive());
        EXPECT_FALSE(TovakSDK::IAP->IS_NO_ADS_ACQUIRED);
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("users/" + Manager().UserId())));
    }
}

TEST_F(Cloud, SavingChangesOnlyTheStatusOfGrantsThatWerePaid) {
    StartWithDocument(R"({"grants": [{"currency": 0, "amount": 30, "status": "pending"},
                                     {"currency": 1, "amount": 30, "status": "pending", "by": "Ann"}]})");
    // The stored document now differs from the loaded one: the Jewel grant by Ann has moved from
    // index 1 to 2, and next to it stand one with another amount, one without a name, and an entry
    // that is no grant. Saving must find the grant by its contents, not by its position.
    Value document = Platform::ParseJson(R"({"created": 5, "grants": [
        {"currency": 1, "amount": 99, "status": "pending"}, {"currency": 0, "amount": 30, "status": "pending"},
        {"currency": 1, "amount": 30, "status": "pending", "by": "Ann"},
        {"currency": 1, "amount": 30, "status": "pending"}, "a note"]})");
    WriteDocument(Platform::WriteJson(document));

    Manager().MarkGrantsApplied(Bindings::Currency::Jewel);
    EXPECT_EQ(Manager().UserData()->TotalPendingForCurrency(Bindings::Currency::Jewel), 0);
    EXPECT_EQ(Manager().UserData()->TotalPendingForCurrency(Bindings::Currency::Coin), 30);
    {
        const ExpectedError expected("Failed to save user data - ");
        Script("documents", "fail");
        Manager().SaveUserData();
        Settle();
        EXPECT_EQ(ReadDocument(), document);
    }
    // The only difference allowed after a save. The second save must change nothing more.
    document.Find("grants")->Items().at(2).Set("status", "applied");
    for (int save = 0; save < 2; ++save) {
        Manager().SaveUserData();
        Settle();
        EXPECT_EQ(ReadDocument(), document);
    }
}

TEST_F(Cloud, ATicketIsUploadedOnlyUnderARealId) {
    std::vector<bool> results;
    // Settling inside the helper keeps the upload within the scope of the expected error. It also
    // completes the first sign-in, so the second call has a real id.
    const auto upload = [&] {
        Manager().UploadSupportTicketAsync("42", "phone", "{save}",
                                           {&Manager(), [&](bool isStored) { results.push_back(isStored); }});
        Settle();
    };
    {
        const ExpectedError expected("Cannot upload support ticket - UserId is not set");
        upload();
        EXPECT_THAT(Calls("documents", "set"), IsEmpty());
    }
    {
        const ExpectedError expected("Failed to upload support ticket: ");
        Script("documents", "fail");
        upload();
    }
    upload();
    EXPECT_THAT(results, testing::ElementsAre(false, false, true));
    EXPECT_THAT(EventsNamed("support_ticket_created"), SizeIs(1));

    Value ticket = ReadDocument({"support-tickets", "42"});
    // Take removes the timestamp, which is checked only by its year, so the rest can be compared
    // as exact text.
    EXPECT_EQ(Timestamp::FromDictionary(ticket.Take("timestamp").value()).ToDateTime().Year(), 2030);
    EXPECT_EQ(Platform::WriteJson(ticket), R"({"ticketId":"42","deviceInfo":"phone","gameData":"{save}",)"
                                           R"("currentLevel":1,"playtimeMinutes":0,"lifetimeDays":0})");
}

TEST_F(Cloud, AOnceOnlyEventIsNotUsedUpBeforeTheBackendIsReady) {
    // The first call comes too early: its event is dropped and not sent later, but the name stays
    // unused. The second call sends it, and the third, in another run, finds it used.
    Manager().LogFirebaseEventOnce("first");
    Settle();
    EXPECT_THAT(EventsNamed("first"), IsEmpty());
    Manager().LogFirebaseEventOnce("first");
    ComeBackAfterHours(0);
    Manager().LogFirebaseEventOnce("first");
    EXPECT_THAT(EventsNamed("first"), SizeIs(1));
}

TEST_F(Cloud, ExtraParametersBecomeTextsAndNumbers) {
    Settle();
    // A bool becomes 1, the null entry is left out, and the extras follow the three standard
    // parameters.
    Manager().LogFirebaseEvent("good", {{"t", "x"}, {"b", true}, {"r", 2.5f}, {"n", Value()}, {"i", 4}});
    EXPECT_EQ(ParametersOf("good"),
              R"({"playtime_minutes":0,"current_level":1,"lifetime_days":0,"t":"x","b":1,"r":2.5,"i":4})");

    const ExpectedError expected("LogFirebaseEvent(bad) failed: ");
    // A list has no such form, so the whole event is given up and not just the one parameter.
    Manager().LogFirebaseEvent("bad", {{"list", Value::List()}});
    EXPECT_THAT(EventsNamed("bad"), IsEmpty());
}

} // namespace
} // namespace Tovak
