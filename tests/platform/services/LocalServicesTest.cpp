#include "platform/services/local/LocalServices.h"

#include "engine/core/GameObject.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "support/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LocalServicesTest : public testing::Test {
protected:
    LocalServicesTest() { Restart(); }

    // Destroys the old host and builds a new one, so references to its services become invalid.
    // Tests that restart call Local() again each time.
    void Restart() { m_Host.emplace(m_Clock, Folder.Path()); }
    LocalServices& Local() { return m_Host.value().StandIns(); }

    // Half a second makes 15 frames; a part of a frame counts as a whole one.
    void Run(double seconds) {
        for (int frame = 0; frame < seconds * 30; ++frame) {
            m_Clock.Advance(1.0 / 30);
            m_Host.value().Poll();
        }
    }

    // Makes a request whose last argument is its reply, and waits for that.
    template <class T = std::monostate, class Service, class Method, class... Args>
    Result<T> Ask(Service& service, Method method, const Args&... args) {
        // A list rather than a single slot, so that a second reply to the same request is noticed.
        std::vector<Result<T>> results;
        (service.*method)(args..., [&](const Result<T>& result) { results.push_back(result); });
        EXPECT_THAT(results, IsEmpty()) << "answered inside the call";
        // Replies have to arrive within these 0.3 seconds of game time, or the checks below fail.
        Run(0.3);
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    // What was heard since the last call.
    std::vector<std::string> HeardAfter(double seconds) {
        Run(seconds);
        return std::exchange(Heard, {});
    }

    Testing::TemporaryFolder Folder;
    std::vector<std::string> Heard;

private:
    ManualClock m_Clock;
    std::optional<Host> m_Host;
};

TEST_F(LocalServicesTest, AScriptedOutcomeHoldsForOneAnswer) {
    const auto check = [this](const char* outcome) {
        // The reply can come after check has returned, as in the slow case, so it captures only
        // the fixture and no local variable.
        Local().Cloud.CheckDependencies(
            [this](const Result<>& result) { Heard.push_back(result ? "ok" : result.Error); });
        // Set after the request and still effective, so the outcome is looked up when the answer
        // is made and not when the question is asked.
        if (outcome)
            Local().SetNextOutcome("cloud", outcome);
        return HeardAfter(5);
    };
    EXPECT_THAT(check("fail"), ElementsAre("Unavailable"));
    // The failure was used up by the previous answer, so this one succeeds.
    EXPECT_THAT(check(nullptr), ElementsAre("ok"));
    EXPECT_THAT(check("silent"), IsEmpty());
    EXPECT_THAT(check("slow"), IsEmpty());
    // The slow answer arrives within the next minute. The silent request stays unanswered, or
    // there would be a second "ok" here.
    EXPECT_THAT(HeardAfter(60), ElementsAre("ok"));

    EXPECT_THROW(Local().SetNextOutcome("weather", "ok"), std::invalid_argument);
    EXPECT_THROW(Local().SetNextOutcome("ads", "explode"), std::invalid_argument);
}

TEST_F(LocalServicesTest, TheJournalHasTheReportsButNoKeys) {
    const std::string key = "secret-key";
    Ask(Local().Ads, &AdService::Initialize, key, "player");
    Local().Attribution.Start(key, false);
    Local().Analytics.LogEvent("gem_earn", {{"amount", 20}, {"share", 1.0}});

    EXPECT_THAT(ReadFile(Folder.Path() / "services.jsonl").value(), testing::Not(HasSubstr(key)));
    const Value line = Local().Journal.Read("analytics", "event").at(0);
    // The manual clock has run 0.3 seconds past nine by now; the journal writes whole seconds.
    EXPECT_EQ(line.At("time"), Value("2030-01-01T09:00:00Z"));
    // The integer 20 and the real 1.0 keep their kinds in the journal.
    EXPECT_EQ(line.At("parameters"), Value::Map({{"amount", 20}, {"share", 1.0}}));
}

using ServicesInAWorld = Testing::TestWorld;

TEST_F(ServicesInAWorld, AnAnswerEndsWithItsOwner) {
    int answers = 0;
    const Engine::Ref<Engine::GameObject> kept = Spawn("name: kept");
    const Engine::Ref<Engine::GameObject> destroyed = Spawn("name: destroyed");
    for (const auto& owner : {kept, destroyed})
        World().Host().Services().Cloud.CheckDependencies(
            Engine::Callback<const Result<>&>{owner, [&](const Result<>&) { ++answers; }});
    // The owner goes after the request but before the answer, so that answer is dropped and only
    // the kept object's callback counts.
    destroyed->Destroy();
    Run(0.5);
    EXPECT_EQ(answers, 1);
}

