/*
 * Sends a grown town away for set times, then checks the offer that greets the player and the
 * coins that claiming it brings. Payouts are divided by UpgradeCost(), so the expected figures
 * hold whatever the town happens to produce. The absences end in a plain return, a restart or a
 * kill, and each one must be paid once.
 */
#include "RewardsTest.h"

namespace Testing {
namespace {

class OfflineRewards : public RewardsTest {
protected:
    OfflineRewards() { Grow(); }

    static bool IsOffered() { return IsTextVisible("Welcome back!"); }

    void ReturnAfter(double minutes) {
        Game().Away(minutes * 60);
        Game().Wait(1);
    }

    // In upgrades.
    double Claim() {
        return CoinsFrom([this] { Game().Tap("OfflineClaim"); }) / UpgradeCost();
    }
};

TEST_F(OfflineRewards, GrowWithTheAbsenceUpToTheCap) {
    ReturnAfter(4.9);
    EXPECT_FALSE(IsOffered());

    // The figures follow one upgrade per 40 minutes, with a floor of 1.5: 95 / 40 = 2.375, while 5
    // minutes gets the floor. 600 minutes are cut to the cap of 120, and 120 / 40 = 3.
    const struct {
        double Minutes, Upgrades;
        const char* Label;
    } absences[] = {{5, 1.5, "5m/2h"}, {95, 2.375, "1h35m/2h"}, {600, 3, "2h/2h"}};
    for (const auto& absence : absences) {
        ReturnAfter(absence.Minutes);
        EXPECT_TRUE(IsTextVisible(absence.Label)) << absence.Label;
        EXPECT_NEAR(Claim(), absence.Upgrades, 0.001);
        EXPECT_FALSE(IsOffered());
    }
}

TEST_F(OfflineRewards, OneAbsencePaysOnce) {
    ReturnAfter(60);
    Claim();

    // A return of focus that no loss went before checks again, and so does a start after a crash.
    Game().World().SetFocus(true);
    Game().Wait(1);
    EXPECT_FALSE(IsOffered());
    // The claim has to be on file before the kill, or the next start would read a state in which
    // it is still open.
    TovakSDK::DB->CommitDB();
    Game().Kill();
    EnterTown();
    EXPECT_FALSE(IsOffered());
}

TEST_F(OfflineRewards, AnOfferLeftOpenAtQuitIsPaidOnce) {
    ReturnAfter(60);
    ASSERT_TRUE(IsOffered());
    const double cost = UpgradeCost();
    const double paid = CoinsFrom([this] {
        Game().Restart();
        EnterTown();
    });
    EXPECT_NEAR(paid / cost, 1.5, 0.001);
    EXPECT_FALSE(IsOffered());
}

TEST_F(OfflineRewards, CountFromTheLossOfFocusWhenTheGameNeverReturns) {
    Game().Wait(120);
    Game().World().SetFocus(false);
    // Only the clock moves on here, with no return to the game, so the absence can be counted only
    // from the loss of focus: 80 / 40 = 2 upgrades.
    Game().Clock().Advance(80 * 60);
    Game().Kill();
    EnterTown();
    Game().Wait(1);
    EXPECT_TRUE(IsTextVisible("1h20m/2h"));
    EXPECT_NEAR(Claim(), 2, 0.01);
}

TEST_F(OfflineRewards, AClockSetBackPaysNothingAndTheNextAbsenceStillDoes) {
    const double coins = Coins();
    ReturnAfter(-600);
    EXPECT_FALSE(IsOffered());
    EXPECT_EQ(Coins(), coins);
    ReturnAfter(10);
    EXPECT_NEAR(Claim(), 1.5, 0.001);
}

TEST_F(OfflineRewards, CardsTheBoostAndAVideoRaiseThem) {
    const float factor = GiveCard(VaultItem::Common_OfflineIncome);
    GiveCard(VaultItem::Common_OfflineEarningsTime);
    TovakSDK::IAP->IS_OFFLINE_BOOST_ACQUIRED = true;
    ReturnAfter(600);
    // The cap grows from 120 to 150 minutes and 150 / 40 = 3.75, which the card's value and a
    // doubling then multiply.
    EXPECT_TRUE(IsTextVisible("2h30m/2h 30min"));
    EXPECT_TRUE(IsTextVisible("+30min"));
    EXPECT_NEAR(CoinsFrom([this] { WatchVideo("OfflineVideo"); }) / UpgradeCost(), 3.75 * factor * 2, 0.001);
    EXPECT_FALSE(IsOffered());
}

TEST_F(RewardsTest, ATownWithoutAZoneEarnsNothingOffline) {
    Play("away 3600\nwait 1\nexpect-no \"Welcome back!\"");
}

} // namespace
} // namespace Testing
