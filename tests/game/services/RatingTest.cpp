/*
 * Claims missions by tapping and follows when the game asks the platform for a review. Requests
 * and answers are read from the journal of the local services, which keeps counting across
 * restarts, while a log listener gathers the warnings. Start has to run before Claim, as it
 * unlocks the missions and opens their window.
 */
#include "engine/core/World.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/progression/missions/MissionManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/ads/RatingManager.h"
#include "platform/Host.h"
#include "platform/Log.h"
#include "platform/services/local/LocalServices.h"
#include "playtest/GrownTown.h"
#include "support/PlayedGame.h"

namespace Tovak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Missions that are complete from the start, claimed by tapping, as a player would.
class Rating : public Testing::PlayedGame {
protected:
    // The 99 missions asked for keep the feature from unlocking by itself, so Start decides when
    // it opens; the nine ready missions are enough for every claim made here.
    Rating() {
        Options.ExtraFiles["eras/1/features.yaml"] =
            "FeatureConditions: {Missions: {Conditions: [{Type: MissionsCompleted, Value: 99}]}}";
        Options.ExtraFiles["eras/1/missions.yaml"] =
            "MissionConfigs: [{each: 9, ID: m$index, MissionType: ZoneLevel, Description: a_MissionZoneLevel, "
            "ServiceType: Service_Passenger_1}]";
    }

    void Start() {
        EnterTown();
        Playtest::SkipTutorials();
        TovakSDK::Features->ManualUnlock(FeatureID::Missions, true);
        Play("tap MissionsButton\nwait 0.5");
    }
    void Claim(int count) {
        for (int claim = 0; claim < count; ++claim)
            Play("tap ClaimMission\nwait 0.6");
    }

    Platform::LocalServices& StandIns() { return Game().World().Host().StandIns(); }
    std::size_t Requests() { return StandIns().Journal.Read("review", "request").size(); }
    std::vector<std::string> Warnings() const { return m_Warnings; }

private:
    std::vector<std::string> m_Warnings;
    // Declared after m_Warnings and so destroyed before it: the callback cannot write into a
    // vector that is gone. "eview" matches "Review" and "review" alike.
    Platform::Log::Listener m_Listener{[this](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Warning && line.find("eview") != std::string_view::npos)
            m_Warnings.emplace_back(line);
    }};
};

TEST_F(Rating, TheFourthClaimOfTheEraAsksOnceASecondLaterAndThePlayerRatesOnThePrompt) {
    Start();
    Claim(3);
    Play("wait 2");
    EXPECT_EQ(Requests(), 0u);

    Claim(1);
    // Claim waits 0.6 seconds after its tap, so the request is still due; the next second brings
    // it.
    EXPECT_EQ(Requests(), 0u) << "only a second after the claim";
    Play("wait 1");
    EXPECT_EQ(Requests(), 1u);
    Play("until \"Tap a star\" 2\ntap Star4\ntap Submit\nwait 0.5\nexpect-no \"Tap a star\"");
    EXPECT_EQ(StandIns().Journal.Read("review", "rated").at(0).At("stars").AsInteger(), 4);

    Claim(2);
    Play("wait 2");
    EXPECT_EQ(Requests(), 1u);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Rating, AStoreThatRefusesIsNotAskedAgainUntilTheEraIsWiped) {
    Start();
    StandIns().SetNextOutcome("review", "fail");
    Claim(4);
    Play("wait 1.5\nexpect-no \"Tap a star\"");
    EXPECT_THAT(Warnings(), ElementsAre("Review flow request failed."));

    Game().Restart();
    EnterTown();
    Play("tap MissionsButton\nwait 0.5");
    Claim(1);
    Play("wait 2");
    // The claim after the restart is the fifth. The count stays at the one refused request, so the
    // record of having asked outlived the restart.
    EXPECT_EQ(Requests(), 1u);

    // Era travel wipes the record, so a later start may ask again.
    TovakSDK::DB->DeletePayload(RatingManager::PayloadKey);
    Play("kill");
    EnterTown();
    // Asked for directly, so no further claims are needed; this is the second request in the
    // journal.
    TovakSDK::Instance()->GetManager<RatingManager>()->RequestRating();
    Play("wait 1.5\ntap NotNow\nwait 0.5\nexpect-no \"Tap a star\"");
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(StandIns().Journal.Read("review", "dismissed").size(), 1u);
}

} // namespace
} // namespace Tovak
