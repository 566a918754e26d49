/*
 * Checks that currency sent across the screen as icons reaches the wallet exactly once, whatever
 * interrupts the flight. Collect starts a flight through CurrencyManager, Books records the
 * changes it reports and Completions counts the final callbacks. The settling tests share one
 * path: StartChainedReward leaves coins in the air with gems waiting behind them, the test
 * interrupts, and ExpectChainedRewardPaidOnce checks the totals. The other tests cover limits,
 * spending, the decorative stream, sprites and the gem panel.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyItemUI.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "support/SdkTest.h"

#include <functional>
#include <limits>
#include <set>

namespace {

using namespace Tovak;
using Bindings::Currency;
using ::testing::ElementsAre;

class Ledger : public Component, public ICurrencyUpdateListener {
public:
    std::vector<Currency> CurrencyToListenToForUpdates() const override { return EnumValues<Currency>(); }
    // Neither the currency nor the new balance is kept, so a test that compares Changes has to
    // move one currency at a time.
    void OnCurrencyUpdated(Currency, double, double change) override { Changes.push_back(change); }

    std::vector<double> Changes;
};

class Flights : public Testing::SdkTest {
protected:
    // Books already exists here, because member initializers run before the constructor's body.
    Flights() { Wallet().AddCurrencyUpdateListener(Books); }

    static CurrencyManager& Wallet() { return *TovakSDK::Currency; }
    static double Balance(Currency currency) { return Wallet().GetCurrencyCount(currency); }
    static std::size_t IconsInTheAir() { return Scenes::Get().FindAll<CurrencyItemUI>().size(); }

    // These belong to the scene.
    Action Completion() {
        // The Action is tied to Books, which a scene change takes away, while the counter sits in
        // the fixture and outlives both the scene and the SDK.
        return {Books, [this] { ++Completions; }};
    }
    void Collect(Currency currency, CollectionData data, bool isSilent = false) {
        Wallet().CollectCurrencyWithUIEffect(currency, {}, {}, data, isSilent, Completion());
    }

    // 100 coins, of which some have landed, and 7 gems that set off when the coins are in.
    void StartChainedReward() {
        // Completion hangs on the gems alone, and the gems start from the coins' callback, so
        // Completions reaches 1 only when both legs are through.
        const Action thenGems{Books, [this] { Collect(Currency::Jewel, CollectionData::InPieces(7)); }};
        Wallet().CollectCurrencyWithUIEffect(Currency::Coin, {}, {}, CollectionData::InTenths(100), false, thenGems);
        // At 20 of 100 coins some icons have paid and others have not, so both a lost remainder
        // and a double payment would change the total.
        ASSERT_TRUE(RunUntil([] { return Balance(Currency::Coin) >= 20; }, 2));
    }
    void ExpectChainedRewardPaidOnce() {
        // The wait gives a second payment, or an icon left behind, time to show up before the
        // exact checks.
        Run(4);
        EXPECT_EQ(Balance(Currency::Coin), 100);
        EXPECT_EQ(Balance(Currency::Jewel), 7);
        EXPECT_EQ(Completions, 1);
        EXPECT_EQ(IconsInTheAir(), 0u);
    }

    Ref<Ledger> Books = GameObject::Create("books")->AddComponent<Ledger>();
    int Completions = 0;
};

// Each case gives the icon data and the changes expected as the icons land. Three icons of 7/3
// have running sums of 2.33, 4.67 and 7, cut to 2, 4 and 7, hence 2, 2, 3. Four of 14.4 make 57.6,
// paid as 58. A count of 2.5 at 2 each lands three times, the last with the 1 that remains. A
// count of zero changes nothing, even with an amount that is no number, but still completes.
TEST_F(Flights, PayShareByShareAndAlwaysComplete) {
    const struct {
        Currency What;
        CollectionData Data;
        std::vector<double> Shares;
    } cases[] = {
        {Currency::Coin, {5, 20}, {20, 20, 20, 20, 20}},
        {Currency::Jewel, {3, 7.0 / 3}, {2, 2, 3}},
        {Currency::Potion, {4, 14.4f}, {14, 15, 14, 15}},
        {Currency::Coin, {2.5, 2}, {2, 2, 1}},
        {Currency::Coin, {0.5, 1}, {0.5}},
        {Currency::Coin, {0, 1}, {}},
        {Currency::Jewel, {0, std::nan("")}, {}},
    };
    for (const auto& [what, data, shares] : cases) {
        Books->Changes.clear();
        Completions = 0;
        Collect(what, data);
        // Completion must not come from inside the call, not even for a flight that has nothing to
        // pay.
        EXPECT_EQ(Completions, 0);
        ASSERT_TRUE(RunUntil([this] { return Completions > 0; }, 3));
        EXPECT_EQ(Books->Changes, shares);
        Run(1);
        EXPECT_EQ(Completions, 1);
    }
}

TEST_F(Flights, TotalsAreExact) {
    Wallet().SetCurrencyCount(Currency::Coin, 5);
    // Ten doubles of 0.1 added one by one miss 1, and 14.4 has no exact float, so plain adding up
    // would fail the exact comparisons below.
    Collect(Currency::Coin, CollectionData::InTenths(1));
    Collect(Currency::Potion, {10, 144 / 10.0f});
    Collect(Currency::Wheat, CollectionData::InTenths(3e60));
    // A silent flight credits nothing, which leaves the gems at 0, but it does complete and is the
    // fourth of the Completions.
    Collect(Currency::Jewel, CollectionData::InPieces(50), true);
    Run(3);
    EXPECT_EQ(Balance(Currency::Coin), 6);
    EXPECT_EQ(Balance(Currency::Potion), 144);
    EXPECT_DOUBLE_EQ(Balance(Currency::Wheat), 3e60);
    EXPECT_EQ(Balance(Currency::Jewel), 0);
    EXPECT_EQ(Completions, 4);
}

TEST_F(Flights, SpendingDebitsThePriceAndNoMore) {
    Wallet().SetCurrencyCount(Currency::Coin, 100);
    // The prices sum to 37.5, which leaves 62.5 of 100. The free one must still call back.
    for (const double price : {35.0, 2.5, 0.0})
        Wallet().SpendCurrencyWithUIEffect(Currency::Coin, {}, {}, price, false, Completion());
    Run(3);
    EXPECT_EQ(Balance(Currency::Coin), 62.5);
    EXPECT_EQ(Completions, 3);
}

// Whatever credits it, the wallet holds no more than the next start reads from the save: a credit that would overflow
// it fills it, with the player's own amount in it, a balance below zero is zero, and one that is infinite or no number
// is refused.
TEST_F(Flights, NoCreditLeavesABalanceThatTheNextStartWouldRefuse) {
    // The limit is asked of the wallet for this currency, so the expectation moves with it.
    const double k_Full = CurrencyManager::LargestAmountOf(Currency::Jewel);
    constexpr double k_Own = 20;
    const struct {
        const char* Name;
        std::function<void()> Credit;
        double Balance;
    } cases[] = {
        {"two credits of 6e99",
         [] {
             Wallet().IncrementCurrencyCountBy(Currency::Jewel, 6e99);
             Wallet().IncrementCurrencyCountBy(Currency::Jewel, 6e99);
         },
         k_Full},
        {"a grant of 1e101 with icons",
         [] { Wallet().GrantCurrencyWithUIEffect(Currency::Jewel, {}, {}, CollectionData::InTenths(1e101)); }, k_Full},
        {"icons of 1e101 that pay as they land", [this] { Collect(Currency::Jewel, CollectionData::InTenths(1e101)); },
         k_Full},
        {"a balance set to infinity",
         [] { Wallet().SetCurrencyCount(Currency::Jewel, std::numeric_limits<double>::infinity()); }, k_Own},
        {"a credit that is no number",
         [] { Wallet().IncrementCurrencyCountBy(Currency::Jewel, std::numeric_limits<double>::quiet_NaN()); }, k_Own},
        {"a balance set below zero", [] { Wallet().SetCurrencyCount(Currency::Jewel, -5); }, 0},
    };
    for (const auto& [name, credit, balance] : cases) {
        SCOPED_TRACE(name);
        // Resetting to 20 keeps the cases independent and makes a refused credit visible as an
        // unchanged 20.
        Wallet().SetCurrencyCount(Currency::Jewel, k_Own);
        credit();
        Run(3);
        EXPECT_EQ(Balance(Currency::Jewel), balance);
        // The crash saves nothing by itself, so the second check reads what this commit wrote and
        // shows that loading accepts it unchanged.
        ASSERT_TRUE(TovakSDK::DB->CommitDB());
        Crash();
        StartSdk();
        EXPECT_EQ(Balance(Currency::Jewel), balance);
    }
}

TEST_F(Flights, AreSettledBeforeTheCommitAtQuit) {
    StartChainedReward();
    // Quitting has to land the coins, start the gems and land those too before it writes, or the
    // rest would be missing after the start.
    RestartSdk();
    ExpectChainedRewardPaidOnce();
}

TEST_F(Flights, AreSettledBeforeTheCommitAtFocusLoss) {
    StartChainedReward();
    // Losing focus is the last chance to save here, as the crash that follows writes nothing.
    World().SetFocus(false);
    Crash();
    StartSdk();
    ExpectChainedRewardPaidOnce();
}

TEST_F(Flights, AreSettledBeforeTheEraWipe) {
    StartChainedReward();
    // The wallet outlives the wipe, so the whole reward must be in it by the time DeleteDB writes;
    // the crash allows no later commit.
    TovakSDK::DB->DeleteDB();
    Crash();
    StartSdk();
    ExpectChainedRewardPaidOnce();
}

TEST_F(Flights, AreSettledWhileTheirSceneIsStillThere) {
    StartChainedReward();
    // Books goes with the old scene, and both callbacks are tied to it, so settling any later
    // would lose the gems and the completion.
    LoadScene("objects: []");
    ExpectChainedRewardPaidOnce();
}

TEST_F(Flights, SurviveTheKillingOfAllTweens) {
    StartChainedReward();
    Tween::KillAll();
    ExpectChainedRewardPaidOnce();
}

TEST_F(Flights, TheDecorativeStreamRunsOnceAndPaysNothing) {
    Wallet().StartCurrencyUIEffect(Currency::Coin, {}, {}, true);
    // The second start must not open a second stream: the single end call below has to clear the
    // air.
    Wallet().StartCurrencyUIEffect(Currency::Coin, {}, {}, true);
    Run(2);
    EXPECT_GT(IconsInTheAir(), 0u);
    Wallet().EndCurrencyUIEffect();
    Run(1);
    EXPECT_EQ(IconsInTheAir(), 0u);
    EXPECT_THAT(Books->Changes, ElementsAre());
}

TEST_F(Flights, EveryCurrencyHasAPictureAndEveryEraItsCoin) {
    for (const Currency currency : EnumValues<Currency>())
        EXPECT_TRUE(Wallet().GetCurrencySprite(currency)) << EnumName(currency);
    std::set<const Sprite*> coins;
    // The coin is taken before the era is completed, so the last era, where CompleteLevel gives
    // false, is still counted.
    do {
        coins.insert(Wallet().GetCurrencySprite(Currency::Coin).Get());
    } while (TovakSDK::GameLevel->CompleteLevel());
    EXPECT_EQ(coins.size(), 6u);
    // A level without a coin of its own falls back to the first.
    EXPECT_EQ(Wallet().GetCoinIconForLevel(99), Wallet().GetCoinIconForLevel(1));
}

TEST_F(Flights, AGemPanelStaysHiddenUntilTheFirstGem) {
    // Each call spawns a new panel, so the test sees the state a panel starts in, not how an open
    // one reacts.
    const auto isShown = [this] {
        return Spawn(R"(
components: {CurrencyPanelUI: {ThisCurrency: Jewel, CurrencyText: Amount, m_ContentParent: Amount}}
children: [{name: Amount, text: "0"}])")
            ->Child(0)
            .IsActive();
    };
    EXPECT_FALSE(isShown());
    Wallet().SetCurrencyCount(Currency::Jewel, 3);
    EXPECT_TRUE(isShown());
    // Having had a gem once is what counts: a panel spawned at a balance of 0 is now shown.
    Wallet().SetCurrencyCount(Currency::Jewel, 0);
    EXPECT_TRUE(isShown());
}

} // namespace
