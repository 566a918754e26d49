/*
 * Plays the boost buttons and their popups as a player sees them, through taps and visible texts,
 * and asks the power-up manager for end times and active states. The fixture unlocks the profit
 * boost; its button opens a popup, a video there adds time, and the button counts that time down.
 * Waits in a test add up against the same running boost, so changing one shifts the checks after
 * it.
 */
#include "RewardsTest.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/events/Events.h"

namespace Testing {
namespace {

class BoostButtons : public RewardsTest {
protected:
    static constexpr PowerUp k_Profit = PowerUp::Overall_Profit_Boost_2x;

    BoostButtons() {
        TovakSDK::Features->ManualUnlock(FeatureID::ProfitBoost, true);
        Game().Wait(1);
    }

    void OpenPopup() { Play("tap \"ProfitBoostItem/Button\"\nwait 0.5"); }
    void ClosePopup() { Play("tap \"BoostPopup/Window/Close\"\nwait 0.5"); }

    static double SecondsLeft() {
        return (TovakSDK::StackedPowerUp->GetPowerUpEndTime(k_Profit) - DateTime::Now()).TotalSeconds();
    }
};

TEST_F(BoostButtons, TheFreeBoostRunsFiveMinutesOnItsButton) {
    Play("expect FREE");
    OpenPopup();
    Play("expect \"on the house\"\ntap BoostVideo");
    ClosePopup();
    // From 04:58 a wait of 296 seconds leaves about 2, so the boost is still on. Three more end
    // it, and the button offers five minutes again.
    Play("expect-no FREE\nuntil \"04:58\" 2\nwait 296");
    EXPECT_TRUE(TovakSDK::StackedPowerUp->IsPowerUpActive(k_Profit));
    Play("wait 3\nexpect \"+5m\"");
    EXPECT_FALSE(TovakSDK::StackedPowerUp->IsPowerUpActive(k_Profit));
}

TEST_F(BoostButtons, VideosStackToFifteenMinutesAndTheOfferReturnsBelowTen) {
    OpenPopup();
    Play("tap BoostVideo\nwait 1");
    WatchVideo("BoostVideo");
    WatchVideo("BoostVideo");
    // One free boost and two videos make 3 x 300 = 900 seconds, less the moments the taps have
    // taken.
    EXPECT_NEAR(SecondsLeft(), 898, 2);
    // Stops just above ten minutes, where another 300 seconds would pass the limit of 900. Two
    // seconds later about 599 are left and the offer is back.
    Game().Wait(SecondsLeft() - 601);
    Play("expect MAX\nexpect-no ADD\nwait 2\nexpect-no MAX\nexpect ADD");

    Game().Restart();
    EnterTown();
    // The text fits 09:50 to 09:59, which leaves room for the seconds spent on restarting.
    Play("until \"09:5\" 1");
}

TEST_F(BoostButtons, ShowWhatVaultCardsAdd) {
    const float seconds = GiveCard(VaultItem::Common_ProfitBoostDuration);
    const float factor = GiveCard(VaultItem::Epic_ProfitBoostValue);
    const std::string time = Format("+5m {0}s", seconds);
    EXPECT_TRUE(IsTextVisible(time));
    // The card's factor multiplies the doubling, and the format drops trailing zeros.
    EXPECT_TRUE(IsTextVisible(Format("{0:0.##}x Profit", 2 * factor)));
    OpenPopup();
    EXPECT_TRUE(IsTextVisible("GET\n" + time));
    EXPECT_TRUE(IsTextVisible(Format("x{0:0.##}", 2 * factor)));
}

// A boost that runs out while its popup is open is offered again there, and no popup speaks of a boost that has
// ended beside a timer at zero.
TEST_F(BoostButtons, APopupSaysWhatItsBoostDoesNowAlsoWhenItRunsOutInFrontOfThePlayer) {
    TovakSDK::Features->ManualUnlock(FeatureID::SpeedBoost, true);
    Game().Wait(1);
    const struct {
        const char* Button;
        const char* Running;
        const char* Offer;
    } boosts[] = {{"ProfitBoostItem/Button", "earning double", "Watch a video to double"},
                  {"SpeedBoostItem/Button", "Full steam ahead", "Watch a video to send"}};
    for (const auto& boost : boosts) {
        Play(Format("tap \"{0}\"\nwait 0.5\ntap BoostVideo\nwait 1", boost.Button));
        EXPECT_TRUE(IsTextVisible(boost.Running)) << boost.Button;
        // The popup stays open for the boost's whole five minutes, so its text has to change
        // without being reopened.
        Play("wait 300");
        EXPECT_FALSE(IsTextVisible(boost.Running)) << boost.Button;
        EXPECT_FALSE(IsTextVisible("00:00")) << boost.Button;
        EXPECT_TRUE(IsTextVisible(boost.Offer)) << boost.Button;
        ClosePopup();
    }
}

TEST_F(BoostButtons, ABoughtBoostOutlastsTheTimedOne) {
    OpenPopup();
    Game().Tap("BoostVideo");
    ClosePopup();
    // The flag is set before the event, so whoever reacts to the event already finds the boost
    // bought.
    TovakSDK::IAP->IS_PERMANENT_PROFIT_BOOST_ACQUIRED = true;
    TovakSDK::Events->TriggerEvent(TovakEvent::IAP::UserDataApplied);
    // The 300 seconds outlast the timed boost taken at the start, so only the bought one can keep
    // the text there.
    Play("wait 2\nexpect ACTIVATED!\nwait 300\nexpect ACTIVATED!");
    EXPECT_FALSE(Playtest::FindTarget("ProfitBoostItem/Button").IsEnabled);
}

} // namespace
} // namespace Testing