class LocalAdsTest : public LocalServicesTest {
protected:
    LocalAdsTest() {
        // Makes a callback that takes an argument of any type and notes only its own name, so the
        // order of events can be compared.
        const auto hear = [this](const char* name) { return [this, name](const auto&) { Heard.push_back(name); }; };
        const auto paid = [this](const AdInfo& ad) { Heard.push_back(ad.Revenue > 0 ? "paid" : "unpaid"); };
        for (const AdKind kind : {AdKind::Rewarded, AdKind::Interstitial})
            Ads.SetCallbacks(kind, {hear("loaded"), hear("load failed"), hear("displayed"), hear("display failed"),
                                    hear("clicked"), hear("hidden"), hear("reward"), paid});
        Ask(Ads, &AdService::Initialize, "key", "player");
    }

    void LoadAndShow(AdKind kind = AdKind::Rewarded, const char* outcome = "ok") {
        Ads.Load(kind, "unit");
        // The outcome is set only once the ad is loaded, since loading uses up an outcome of "ads"
        // as well.
        EXPECT_THAT(HeardAfter(1), ElementsAre("loaded"));
        Local().SetNextOutcome("ads", outcome);
        Ads.Show(kind, "unit");
    }

    // Bound before the constructor body uses it, to the host that the base fixture has built. It
    // would dangle after a restart, so the ad tests do not restart.
    LocalAds& Ads = Local().Ads;
};

TEST_F(LocalAdsTest, AWatchedVideoRewardsOnceAndIsUsedUp) {
    LoadAndShow();
    EXPECT_THAT(HeardAfter(1), ElementsAre("displayed", "paid"));
    // About one of the video's three seconds has played.
    EXPECT_NEAR(Ads.Playing().value().SecondsLeft, 2, 0.1);
    Ads.Click();
    // The reward comes before the video is hidden.
    EXPECT_THAT(HeardAfter(10), ElementsAre("clicked", "reward", "hidden"));
    EXPECT_FALSE(Ads.Playing() || Ads.IsReady(AdKind::Rewarded, "unit"));

    // The video was used up, and showing again without a new load fails.
    Ads.Show(AdKind::Rewarded, "unit");
    EXPECT_THAT(HeardAfter(10), ElementsAre("display failed"));
}

TEST_F(LocalAdsTest, ClosingEarlyForfeitsTheRewardAndDoesNotShortenTheNextVideo) {
    LoadAndShow();
    HeardAfter(0.5);
    Ads.CloseEarly();
    // Closing twice must report "hidden" only once.
    Ads.CloseEarly();
    EXPECT_THAT(HeardAfter(0.1), ElementsAre("hidden"));
    LoadAndShow();
    // The first video would have ended 3 seconds after it was shown. Half a second, a tenth and
    // one second of loading have passed since, so a leftover ending would strike 1.4 seconds into
    // this wait and add "hidden".
    EXPECT_THAT(HeardAfter(2.5), ElementsAre("displayed", "paid"));
}

TEST_F(LocalAdsTest, InterstitialsAndScriptedOutcomesGiveNoReward) {
    LoadAndShow(AdKind::Interstitial);
    EXPECT_THAT(HeardAfter(10), ElementsAre("displayed", "paid", "hidden"));
    // A cancelled video is still displayed and paid for, but gives no reward.
    LoadAndShow(AdKind::Rewarded, "cancel");
    EXPECT_THAT(HeardAfter(10), ElementsAre("displayed", "paid", "hidden"));
    LoadAndShow(AdKind::Rewarded, "fail");
    EXPECT_THAT(HeardAfter(10), ElementsAre("display failed"));
    Local().SetNextOutcome("ads", "fail");
    Ads.Load(AdKind::Rewarded, "unit");
    EXPECT_THAT(HeardAfter(10), ElementsAre("load failed"));
}

class LocalStoreTest : public LocalServicesTest {
protected:
    void Open() {
        // Prices are in cents. The flag marks a product that is used up: gems can be bought
        // repeatedly and are never owned, while boost is bought once and then owned.
        Ask(Local().Store, &StoreService::Initialize,
            std::vector<ProductDefinition>{{"gems", true, "Gems", 1905}, {"boost", false, "Boost", 699}});
    }

