/*
 * Checks how boosts keep time, in a small scene that holds the power-up manager, its countdowns
 * and the video button. A video is played by calling the manager's own start and close handlers.
 * Tests tell time that runs in the game from time spent away from it, because a boost under way
 * must not shrink during a rewarded video but does shrink while the game is closed.
 */
#include "game/cards/vault/VaultManager.h"
#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/sdk/DBManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/ads/RVButton.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;
using ::testing::ElementsAre;

constexpr PowerUp k_Profit = PowerUp::Overall_Profit_Boost_2x;
constexpr PowerUp k_Speed = PowerUp::Train_Speed_2x;

class Boosts : public Testing::SdkTest {
protected:
    Boosts() { OpenTown(); }

    void OpenTown() {
        // The speed boost has its free offer switched off here, which leaves the profit boost as
        // the one with a free start. Inactive objects are searched too, so the button is found
        // while its panel is hidden.
        Button = Spawn(R"(
components: {GameManager: }
children:
  - {name: CountDownManager, template: templates/managers/countdowns}
  - name: Boosts
    template: templates/boosts
    components:
      StackedPowerUpManager:
        m_StackedPowerUpConfigDict:
          Train_Speed_2x: {DataSO: {base: config/boosts/speed, HasInitialFreeOffer: false}}
)")
                     ->GetComponentInChildren<RVButton>(Inactive::Include);
    }

    void Reopen(double secondsLater) {
        // The time passes between the shutdown and the new start, so the SDK comes up with the
        // clock already moved on. OpenTown also replaces Button with the one of the new scene.
        Restart();
        Away(secondsLater);
        StartSdk();
        OpenTown();
    }

    // The start and close handlers take no power-up, so the panel shown first decides which boost
    // the video is for.
    void Watch(PowerUp powerUp, double videoSeconds = 0, bool isRewarded = true) {
        TovakSDK::StackedPowerUp->ShowPanelFor(powerUp);
        TovakSDK::StackedPowerUp->OnRVStarted();
        Away(videoSeconds);
        TovakSDK::StackedPowerUp->OnRVClosed(isRewarded);
    }

    static bool IsActive(PowerUp powerUp) { return TovakSDK::StackedPowerUp->IsPowerUpActive(powerUp); }
    static double SecondsLeft(PowerUp powerUp) {
        return (TovakSDK::StackedPowerUp->GetPowerUpEndTime(powerUp) - DateTime::Now()).TotalSeconds();
    }

    Ref<RVButton> Button;
};

TEST_F(Boosts, VideosStackWithoutUsingUpTheRunningBoost) {
    std::vector<PowerUpState> states;
    TovakSDK::StackedPowerUp->OnPowerUpStateChange.Connect(
        Button, [&](PowerUp, PowerUpState state) { states.push_back(state); });
    Watch(k_Speed, 5, false);
    EXPECT_FALSE(IsActive(k_Speed));
    Watch(k_Speed, 30);
    EXPECT_EQ(SecondsLeft(k_Speed), 300);

    Run(210);
    Watch(k_Speed, 30);
    // 300 - 210 leaves 90 seconds. The video's 30 are not charged and its reward adds 300, so
    // after 389 of the 390 about one is left.
    Run(389);
    TimeSpan remaining;
    EXPECT_TRUE(TovakSDK::StackedPowerUp->TryGetCountDownTime(k_Speed, remaining));
    EXPECT_NEAR(remaining.TotalSeconds(), 1, 0.7);
    EXPECT_TRUE(IsActive(k_Speed));
    Run(2);
    EXPECT_FALSE(IsActive(k_Speed));
    // The unrewarded video reports nothing, stacking reports Active again, and the end reports
    // Inactive once.
    EXPECT_THAT(states, ElementsAre(PowerUpState::Active, PowerUpState::Active, PowerUpState::Inactive));
}

TEST_F(Boosts, OneThatRanOutDuringTheVideoStartsAnewWithItsVaultCardsTime) {
    Watch(k_Speed);
    ABTestManager::IS_VAULT_AB_T1.Force(true);
    TovakSDK::Vault->GetOrCreateItemData(VaultItem::Common_SpeedBoostDuration).CurrentLevel = 3;
    // The video outlasts the 300 seconds still left, so the boost begins afresh instead of
    // stacking. The speed card at level 3 makes that 360, while profit keeps its 300.
    Watch(k_Speed, 400);
    Watch(k_Profit);
    EXPECT_EQ(SecondsLeft(k_Speed), 360);
    EXPECT_EQ(SecondsLeft(k_Profit), 300);
}

TEST_F(Boosts, TheWallClockCarriesThemAcrossRestartsAndEras) {
    Watch(k_Speed);
    Watch(k_Profit);
    Watch(k_Profit);
    TovakSDK::DB->DeleteDB();
    // Speed had 300 seconds and is over, though still known as claimed. Profit had 600, so 10 are
    // left: it is on after 9 more and off after 11.
    Reopen(590);
    EXPECT_FALSE(IsActive(k_Speed));
    EXPECT_TRUE(TovakSDK::StackedPowerUp->IsPowerUpClaimed(k_Speed));
    Run(9);
    EXPECT_TRUE(IsActive(k_Profit));
    Run(2);
    EXPECT_FALSE(IsActive(k_Profit));
}

TEST_F(Boosts, AFreeOfferIsGoodOnceAndOnlyForItsOwnBoost) {
    TovakSDK::StackedPowerUp->ShowPanelFor(k_Profit);
    // The free profit offer is left untaken, and the click on the speed panel must not use it up
    // for speed.
    TovakSDK::StackedPowerUp->HidePanel();
    TovakSDK::StackedPowerUp->ShowPanelFor(k_Speed);
    Button->HandleBtnClick();
    EXPECT_FALSE(IsActive(k_Speed));

    // The first click takes the free offer. The second must add nothing, or 600 seconds would be
    // left.
    for (int opening = 0; opening < 2; ++opening) {
        TovakSDK::StackedPowerUp->ShowPanelFor(k_Profit);
        Button->HandleBtnClick();
        EXPECT_EQ(SecondsLeft(k_Profit), 300);
    }
}

} // namespace
