/*
 * Runs timed power-ups in a small town spawned from text: which offers come up, what a purchase
 * takes, how long a power-up lasts and when the next pick is ready. Each test calls Open() first,
 * since it spawns the objects and finds the two managers that the rest relies on. Offers depend on
 * a count of the picks taken so far, which a purchase raises. Run() then moves time on, to just
 * before and just after each deadline.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/progression/boosts/dormant/PowerUpManager.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/dormant/PowerUpSelection.h"
#include "support/SdkTest.h"

namespace {

using namespace Tovak;

// The tests below see k_Profit run for 8 seconds and k_Service for 5, whatever the names say.
constexpr PowerUp k_Profit = PowerUp::Overall_Profit_Boost_2x;
constexpr PowerUp k_Stocking = PowerUp::Auto_Tissue_Stocking_45s;
constexpr PowerUp k_Service = PowerUp::Instant_Service_30s;

using Selection = PowerUpSelectionManager::PowerUpSelectionConfig;

// Splices `pool` into the text as the value of m_PowerUps, so it must be a YAML list on one line,
// such as "[]". The two rigged lists serve the first two picks. Only the profit boost has a
// display for its running time, so the test of the display uses that one.
std::string Town(std::string_view pool) {
    return std::string(R"(
components: {GameManager: }
children:
  - {name: CountDownManager, template: templates/managers/countdowns}
  - name: PowerUps
    components:
      PowerUpManager:
        m_PowerUpConfigDict:
          Overall_Profit_Boost_2x: dev/workbench/power-ups/profit
          Auto_Tissue_Stocking_45s: dev/workbench/power-ups/stocking
          Instant_Service_30s: dev/workbench/power-ups/service
        m_PowerUpDisplayUIDict: {Overall_Profit_Boost_2x: ../Screen/Running/Profit}
        m_PowerUpUIManager: ../Screen
        m_SelectionManager: .
      PowerUpSelectionManager:
        m_RiggedPowerUps:
          - Rewards: [{PowerUp: Auto_Tissue_Stocking_45s, SelectionType: BUY_COIN, Cost: 500}]
          - Rewards: [{PowerUp: Overall_Profit_Boost_2x, SelectionType: FREE}]
        m_PowerUps: )") +
           std::string(pool) + R"(
  - name: Screen
    components:
      PowerUpUIManager:
        m_PowerUpManager: ../PowerUps
        m_UIItems: [Panel/Offer1, Panel/Offer2, Panel/Offer3]
        m_TimerHolder: Pick/Timer
        m_AvailableHolder: Pick/Available
        m_GetAllBtnHolder: All
        m_TimerText: Pick/Timer
        m_SelectionPanelCanvas: Panel
        m_PowerUpDisplayCanvas: Running
        m_PowerUpTimerCanvas: Pick
    children:
      - name: Panel
        active: false
        children:
          - {name: Offer1, template: dev/workbench/widgets/offer}
          - {name: Offer2, template: dev/workbench/widgets/offer}
          - {name: Offer3, template: dev/workbench/widgets/offer}
      - {name: All}
      - {name: Pick, children: [{name: Available, active: false}, {name: Timer, text: {text: ""}}]}
      - {name: Running, active: false, children: [{name: Profit, template: dev/workbench/widgets/running, with: {icon: coin}}]}
)";
}

class TimedPowerUps : public Testing::SdkTest {
protected:
    void Open(std::string_view pool = "[Overall_Profit_Boost_2x, Auto_Tissue_Stocking_45s, Instant_Service_30s]") {
        Root = Spawn(Town(pool));
        Step();
        Manager = Root->Find("PowerUps")->GetComponent<PowerUpManager>();
        Selector = Root->Find("PowerUps")->GetComponent<PowerUpSelectionManager>();
    }
    // Slots count from 1, so Offer(1) shows the first entry of the list that GetNextRewards
    // returns.
    Ref<PowerUpSelectionUIItem> Offer(int slot) const {
        return Root->Find("Screen/Panel/Offer" + std::to_string(slot))->GetComponent<PowerUpSelectionUIItem>();
    }
    double Coins() const { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }

    Ref<GameObject> Root;
    Ref<PowerUpManager> Manager;
    Ref<PowerUpSelectionManager> Selector;
};

TEST_F(TimedPowerUps, OffersFollowTheRiggedListsAndThenNameDifferentPowerUps) {
    Open();
    EXPECT_EQ(Selector->GetNextRewards(0).front().PowerUp, k_Stocking);
    EXPECT_EQ(Selector->GetNextRewards(1).front().PowerUp, k_Profit);
    // From the third pick on, offers are drawn from the pool, so one draw could differ by luck;
    // thirty are checked. With a pool of three, three different names mean that each power-up
    // appears exactly once.
    for (int i = 0; i < 30; ++i) {
        const std::vector<Selection> offers = Selector->GetNextRewards(2);
        ASSERT_EQ(offers.size(), 3u);
        std::set<PowerUp> named;
        for (const Selection& offer : offers) {
            named.insert(offer.PowerUp);
            EXPECT_GE(offer.Cost, 10);
            EXPECT_LE(offer.Cost, 999);
        }
        EXPECT_EQ(named.size(), 3u);
    }
}

TEST_F(TimedPowerUps, APoolOfFewerThanThreeOffersWhatItHas) {
    Open("[Instant_Service_30s, Overall_Profit_Boost_2x]");
    // Pick 5 lies beyond the rigged lists, so the size of the pool alone sets the number of
    // offers: two here, and none for the empty pool.
    EXPECT_EQ(Selector->GetNextRewards(5).size(), 2u);
    // Removes the first town at once, so that the second does not run beside it. The next Open()
    // replaces the references that pointed into it.
    Root->DestroyNow();
    Open("[]");
    EXPECT_TRUE(Selector->GetNextRewards(5).empty());
}

TEST_F(TimedPowerUps, ACoinOfferTooDearIsCoveredAndPaysNothing) {
    Open();
    // The first rigged offer costs 500, so 100 coins cannot pay for it.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 100);
    Root->Find("Screen")->GetComponent<PowerUpUIManager>()->Btn_OpenSelectionPanel();
    Run(1);
    const Ref<GameObject> offer = Offer(1)->Object();
    EXPECT_EQ(offer->Find("Title")->GetComponent<Label>()->PlainText(), "Auto Harvest");
    EXPECT_TRUE(offer->Find("Buy")->IsActive());
    EXPECT_FALSE(offer->Find("Free")->IsActive());
    EXPECT_TRUE(offer->Find("Buy/Cover")->IsActive());
    EXPECT_EQ(offer->Find("Buy/Caption")->GetComponent<Label>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(offer->Find("Buy/Button")->GetComponent<Button>()->IsInteractable());

    // Even a call that gets past the cover takes nothing and gives nothing.
    Offer(1)->Btn_BuyCoin();
    EXPECT_EQ(Coins(), 100);
    EXPECT_FALSE(Manager->IsPowerUpActive(k_Stocking));
    EXPECT_EQ(Manager->IterationCount(), 0);

    // 600 - 500 leaves 100, the same balance as after the refused purchase. The active power-up
    // and the count are what tell the two apart.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 600);
    Offer(1)->Btn_BuyCoin();
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(Manager->IsPowerUpActive(k_Stocking));
    EXPECT_EQ(Manager->IterationCount(), 1);
    // The count is in the save data too, not just in the manager.
    EXPECT_EQ(TovakSDK::DB->GetPayload<PowerUpManager::Payload>("KEY_POWERUP").IterationCount, 1);
}

TEST_F(TimedPowerUps, ATakenPowerUpRunsOutAndTheNextPickIsReadyTenSecondsOn) {
    Open();
    std::vector<std::pair<PowerUp, int>> changes;
    // Each change arrives with a number, 1 when the power-up starts and 0 when it ends, so one
    // full run leaves exactly two entries.
    Manager->OnPowerUpStateChange.Connect(Root,
                                          [&](PowerUp powerUp, int state) { changes.emplace_back(powerUp, state); });
    int completions = 0;
    Manager->ActivatePowerUp(k_Profit, {Root, [&] { ++completions; }});
    const Ref<GameObject> display = Root->Find("Screen/Running/Profit");
    EXPECT_TRUE(Root->Find("Screen/Running")->IsActive());
    EXPECT_TRUE(display->IsActive());
    EXPECT_EQ(display->Find("Time")->GetComponent<Label>()->PlainText(), "00:08");
    // Stops at 7.9 of the 8 seconds; the next 0.2 carry it past the end.
    Run(7.9);
    EXPECT_TRUE(Manager->IsPowerUpActive(k_Profit));
    Run(0.2);
    EXPECT_FALSE(Manager->IsPowerUpActive(k_Profit));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(display->IsActive());
    EXPECT_FALSE(Root->Find("Screen/Running")->IsActive());
    EXPECT_EQ(changes, (std::vector<std::pair<PowerUp, int>>{{k_Profit, 1}, {k_Profit, 0}}));

    EXPECT_FALSE(Root->Find("Screen/Pick/Available")->IsActive());
    // Now 7.9 + 0.2 + 2.6 = 10.7 seconds after the power-up was taken. The ten seconds to the next
    // pick count from that moment: counted from its end, they would last until second 18.
    Run(2.6);
    EXPECT_TRUE(Root->Find("Screen/Pick/Available")->IsActive());
    EXPECT_FALSE(Root->Find("Screen/Pick/Timer")->IsActive());
}

TEST_F(TimedPowerUps, AButtonUsedTwiceRunsOneCountdownOfTwiceTheTime) {
    Open();
    int completions = 0;
    Manager->UsePowerUp(k_Service, {Root, [&] { ++completions; }});
    Run(1);
    Manager->UsePowerUp(k_Service, {Root, [&] { ++completions; }});
    ASSERT_TRUE(Manager->RemainingRunTime(k_Service));
    // Two uses give 5 + 5 = 10 seconds, of which one has passed.
    EXPECT_NEAR(Manager->RemainingRunTime(k_Service).value(), 9, 0.05);
    // Reaches 9.8 seconds in all, still running; the 0.3 below make it 10.1. Only one of the two
    // callbacks is run, and the remaining time is then empty and not 0.
    Run(8.8);
    EXPECT_TRUE(Manager->IsPowerUpActive(k_Service));
    Run(0.3);
    EXPECT_FALSE(Manager->IsPowerUpActive(k_Service));
    EXPECT_FALSE(Manager->RemainingRunTime(k_Service));
    EXPECT_EQ(completions, 1) << "the second use only lengthened the first";
}

} // namespace