    void Request(const std::string& id) {
        Local().Store.Purchase(id, [this](const Result<StoreProduct>& result) {
            Heard.push_back(result ? result.Value->TransactionId : result.Error);
        });
        // Gives the purchase sheet time to open, so that Buy or Cancel has something to act on.
        Run(0.1);
    }

    // Presses Buy twice and then Cancel, and insists on one outcome: the first press decides.
    // Returns the transaction id, or the error if the purchase failed.
    std::string Buy(const std::string& id) {
        Request(id);
        Local().Store.Buy();
        Local().Store.Buy();
        Local().Store.Cancel();
        const std::vector<std::string> outcomes = HeardAfter(1);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.at(0);
    }
};

TEST_F(LocalStoreTest, OwnershipAndTransactionIdsOutlastARestart) {
    Open();
    std::set<std::string> transactions{Buy("gems"), Buy("gems"), Buy("boost")};
    Restart();
    Open();
    transactions.insert(Buy("gems"));
    // Three purchases before the restart and one after it make four different ids, so the
    // numbering does not start over.
    EXPECT_THAT(transactions, testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("local-"))));
    EXPECT_FALSE(Local().Store.Find("gems")->IsOwned);
    EXPECT_TRUE(Local().Store.Find("boost")->IsOwned);
    EXPECT_EQ(Buy("boost"), "AlreadyOwned");
}

// As a real store does, it keeps every purchase until the game confirms it, and delivers it again at each start.
TEST_F(LocalStoreTest, APurchaseIsDeliveredAgainUntilItIsConfirmed) {
    Open();
    const std::string gems = Buy("gems");
    const std::string boost = Buy("boost");
    EXPECT_TRUE(Local().Store.PendingPurchases().empty()) << "only a start delivers again";
    // Two starts in a row, because delivering a purchase must not count as confirming it.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Open();
        std::vector<std::string> pending;
        for (const StoreProduct& product : Local().Store.PendingPurchases())
            pending.push_back(product.Id + " " + product.TransactionId);
        EXPECT_THAT(pending, ElementsAre("gems " + gems, "boost " + boost));
    }
    Local().Store.Confirm(gems);
    // Confirming an unknown id changes nothing.
    Local().Store.Confirm("unknown");
    EXPECT_EQ(Local().Store.PendingPurchases().size(), 1u);
    Restart();
    Open();
    ASSERT_EQ(Local().Store.PendingPurchases().size(), 1u);
    EXPECT_EQ(Local().Store.PendingPurchases()[0].TransactionId, boost);
    EXPECT_TRUE(Local().Store.Find("boost")->IsOwned);
}

TEST_F(LocalStoreTest, EveryRequestHasExactlyOneOutcome) {
    // Opening the store does not use up the outcome, so it meets the first purchase.
    Local().SetNextOutcome("store", "cancel");
    Open();
    EXPECT_EQ(Buy("boost"), "UserCancelled");
    EXPECT_EQ(Buy("moon"), "ProductUnavailable");
    Local().SetNextOutcome("store", "fail");
    EXPECT_EQ(Buy("boost"), "PaymentDeclined");

    Request("gems");
    Request("boost");
    EXPECT_EQ(Local().Store.Sheet()->PriceText, "$19.05");
    Local().Store.Cancel();
    // The request for boost is refused at once because the sheet for gems is still open. That
    // sheet stays as it was and ends with the cancel.
    EXPECT_THAT(HeardAfter(1), ElementsAre("ExistingPurchasePending", "UserCancelled"));
    EXPECT_FALSE(Local().Store.Sheet() || Local().Store.Find("boost")->IsOwned);
}

class LocalCloudTest : public LocalServicesTest {
protected:
    CloudUser SignInAnonymously() {
        return Ask<CloudUser>(Local().Accounts, &Accounts::SignInAnonymously).Value.value();
    }

    GamesCredential Credential() {
        // The code is requested without waiting for the sign-in to answer; the request still sees
        // how the sign-in ended.
        Local().SignIn.Authenticate({});
        return {Ask<std::string>(Local().SignIn, &GamesSignIn::RequestAccessCode).Value.value()};
    }

    Result<Value> Get(const DocumentPath& path) { return Ask<Value>(Local().Documents, &CloudDocuments::Get, path); }
    Result<> Set(const DocumentPath& path, const Value& document) {
        return Ask(Local().Documents, &CloudDocuments::Set, path, document);
    }
};

