/*
 * Follows an investment from the offer through its video to the returns, and checks the wallet and
 * the screen at each stage. Amounts are multiples of Base: three times goes in and fifty times
 * that comes back. Invest starts from a closed panel and needs a wallet that holds the amount, and
 * after it the tests wait for the Take button. Other tests cover the dashed graph on the panel, a
 * video closed early, a short wallet and a restart in between. The value shown while the
 * investment runs is checked without a game.
 */
#include "game/progression/investor/dormant/InvestmentOpportunity.h"

#include "engine/core/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/dormant/UISplineRenderer.h"
#include "playtest/Driver.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using Manager = InvestmentOpportunityManager;

// The developer scene's town, grown and with the offer unlocked. Its returns are due fifteen seconds after investing.
class InvestmentOpportunityTest : public PlayedGame {
protected:
    // The town has to be grown before amounts mean anything, as they are multiples of its
    // production, and the tap on Unlock is what makes the offer available to the tests.
    InvestmentOpportunityTest() {
        Options.Scene = "older-panels";
        Play("grow\nwait 3\ntap \"Unlock\"\nwait 0.5");
    }

    static Ref<Manager> Investment() { return GameManager::Instance()->GetManager<Manager>(); }
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static double Base() { return TownTrainSystem::Current()->GetMaxZoneProductionValue(); }
    // A missing target makes FindTarget throw, and that becomes false here, so a button that is
    // absent and one that is disabled both count as out of reach. This also lets WaitUntil poll
    // for a button that does not exist yet. Exceptions of other types still pass through.
    static bool IsReachable(std::string_view name) {
        try {
            return Playtest::FindTarget(name).IsEnabled;
        } catch (const Playtest::Failure&) {
            return false;
        }
    }

    // Nine seconds after the text of the video appears it has run to its end and the coins are
    // taken. They count against the fifteen seconds to the returns.
    void Invest() { Play("tap \"InvestmentOffer\"\nwait 1\ntap \"InvestVideo\"\nuntil \"A short break\" 2\nwait 9"); }
};

TEST_F(InvestmentOpportunityTest, OffersThreeTimesTheBaseAndReturnsFiftyTimesThat) {
    ASSERT_GT(Base(), 0);
    EXPECT_TRUE(Investment()->IsUnlocked());
    EXPECT_DOUBLE_EQ(Investment()->GetCurrentInvestmentAmount(), 3 * Base());
    // 150 is 3 times 50. A base of 2000 asks for 6000 and returns 300000.
    EXPECT_DOUBLE_EQ(Investment()->GetReturnsAmount(), 150 * Base());

    const double before = Coins();
    Invest();
    EXPECT_TRUE(Investment()->HasInvested());
    EXPECT_DOUBLE_EQ(before - Coins(), 3 * Base());
    EXPECT_FALSE(IsReachable("Take")) << "the returns are not due yet";
    EXPECT_TRUE(Playtest::IsTextVisible("Returns in"));

    EXPECT_TRUE(Game().WaitUntil([] { return IsReachable("Take"); }, 20));
    // This bounds one side only: the button may not show more than half a second before the
    // returns are due, while a later one would pass here and is limited by the twenty seconds
    // above.
    EXPECT_LT(Investment()->ReturnsTime() - DateTime::Now(), TimeSpan::FromSeconds(0.5));
    const double beforeReturns = Coins();
    // The button goes at the tap, and a second retrieve while the coins fly pays nothing more.
    Play("tap \"Take\"");
    EXPECT_FALSE(IsReachable("Take"));
    // Called directly, since the button is gone and a tap could no longer reach it. A second
    // payment would make the difference below 300 times the base.
    Investment()->RetrieveInvestment();
    Play("wait 3");
    EXPECT_DOUBLE_EQ(Coins() - beforeReturns, 150 * Base());
    EXPECT_FALSE(Investment()->HasInvested());
    EXPECT_FALSE(Playtest::IsTextVisible("Returns in"));
}

