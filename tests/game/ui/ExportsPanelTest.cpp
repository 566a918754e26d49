/*
 * Plays a developer scene by scripts of taps and waits, and judges it by the texts on the screen,
 * the state of the Accept button and the currency balances. The fixture opens the panel before
 * each test, which then takes an order through its whole cycle, tries orders that cannot be met,
 * or closes and reopens the panel. That something is gone is checked by FindTarget throwing.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/dormant/ExportsPanelUI.h"
#include "game/ui/panels/UIPanelManager.h"
#include "playtest/Driver.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using Playtest::IsTextVisible;

// The developer scene's stand-in export zone: 80 wheat, a train for 100, and orders for 50 (paying four coins a
// sheaf), 120 and 90 wheat.
class ExportsPanelTest : public PlayedGame {
protected:
    // The scene has to be chosen before the first Play. Each test body therefore starts with the
    // panel open and the stock untouched.
    ExportsPanelTest() {
        Options.Scene = "older-panels";
        Play("grow\nwait 3\ntap \"Exports\"\nwait 1");
    }

    static double Balance(Bindings::Currency currency) { return TovakSDK::Currency->GetCurrencyCount(currency); }
    // A refused order leaves the button in place but not interactable, so finding it is not
    // enough. The object must exist when this is called.
    static bool CanAccept() {
        const Ref<GameObject> accept = Scenes::Get().Find("/ExportsPopup/Window/Body/Order/Actions/Accept");
        return accept->GetComponent<Button>()->IsInteractable();
    }
};

TEST_F(ExportsPanelTest, AnOrderIsAcceptedDeliveredCollectedAndFollowedByACooldown) {
    EXPECT_TRUE(IsTextVisible("Orders ready"));
    EXPECT_TRUE(IsTextVisible("100.0")) << "the train's capacity";
    // 50 wheat at four coins each.
    EXPECT_TRUE(IsTextVisible("200.00")) << "the first order's reward";
    ASSERT_TRUE(CanAccept());
    EXPECT_FALSE(IsTextVisible("Not enough goods"));
    EXPECT_FALSE(IsTextVisible("Too big for the train"));

    Play("tap \"Accept\"\nwait 3");
    // The wheat is taken on acceptance, not on delivery: 80 less 50 leaves 30.
    EXPECT_EQ(Balance(Bindings::Currency::Wheat), 30);
    EXPECT_TRUE(IsTextVisible("Delivering"));
    // While an order is under way it can be neither accepted again nor exchanged for another
    // trader's.
    EXPECT_THROW(Playtest::FindTarget("Accept"), Playtest::Failure);
    EXPECT_THROW(Playtest::FindTarget("Trader2"), Playtest::Failure);

    // Waits for the text itself, with a limit, as the delivery has its own length.
    Play("until \"Delivered!\" 5");
    EXPECT_TRUE(IsTextVisible("100%"));
    // Read after the delivery and before the tap, so the difference shows that collecting is what
    // pays.
    const double coins = Balance(Bindings::Currency::Coin);
    Play("tap \"Collect\"\nwait 2");
    EXPECT_DOUBLE_EQ(Balance(Bindings::Currency::Coin) - coins, 200);
    EXPECT_TRUE(IsTextVisible("New orders in"));
    EXPECT_THROW(Playtest::FindTarget("Collect"), Playtest::Failure);

    // The orders are back, but the 30 sheaves left are fewer than the barge wants.
    Play("until \"Orders ready\" 12");
    EXPECT_NO_THROW(Playtest::FindTarget("Trader1"));
    EXPECT_TRUE(IsTextVisible("Not enough goods"));
    // The first order wants 50 again, and only 30 are left.
    EXPECT_FALSE(CanAccept());
}

TEST_F(ExportsPanelTest, OrdersTooBigForTheTrainOrTheStockCannotBeAccepted) {
    // The train holds 100 and the stock is 80. An order of 120 fails on both, 90 fails on stock
    // alone, and 50 passes. The good order comes last, so it also shows that Accept recovers after
    // two refusals.
    const struct {
        const char* tab;
        bool isTooBig;
        bool isShort;
    } cases[] = {{"Trader2", true, true}, {"Trader3", false, true}, {"Trader1", false, false}};
    for (const auto& [tab, isTooBig, isShort] : cases) {
        Play(std::string("tap \"") + tab + "\"\nwait 0.2");
        EXPECT_EQ(IsTextVisible("Too big for the train"), isTooBig) << tab;
        EXPECT_EQ(IsTextVisible("Not enough goods"), isShort) << tab;
        EXPECT_EQ(CanAccept(), !isTooBig && !isShort) << tab;
    }
    // Even with wheat to spare, the train still cannot carry 120.
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Wheat, 100);
    // The loop ended on Trader1, so the big order has to be chosen again. The stock is now 180,
    // which leaves the train as the only reason to refuse.
    Play("tap \"Trader2\"\nwait 0.2");
    EXPECT_FALSE(IsTextVisible("Not enough goods"));
    EXPECT_FALSE(CanAccept());
}

TEST_F(ExportsPanelTest, ClosingReportsOnceAndLeavesThePanelClosed) {
    // The callback holds this counter by reference, so it must outlive the panel's use of the
    // config.
    int closed = 0;
    const Ref<IUIPanel> panel = TovakSDK::UIPanel->GetUpgradePanelUIFor(UIPanelType::ExportsPanel);
    ExportsPanelUIConfig config;
    config.OnPanelClosed = {panel, [&closed] { ++closed; }};
    panel->Build(config);
    panel->Show();
    EXPECT_TRUE(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::ExportsPanel));
    Play("tap \"ExportsPopup/Window/Close\"\nwait 0.5");
    // The fixture had already opened the panel, and it was built and shown again here, yet one
    // close must report exactly once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::ExportsPanel));

    // Opened again by its user, it is open once more.
    Play("tap \"Exports\"\nwait 1");
    EXPECT_TRUE(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::ExportsPanel));
    EXPECT_TRUE(IsTextVisible("Wants"));
}

} // namespace
} // namespace Testing
