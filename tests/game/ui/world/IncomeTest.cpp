/*
 * Checks the ways income reaches the wallet: bubbles that wait for a click, the purple bubble, and
 * credits that need no click. Each test starts from zero coins and compares the balance with the
 * amounts handed to the callbacks. Bubbles are reused after collection, so the tests also check
 * that a closed one pays nothing more and that the number of bubbles stays bounded. The last suite
 * measures bubble sizes in a real town, once for each listed era.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/trains/core/TrainStation.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeCollector.h"
#include "game/ui/world/income/IncomeUI.h"
#include "game/ui/world/income/IncomeUIManager.h"
#include "support/Eras.h"
#include "support/GameTest.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;

class IncomeTest : public TownTest {
protected:
    IncomeTest() { TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 0); }

    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static std::string TextOf(const Component& widget) {
        return widget.Object().GetComponentInChildren<Label>(Inactive::Include)->Text();
    }

    // The callback is tied to the collector and writes into this fixture, so a payment made twice
    // would show up as a second entry.
    Callback<double> Note() {
        return {Collector, [this](double amount) { Collected.push_back(amount); }};
    }

    Ref<IncomeCollector> Collector = TovakSDK::IncomeCollector;
    std::vector<double> Collected;
};

TEST_F(IncomeTest, EachBubblePaysItsOwnLatestAmountOnce) {
    const Ref<IncomeCollectionUI> kept = Collector->CollectIncomeAt({}, 5, Note(), false);
    const Ref<IncomeCollectionUI> other = Collector->CollectIncomeAt({}, 1234567, {}, true);
    // An update replaces the amount and does not add to it: of 5, 12 and 20 only the 20 is paid.
    kept->UpdateValueToCollect(12);
    kept->UpdateValueToCollect(20);
    EXPECT_EQ(TextOf(*kept), "20.00");
    EXPECT_EQ(TextOf(*other), "1.23M");
    EXPECT_EQ(Coins(), 0);

    kept->HandleCollectionBtnClick();
    // The bubble is closed by the first click, so the second must neither pay nor call back.
    kept->HandleCollectionBtnClick();
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(Collected, std::vector<double>{20});
    EXPECT_TRUE(other->GetCanvas()->IsEnabled());

    // The label is shortened to 1.23M, but the full amount is paid: 20 + 1234567 = 1234587.
    other->HandleCollectionBtnClickWithNoForceDesect();
    EXPECT_EQ(Coins(), 1234587);
}

TEST_F(IncomeTest, BubblesAreMadeOnDemandAndReused) {
    std::size_t made = 0;
    // Twelve bubbles are open at once in each round. The second round has to reuse those of the
    // first, so 24 coins are paid while 12 bubbles exist.
    for (int round = 0; round < 2; ++round) {
        std::vector<Ref<IncomeCollectionUI>> open;
        open.reserve(12);
        for (int i = 0; i < 12; ++i)
            open.push_back(Collector->CollectIncomeAt({}, 1, {}, false));
        for (const Ref<IncomeCollectionUI>& bubble : open)
            bubble->HandleCollectionBtnClick();
        made = Collector->Object().GetComponentsInChildren<IncomeCollectionUI>().size();
    }
    EXPECT_EQ(Coins(), 24);
    EXPECT_EQ(made, 12u);
}

TEST_F(IncomeTest, ThePurpleBubbleComesAndGoes) {
    const Ref<IncomeCollectionUI> purple = Collector->Object().Find("PurpleBubble")->GetComponent<IncomeCollectionUI>();
    // This callback gets no amount, so it notes the balance instead. Reading 70 there proves that
    // the coins are credited before the callback runs.
    Collector->CollectPurpleIncomeAt({}, 70, {Collector, [this] { Collected.push_back(Coins()); }}, false);
    EXPECT_TRUE(purple->GetCanvas()->IsActiveAndEnabled());
    purple->HandleCollectionBtnClick();
    EXPECT_EQ(Collected, std::vector<double>{70});
    EXPECT_FALSE(purple->Object().IsActive());
}

TEST_F(IncomeTest, ASilentCreditFloatsItsAmountForASecond) {
    const auto popup = [] { return Manager<IncomeUIManager>()->Object().GetComponentInChildren<IncomeUI>(); };
    // The automatic credit pays and calls back without a popup; the silent one after it also
    // floats its amount.
    Collector->AutoCollectIncomeAt({}, 50, Note(), false);
    EXPECT_FALSE(popup());

    Collector->SilentCollectIncomeAt({}, 950, Note(), false);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Collected, (std::vector<double>{50, 950}));
    EXPECT_EQ(TextOf(*popup()), "+950.00<sprite=0>");
    Run(1.1);
    EXPECT_FALSE(popup());
}

// The camera follows the player to every zone, so a bubble looks as large at the furthest station as at the first.
class IncomeBubblesOfATown : public PlayedGame, public ::testing::WithParamInterface<int> {
protected:
    IncomeBubblesOfATown() {
        // The era has to be chosen before the town is entered.
        Options.Era = GetParam();
        EnterTown();
    }
};

TEST_P(IncomeBubblesOfATown, AreAllOfOneSize) {
    std::vector<float> scales;
    // Stations that are not built yet are included, so the furthest places count too.
    for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>(Inactive::Include)) {
        const Ref<IncomeCollectionUI> bubble =
            TovakSDK::IncomeCollector->CollectIncomeAt(station->CashCollectionTransform()->Position(), 1, {}, false);
        scales.push_back(bubble->Object().LocalScale().x);
        // The scale is read first, because the click hands the bubble back for reuse.
        bubble->HandleCollectionBtnClickWithNoForceDesect();
    }
    // Keeps the test from passing on a nearly empty town, and minmax must not be given an empty
    // range.
    ASSERT_GE(scales.size(), 15u);
    const auto [smallest, largest] = std::ranges::minmax(scales);
    EXPECT_LT(largest / smallest, 1.05f);
}

INSTANTIATE_TEST_SUITE_P(Eras, IncomeBubblesOfATown, ::testing::ValuesIn(ListedEras()),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace Testing