TEST_F(InvestmentOpportunityTest, TheGraphIsDrawnAsADashedLineThroughItsPoints) {
    // The dashes crawl all the while; a minute on they still run the whole graph.
    Play("wait 60\ntap \"InvestmentOffer\"\nwait 1");
    const Ref<GameObject> graph = Scenes::Get().Find("/InvestmentPopup/Window/Body/Graph");
    ASSERT_TRUE(graph);
    const Ref<UISplineRenderer> line = graph->Find("Line")->GetComponent<UISplineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->Dashes().empty());
    // The drawn items name the component they come from, so finding the line among them shows that
    // it reached the screen and did not merely compute its dashes.
    const std::vector<UiDrawItem> drawn = UiSystem::Get().VisibleGraphics();
    EXPECT_TRUE(std::ranges::any_of(drawn, [&](const UiDrawItem& item) { return item.Source == line.Get(); }))
        << "the line is drawn with the panel";
    // The dashes run from the first point of the graph to its last.
    const Vec2 first(line->Object().InverseTransformPoint(graph->Find("P1")->Position()));
    // The dashes are kept in the line's own space, so the world positions of the graph's points
    // are converted to it before distances are taken.
    const Vec2 last(line->Object().InverseTransformPoint(graph->Find("P4")->Position()));
    // A gap of the pattern may fall at either end.
    EXPECT_LT(glm::distance(line->Dashes().front().From, first), 11);
    EXPECT_LT(glm::distance(line->Dashes().back().To, last), 11);
}

TEST_F(InvestmentOpportunityTest, AVideoClosedEarlyInvestsNothing) {
    const double before = Coins();
    Play("tap \"InvestmentOffer\"\nwait 1\ntap \"InvestVideo\"\nwait 1\ntap \"CloseAd\"\nwait 2");
    EXPECT_FALSE(Investment()->HasInvested());
    EXPECT_EQ(Coins(), before);
    // The button is still within reach, so the player can try again after giving up a video.
    EXPECT_TRUE(IsReachable("InvestVideo"));
}

TEST_F(InvestmentOpportunityTest, AShortWalletCoversTheVideoButton) {
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 0);
    Play("tap \"InvestmentOffer\"\nwait 1");
    EXPECT_TRUE(Playtest::IsTextVisible("Not enough coins"));
    EXPECT_FALSE(IsReachable("InvestVideo"));
    // Exactly the investment is enough.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, Investment()->GetCurrentInvestmentAmount());
    // The panel stays open while the wallet changes, and this short wait gives it time to take the
    // cover away.
    Play("wait 0.1");
    EXPECT_FALSE(Playtest::IsTextVisible("Not enough coins"));
    Play("tap \"InvestVideo\"\nuntil \"A short break\" 2\nwait 9");
    EXPECT_TRUE(Investment()->HasInvested());
    // The wallet held exactly the amount, so the payment leaves zero and never a negative balance.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(InvestmentOpportunityTest, ARunningInvestmentOutlastsARestartAndComesDueOnTime) {
    Invest();
    const DateTime due = Investment()->ReturnsTime();
    Play("restart\nwait 3");
    ASSERT_TRUE(Investment()->HasInvested());
    // The very same moment, and not a new fifteen seconds counted from the restart.
    EXPECT_EQ(Investment()->ReturnsTime(), due);
    Play("tap \"InvestmentOffer\"\nwait 1");
    EXPECT_FALSE(IsReachable("Take"));
    EXPECT_TRUE(Game().WaitUntil([] { return IsReachable("Take"); }, 20));
    EXPECT_LT(due - DateTime::Now(), TimeSpan::FromSeconds(0.5));
}

TEST(InvestmentValue, ClimbsFromTheInvestmentToTheReturns) {
    EXPECT_FLOAT_EQ(InvestmentOpportunityPanelUI::CurrentValue(6000, 300000, 0), 6000);
    // Halfway lies 6000 + 0.5 * (300000 - 6000) = 153000. Progress beyond 1, as in the last check,
    // stays at the returns.
    EXPECT_FLOAT_EQ(InvestmentOpportunityPanelUI::CurrentValue(6000, 300000, 0.5f), 153000);
    EXPECT_FLOAT_EQ(InvestmentOpportunityPanelUI::CurrentValue(6000, 300000, 1), 300000);
    EXPECT_FLOAT_EQ(InvestmentOpportunityPanelUI::CurrentValue(6000, 300000, 1.5f), 300000);
}

} // namespace
} // namespace Testing