TEST_F(LocalCloudTest, OnlyASuccessfulGamesSignInGivesACode) {
    for (const auto& [outcome, expected] : {std::pair("cancel", SignInStatus::Cancelled),
                                            {"fail", SignInStatus::Failed},
                                            {"ok", SignInStatus::Success}}) {
        std::optional<SignInStatus> status;
        Local().SetNextOutcome("sign-in", outcome);
        Local().SignIn.Authenticate([&](SignInStatus answer) { status = answer; });
        // Waiting for the code also runs the frames in which the sign-in answers, so the status is
        // known afterwards.
        const Result<std::string> code = Ask<std::string>(Local().SignIn, &GamesSignIn::RequestAccessCode);
        EXPECT_EQ(status, expected);
        EXPECT_EQ(code.Value.has_value(), expected == SignInStatus::Success);
    }
}

TEST_F(LocalCloudTest, TheUserPersistsAndLinkingKeepsTheId) {
    const std::string id = SignInAnonymously().Id;
    Restart();
    EXPECT_EQ(SignInAnonymously().Id, id);
    // A made-up code is refused and leaves the user anonymous.
    EXPECT_FALSE(Ask<CloudUser>(Local().Accounts, &Accounts::Link, GamesCredential{"forged"}));
    EXPECT_TRUE(Local().Accounts.CurrentUser().value().IsAnonymous);
    EXPECT_EQ(Ask<CloudUser>(Local().Accounts, &Accounts::Link, Credential()).Value.value().Id, id);

    Restart();
    EXPECT_FALSE(SignInAnonymously().IsAnonymous);
    Local().Accounts.SignOut();
    // After signing out, an anonymous sign-in creates a new user. The games account still belongs
    // to the first one, so it cannot be linked to the new user, but signing in with it brings the
    // first user back.
    EXPECT_NE(SignInAnonymously().Id, id);
    EXPECT_FALSE(Ask<CloudUser>(Local().Accounts, &Accounts::Link, Credential()));
    EXPECT_EQ(Ask<CloudUser>(Local().Accounts, &Accounts::SignIn, Credential()).Value.value().Id, id);
}

TEST_F(LocalCloudTest, DocumentsAreFilesThatCanBeEditedByHand) {
    const DocumentPath path{"users", SignInAnonymously().Id};
    // A document that does not exist is a success with a null value, not an error.
    EXPECT_TRUE(Get(path).Value.value().IsNull());

    EXPECT_TRUE(Set(path, Value::Map({{"count", 2}, {"amount", 2.0}, {"at", CloudDocuments::ServerTimestamp()}})));
    const Value document = Get(path).Value.value();
    EXPECT_EQ(document.At("count"), Value(2));
    EXPECT_EQ(document.At("amount"), Value(2.0));
    // This is 2030-01-01 09:00:00 UTC, the start of the manual clock; less than a second has
    // passed since.
    EXPECT_EQ(document.At("at").At("seconds"), Value(1'893'488'400));

    // A copy damaged by hand is kept aside, and the newest backup answers in its place.
    const std::filesystem::path file = Folder.Path() / "cloud/users" / (path[1] + ".json");
    WriteFileSynced(file, "{\n oops");
    EXPECT_EQ(Get(path).Value.value(), document);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "{\n oops");
}

TEST_F(LocalCloudTest, APlayerReachesOnlyTheirOwnDocuments) {
    // Nobody is signed in yet, and an empty user id must not match that.
    EXPECT_FALSE(Get({"users", ""}));
    const std::string id = SignInAnonymously().Id;
    // Refused are paths with no parts, with a collection alone, with another user's id, in another
    // collection, and with an odd number of parts. The check holds only if both reading and
    // writing fail.
    for (const DocumentPath& path :
         std::vector<DocumentPath>{{}, {"users"}, {"users", "other"}, {"admin", id}, {"users", id, "x"}})
        EXPECT_FALSE(Get(path) || Set(path, Value::Map()));

    // Parts of a path are percent-encoded into file names, so dots and slashes cannot lead out of
    // the user's folder: "../other" becomes "%2E%2E%2Fother".
    EXPECT_TRUE(Set({"users", id, "..", "../other"}, Value::Map()));
    EXPECT_TRUE(std::filesystem::exists(Folder.Path() / "cloud/users" / id / "%2E%2E/%2E%2E%2Fother.json"));
}

} // namespace
} // namespace Platform
