/*
 * Plays a grown town by script and checks what the free cash offer, the bonus panel and the free
 * look of video buttons do to the wallet and the screen. Pay-outs are measured as differences:
 * CoinsFrom reads the wallet around a script, and the result is compared with a multiple of Base.
 * A script opens a panel with a tap, then closes its video early or lets it run to the end. The
 * final test plays no town and spawns a single button from a YAML text instead.
 */
#include "game/progression/rewards/dormant/FreeCash.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "playtest/Driver.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"
#include "support/SdkTest.h"

namespace Testing {
namespace {

using namespace Tovak;

// The developer scene's town, grown. Nothing taps its bubbles, so only the rewards change the wallet.
class FreeCashTest : public PlayedGame {
protected:
    FreeCashTest() {
        Options.Scene = "older-panels";
        Play("grow\nwait 3");
    }

    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static double Base() { return TownTrainSystem::Current()->GetMaxZoneProductionValue(); }
    static Ref<FreeCashManager> Manager() { return GameManager::Instance()->GetManager<FreeCashManager>(); }
    static bool IsOffered() {
        return Playtest::IsTextVisible("Free cash") && Scenes::Get().Find("/Bench/SafeArea/FreeCash")->IsActive();
    }

    // The two extra seconds let coins that are still on their way arrive before the second
    // reading. Income from elsewhere in that time would be counted too, so the exact comparisons
    // rely on a wallet that nothing else changes.
    double CoinsFrom(const std::string& script) {
        const double before = Coins();
        Play(script + "\nwait 2");
        return Coins() - before;
    }
};

TEST_F(FreeCashTest, WithItsSwitchOffTheOfferNeverComesByItself) {
    // The state is set by hand, so its absence cannot be the reason why the offer stays away
    // during the long wait.
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstIncomeCollected);
    Play("wait 400");
    EXPECT_FALSE(Scenes::Get().Find("/Bench/SafeArea/FreeCash")->IsActive());
}

TEST_F(FreeCashTest, AWholeVideoPaysSevenTimesTheBaseAndAClosedOneNothing) {
    // With a base of zero the check for seven times the base would pass without any payment.
    ASSERT_GT(Base(), 0);
    Play("tap \"FreeCashOffer\"\nwait 1");
    EXPECT_TRUE(Playtest::IsTextVisible("+"));
    // Taken while the panel is open, as the mark for both videos: the closed one must leave this
    // time exactly as it is, the whole one must move it later.
    const DateTime next = Manager()->NextShowTime();
    EXPECT_EQ(CoinsFrom("tap \"FreeCashVideo\"\nwait 1\ntap \"CloseAd\""), 0);
    EXPECT_EQ(Manager()->NextShowTime(), next);

    Play("tap \"FreeCashOffer\"\nwait 1");
    // The script waits for the text of the video and then eight seconds more without touching
    // CloseAd, so the video runs to its end. A base of 100 must bring 700.
    EXPECT_DOUBLE_EQ(CoinsFrom("tap \"FreeCashVideo\"\nuntil \"A short break\" 2\nwait 8"), 7 * Base());
    EXPECT_GT(Manager()->NextShowTime(), next);
}

TEST_F(FreeCashTest, TheOfferSlidesAwayWhenItsTimeRunsOut) {
    // Twelve seconds after the wait begins the offer is still there, and a second and a half later
    // its button is gone, so the time runs out between 12 and 13.5 seconds. FindTarget throws when
    // it finds nothing, which makes the throw itself the test for absence.
    Play("tap \"FreeCashOffer\"\nwait 12");
    EXPECT_TRUE(Playtest::IsTextVisible("Free cash"));
    EXPECT_NO_THROW(Playtest::FindTarget("FreeCashVideo"));
    Play("wait 1.5");
    EXPECT_THROW(Playtest::FindTarget("FreeCashVideo"), Playtest::Failure);
}

TEST_F(FreeCashTest, TheBonusPanelOffersTwiceTheBaseOrSixTimesForAVideo) {
    // Read once before the panel opens, so both values on the panel and both payments are held
    // against the same number. A base of 100 gives 200 for declining and 600 for the video.
    const double base = Base();
    ASSERT_GT(base, 0);
    Play("tap \"Bonus\"\nwait 1");
    // The search includes inactive children, so it finds the panel's component whether or not its
    // object is showing.
    const Ref<BonusRewardPanelUI> panel =
        Scenes::Get().Find("/BonusPopup")->GetComponentInChildren<BonusRewardPanelUI>(Inactive::Include);
    EXPECT_DOUBLE_EQ(panel->RewardValue(), 2 * base);
    EXPECT_DOUBLE_EQ(panel->RVRewardValue(), 6 * base);
    EXPECT_DOUBLE_EQ(CoinsFrom("tap \"NoThanks\""), 2 * base);
    EXPECT_THROW(Playtest::FindTarget("NoThanks"), Playtest::Failure);

    Play("tap \"Bonus\"\nwait 1");
    EXPECT_EQ(CoinsFrom("tap \"BonusVideo\"\nwait 1\ntap \"CloseAd\"\nwait 1"), 0);
    EXPECT_NO_THROW(Playtest::FindTarget("NoThanks")) << "a closed video leaves the panel open";
    // The button is tapped again without reopening the panel, which works because the closed video
    // left it open. The paid video then closes it.
    EXPECT_DOUBLE_EQ(CoinsFrom("tap \"BonusVideo\"\nuntil \"A short break\" 2\nwait 8"), 6 * base);
    EXPECT_THROW(Playtest::FindTarget("NoThanks"), Playtest::Failure);
}

// The first video of the bonus panel's button is free in the first era, until it has been used.
TEST_F(FreeCashTest, TheFreeLookOfAVideoButtonLastsUntilItsFirstUse) {
    Play("tap \"Bonus\"\nwait 1");
    const Ref<GameObject> window = Scenes::Get().Find("/BonusPopup/Window");
    const Ref<FreeRVHandler> handler = window->GetComponent<FreeRVHandler>();
    const Ref<GameObject> hand = window->Find("Body/BonusVideo/Hand");
    EXPECT_FALSE(handler->IsFreeClaimed());
    EXPECT_TRUE(hand->IsActive());

    Play("tap \"BonusVideo\"\nuntil \"A short break\" 2\nwait 8");
    EXPECT_TRUE(handler->IsFreeClaimed());
    // The claim is kept in the database under the handler's own key, which is how it can outlast
    // the restart below.
    EXPECT_TRUE(TovakSDK::DB->HasKey(handler->DBKey()));
    Play("restart\nwait 3\ntap \"Bonus\"\nwait 1");
    // Looked up anew by its full path, because the reference in hand was taken from the game as it
    // was before the restart.
    EXPECT_FALSE(Scenes::Get().Find("/BonusPopup/Window/Body/BonusVideo/Hand")->IsActive());
}

// The hand points at the profit boost's video button until its first video closes, whether it paid or not.
TEST_F(FreeCashTest, ThePointerAtTheProfitVideoGoesWithItsFirstVideo) {
    const Ref<GameObject> button = Scenes::Get().Find("/Bench/SafeArea/Tools/ProfitVideo");
    const Ref<FreeRVHelper> helper = button->GetComponent<FreeRVHelper>();
    EXPECT_TRUE(button->Find("Pointer/Hand")->IsActive());
    EXPECT_FALSE(button->Find("Free")->IsActive());
    Play("tap \"ProfitVideo\"\nwait 1\ntap \"CloseAd\"\nwait 1");
    // The video was closed early, and the free look counts as used all the same.
    EXPECT_TRUE(helper->WasFreeClaimed());
    EXPECT_FALSE(button->Find("Free")->IsActive());
}

using FreeRVButtons = SdkTest;

// One button with the parts its two components refer to. The free icon is a star and the usual one
// a coin, so the sprite's name tells which look the handler chose.
constexpr const char* k_FreeButton = R"(
components:
  RVButton: {m_PlacementId: Profitx2, m_ThisButton: ., m_RVIcon: Icon, m_RVLoading: Icon/Spinner}
  FreeRVHandler: {m_UniqueId: Test, m_RVButton: ., m_RVIconImage: Icon, m_RVFreeIcon: star, m_RVDefaultIcon: coin, m_HelperHand: Hand}
button: {}
children:
  - {name: Icon, image: coin, children: [{name: Spinner, active: false}]}
  - {name: Hand}
)";

TEST_F(FreeRVButtons, AfterTheFirstEraAButtonLooksUsedWithoutSayingSo) {
    // The first era has to be over before the button is spawned and initialized, since the handler
    // is to find the later era at its first look.
    TovakSDK::GameLevel->CompleteLevel();
    const Ref<GameObject> button = Spawn(k_FreeButton);
    const Ref<FreeRVHandler> handler = button->GetComponent<FreeRVHandler>();
    handler->Initialize();
    EXPECT_TRUE(handler->IsFreeClaimed());
    EXPECT_FALSE(button->Find("Hand")->IsActive());
    EXPECT_EQ(button->Find("Icon")->GetComponent<Image>()->GetSprite()->Name(), "coin");
    EXPECT_FLOAT_EQ(button->Find("Icon")->LocalScale().x, 1);
    // The button counts as claimed although nothing was stored: the answer follows from the era
    // and not from a saved claim.
    EXPECT_FALSE(TovakSDK::DB->HasKey(handler->DBKey()));
}

} // namespace
} // namespace Testing
