/*
 * Exercises the template screens, reward effects, item shop and card prototype by spawning small
 * object trees from YAML and reading back labels, active flags, wallet counts and stored
 * preferences. Each fixture adds the content its prefabs and configs are loaded from, so that has
 * to happen before anything is spawned. Most results appear only after frames have passed, so
 * tests act, advance time with Step, Run or RunUntil, and then look. The wallet and the
 * preferences are shared state: amounts add up within a test, and the shop's purchases are read
 * back from the preferences after a restart.
 */
#include "engine/content/Content.h"
#include "engine/ui/Label.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/templates/cards/CardDataSO.h"
#include "game/templates/cards/GatchaManagerPanel.h"
#include "game/templates/effects/CoinCollectEffect.h"
#include "game/templates/effects/StylishInstantiator.h"
#include "game/templates/inventory/InventoryBuilder.h"
#include "game/templates/inventory/InventoryController.h"
#include "game/templates/screens/CanvasManager.h"
#include "game/ui/TovakProgressBar.h"
#include "platform/Preferences.h"
#include "support/SdkTest.h"

#include <set>

using namespace Tovak;
using testing::ElementsAre;

namespace {

double Coins() {
    return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
}

// The object must exist and carry a Label, as both are dereferenced directly.
std::string TextOf(const Ref<GameObject>& object) {
    return object->GetComponent<Label>()->PlainText();
}

class TemplateScreens : public Testing::SdkTest {
protected:
    // All four screens start inactive, so whichever one is showing later was switched on by the
    // manager. The field values are names of child objects, and a dot stands for the object
    // itself.
    Ref<CanvasManager> Screens() {
        return Spawn(R"(
canvas: {}
components: {CanvasManager: {m_CanvasEntities: [Start, Game, Won, Lost]}}
children:
  - {name: Start, active: false, components: {CanvasEntity: {m_CanvasType: StartScreen}}}
  - {name: Game, active: false, components: {CanvasEntity: {m_CanvasType: GameScene}}}
  - name: Won
    active: false
    components: {CanvasEntity: {m_CanvasType: GameOverSuccessScreen, m_Appreciation: Praise, m_CoinEffect: Coins, m_CoinValueText: Amount}}
    children:
      - {name: Praise, text: "-", components: {SuccessMessageUI: {m_MessageTM: .}}}
      - {name: Amount, text: "-"}
      - {name: Coins, active: false}
  - name: Lost
    active: false
    components: {CanvasEntity: {m_CanvasType: GameOverFailScreen, m_CustomText: Reason}}
    children: [{name: Reason, text: "-"}]
)")
            ->GetComponent<CanvasManager>();
    }

    // Needs a current screen, so the tests let one frame pass after spawning before they call it.
    static CanvasType Shown(const CanvasManager& screens) { return screens.CurrentCanvasEntity()->CanvasType(); }
};

TEST_F(TemplateScreens, TheScreensLockOnceTheLevelIsWonOrLost) {
    const Ref<CanvasManager> screens = Screens();
    Step();
    EXPECT_EQ(Shown(*screens), CanvasType::StartScreen);
    screens->_Handle_Button_Start();
    EXPECT_EQ(Shown(*screens), CanvasType::GameScene);
    EXPECT_FALSE(screens->Object().Find("Start")->IsActive());

    // A delayed loss was asked for first: it still comes after its wait, and the win asked for later does not.
    screens->SwitchCanvasAfter(CanvasType::GameOverFailScreen, 1, "Too slow");
    screens->SwitchCanvas(CanvasType::GameOverSuccessScreen, {}, 30);
    EXPECT_EQ(Shown(*screens), CanvasType::GameScene);
    // Slightly longer than the one second wait, so the delayed loss has come by the time of the
    // check.
    Run(1.1);
    EXPECT_EQ(Shown(*screens), CanvasType::GameOverFailScreen);
    EXPECT_EQ(TextOf(screens->Object().Find("Lost/Reason")), "Too slow");
    screens->_Handle_Button_Start();
    EXPECT_EQ(Shown(*screens), CanvasType::GameOverFailScreen);

    // Only the test switch gets past the lock.
    screens->TestCanvasChange(CanvasType::GameOverSuccessScreen);
    EXPECT_EQ(Shown(*screens), CanvasType::GameOverSuccessScreen);
    // The test switch passes no coin amount, so the label reads 0. The 30 of the refused win left
    // no trace.
    EXPECT_EQ(TextOf(screens->Object().Find("Won/Amount")), "0");
    EXPECT_TRUE(screens->Object().Find("Won/Coins")->IsActive());
}

TEST_F(TemplateScreens, TheFirstLevelsAlwaysAmazeAndNoControllerIsNoFault) {
    const Ref<CanvasManager> screens = Screens();
    Step();
    // Without a level controller the number is left as it is and the level counts as a first one.
    const Ref<GameObject> label = Spawn("{text: Level 1, components: {LevelNumberUI: {m_LevelTM: .}}}");
    EXPECT_EQ(TextOf(label), "Level 1");
    // This win is the first ending asked for, so it goes through at once and hands its 40 to the
    // amount label.
    screens->SwitchCanvas(CanvasType::GameOverSuccessScreen, {}, 40);
    EXPECT_EQ(TextOf(screens->Object().Find("Won/Praise")), "AMAZING!");
    EXPECT_EQ(TextOf(screens->Object().Find("Won/Amount")), "40");
}

TEST_F(TemplateScreens, TheMeterTakesTheZoneUnderItsPointer) {
    const Ref<GameObject> meter = Spawn(R"(
components:
  MultiplierMeter:
    transform_Pointer: Pointer
    m_ForwardTime: 1
    m_BackwardTime: 1
    coinsEarnedInLevel: 10
    m_CoinValue: Value
    zones: [{multiplier: 2, angleToZone: 45}, {multiplier: 3, angleToZone: 90}, {multiplier: 5, angleToZone: 135}, {multiplier: 4, angleToZone: 180}]
children: [{name: Pointer}, {name: Value, text: "0"}]
)");
    MultiplierMeter& dial = *meter->GetComponent<MultiplierMeter>();
    Step();
    // Stopping ends the pointer's own sweep, which would otherwise overwrite the angles set by
    // hand below. The active zone still follows the pointer after that.
    dial.Stop();
    // A zone's angle is its upper edge: 30 lies below 45 and gives zone 0, 100 lies between 90 and
    // 135 and gives zone 2, and 170 gives zone 3. The pointer turns the negative way around z,
    // hence the minus sign in the rotation.
    for (const auto& [angle, zone] : std::vector<std::pair<float, int>>{{30, 0}, {100, 2}, {170, 3}}) {
        meter->Find("Pointer")->SetLocalRotation(Euler({0, 0, -angle}));
        Step();
        EXPECT_EQ(dial.ActiveZone(), zone) << angle;
    }
    // The pointer was left at 170, in the zone with multiplier 4, so the 10 coins earned show as
    // 40.
    EXPECT_EQ(TextOf(meter->Find("Value")), "40");
    // Stopped already, so the pick keeps its earlier value.
    dial.CollectMultiplier();
    // A fresh pick would give 4 here, the multiplier of the zone the pointer now rests in, so a 2
    // shows that no new pick was made.
    EXPECT_EQ(dial.pickedMultiplier, 2);
}

class TemplateEffects : public Testing::SdkTest {
protected:
    Ref<GameObject> Burst() {
        return Spawn(R"(
canvas: {}
components: {CoinCollectEffect: {m_CoinPrefab: "template:test/coin", m_SourceTarget: Source, m_TargetUI: Target}}
children: [{name: Source, rect: 10}, {name: Target, rect: {anchor: top, size: 10}}]
)");
    }

    // This is the content that the prefab name template:test/coin refers to in the scenes below.
    TemplateEffects() { AddFile("test/coin.yaml", "rect: 20"); }
};

TEST_F(TemplateEffects, ABurstFliesTwoToSixCoinsWhoseSharesAddUpToItsAmount) {
    const Ref<CoinCollectEffect> burst = Burst()->GetComponent<CoinCollectEffect>();
    double paid = 0;
    // The number of pictures grows with the amount but far more slowly: 45 coins fly as 2 pictures
    // and 1000 as 6.
    for (const auto& [amount, pictures] : std::vector<std::pair<double, int>>{{45, 2}, {100, 3}, {120, 4}, {1000, 6}}) {
        SCOPED_TRACE(amount);
        burst->PickCoins(amount);
        EXPECT_EQ(burst->CoinsToBeCollected(), pictures);
        // After 0.3 seconds all pictures are out and none has gone yet. As the count matches
        // exactly in each round, the pictures of the round before must have left the source by
        // then.
        Run(0.3);
        EXPECT_EQ(burst->Object().Find("Source")->ChildCount(), pictures);
        Run(3);
        // The wallet is not emptied between rounds, so the expected total runs 45, 145, 265, 1265.
        // A share such as a third of 100 is no whole number, which is why the comparison has a
        // tiny tolerance.
        paid += amount;
        EXPECT_NEAR(Coins(), paid, 1e-9);
    }
}

TEST_F(TemplateEffects, ALevelsRewardIsPaidOnce) {
    const Ref<GameObject> panel = Spawn(R"(
active: false
canvas: {}
components:
  CoinCollectEffect: {m_CoinPrefab: "template:test/coin", m_SourceTarget: Source, m_TargetUI: Target}
  AutoCoinCollectUI: {m_CoinCollectEffect: ., m_CoinText: Amount}
children: [{name: Source, rect: 10}, {name: Target, rect: 10}, {name: Amount, text: "0"}]
)");
    // The panel is spawned inactive so that the reward starts here, with all its references in
    // place. The amount is already settled and shown right after activation, before a frame has
    // run.
    panel->SetActive(true);
    const int gained = panel->GetComponent<AutoCoinCollectUI>()->CoinsGainedInLevel();
    EXPECT_GE(gained, 30);
    EXPECT_LE(gained, 60);
    EXPECT_EQ(TextOf(panel->Find("Amount")), std::to_string(gained));
    // Five seconds leave time for a second payout to show up; the wallet would then hold twice the
    // gained amount.
    Run(5);
    EXPECT_NEAR(Coins(), gained, 1e-9);
}

TEST_F(TemplateEffects, APickupScattersThenSpeedsIntoItsTarget) {
    // Far enough away that the pickup is still flying when its speed is measured. Starting at 20
    // and gaining 100 a second it covers 20t + 50t², about 22 units after half a second, and
    // reaches 200 after roughly 1.8 seconds.
    Spawn("{name: Goal, at: [0, 0, 200]}");
    // Both scatter extents are 0, so chance does not change the distance to the goal. The scatter
    // state is still passed through.
    const Ref<GameObject> pickup =
        Spawn("{components: {CollectEffect: {m_Target: /Goal, m_RandomPosExtentsMin: 0, m_RandomPosExtentsMax: 0}}}");
    CollectEffect& effect = *pickup->GetComponent<CollectEffect>();
    effect.Collect();
    EXPECT_EQ(effect.CurrentState(), CollectEffect::State::Dispurse);
    ASSERT_TRUE(RunUntil([&] { return effect.CurrentState() == CollectEffect::State::MoveTowardsTarget; }, 1));
    // The clock starts when the flight does, not at Collect, because the time spent scattering
    // adds no speed. After half a second the expected speed is about 70.
    const double start = Time::Now();
    Run(0.5);
    EXPECT_NEAR(effect.CurrentSpeed(), 20 + 100 * (Time::Now() - start), 4);
    ASSERT_TRUE(RunUntil([&] { return !pickup->IsActive(); }, 3));
    // Arrival shows in the object going inactive; the state stays at the last one it had.
    EXPECT_EQ(effect.CurrentState(), CollectEffect::State::MoveTowardsTarget);
}

TEST_F(TemplateEffects, TheInstantiatorSpawnsWithGrowingGapsAndTheDestroyerTakesEachAfterItsDelay) {
    AddFile("test/ball.yaml", "{name: Ball, components: {Rigidbody: }}");
    const Ref<GameObject> spawner = Spawn(R"(
components:
  RBBasedStylishInstantiator: {Prefab: "template:test/ball", ObjectCount: 3, DelayBetweenSpawns: 1}
  ScaleDownAndDestroy: {Delay: 2, m_ScaleTime: 0.2}
)");
    std::vector<double> times;
    // Connected before Instantiate because the first ball is spawned inside that very call, as the
    // check of the first time against the start shows. A later listener would miss it.
    spawner->GetComponent<IStylishInstantiator>()->OnInstantiationDone.Connect(
        spawner->GetComponent<IStylishInstantiator>(), [&](Ref<GameObject>) { times.push_back(Time::Now()); });
    const double start = Time::Now();
    spawner->GetComponent<IStylishInstantiator>()->Instantiate();
    Run(4);
    ASSERT_EQ(times.size(), 3u);
    // Gaps of 0 and then 1: the second comes with the first wait of d * 0, the third after d * 1.
    EXPECT_NEAR(times[1] - times[0], 0, 0.05);
    EXPECT_NEAR(times[2] - times[1], 1, 0.05);
    EXPECT_NEAR(times[0], start, 1e-9);
    // The last ball comes at about 1 second, waits 2 and shrinks for 0.2, so it is gone at about
    // 3.2. The count is taken at 5 seconds in all.
    Run(1);
    std::size_t balls = 0;
    for (const Ref<GameObject>& object : Scenes::Get().TopLevelObjects())
        balls += object->Name() == "Ball" ? 1 : 0;
    EXPECT_EQ(balls, 0u);

    // ObjectCount is left out here, and the done event is then not raised even once.
    const Ref<GameObject> idle = Spawn("components: {RBBasedStylishInstantiator: {Prefab: \"template:test/ball\"}}");
    int raised = 0;
    idle->GetComponent<IStylishInstantiator>()->OnInstantiationDone.Connect(idle->GetComponent<IStylishInstantiator>(),
                                                                            [&](Ref<GameObject>) { ++raised; });
    idle->GetComponent<IStylishInstantiator>()->Instantiate();
    Run(1);
    EXPECT_EQ(raised, 0);
}

// Three engines in two tabs; the shop's wallet is filled as each test needs.
class ItemShop : public Testing::SdkTest {
protected:
    ItemShop() { AddShop(); }

    // Content added by a test lasts as long as its world.
    void AddShop() {
        // Prices are chosen to cover the cases: Item1 costs nothing and comes first, Item2 can be
        // afforded after a top-up, and Item3 is large enough for its price to be shortened. Item4
        // sits alone in the second tab and has no coin price.
        AddFile("test/basic.yaml", R"(
InventoryType: BASIC
InventoryItems: [{ItemId: Item1, Cost: 0}, {ItemId: Item2, Cost: 150}, {ItemId: Item3, Cost: 1500}]
)");
        AddFile("test/epic.yaml", "{InventoryType: EPIC, InventoryItems: [{ItemId: Item4, ByRV: true}]}");
        AddFile("test/inventory.yaml", "m_InventoryCollections: [test/basic, test/epic]");
        AddFile("test/tab.yaml", "{rect: [200, 80], components: {InventoryTabUI: {m_ButtonText: Label}}, children: "
                                 "[{name: Label, text: \"-\"}]}");
        AddFile("test/panel.yaml", "{components: {InventoryPanelUI: }, children: [{name: Content}]}");
        AddFile("test/item.yaml", "{rect: 100, components: {InventoryItemUI: {m_CoinText: Price, m_CurrentMarker: "
                                  "Current}}, children: [{name: Price, text: \"-\"}, {name: Current}]}");
    }

    // The controller spawned here is the one InventoryController::Instance() returns, so Item()
    // may be called only after this.
    Ref<InventoryController> StartController() {
        return Spawn("components: {InventoryController: {m_Inventory: test/inventory}}")
            ->GetComponent<InventoryController>();
    }

    Ref<InventoryBuilder> OpenShop() {
        const Ref<InventoryBuilder> builder = Spawn(R"(
canvas: {}
components:
  InventoryBuilder:
    m_Inventory: test/inventory
    m_TabButtonParent: Tabs
    m_TabPanelParent: Pages
    m_TabButtonPrefab: "template:test/tab"
    m_ItemButtonPrefab: "template:test/item"
    m_TabPanelPrefab: "template:test/panel"
    m_BuyText: Buy/Label
    m_BuyButton: Buy
    m_EquipButton: Equip
    m_3DObjectPlaceholderTransform: Stand
children:
  - {name: Tabs}
  - {name: Pages}
  - {name: Buy, children: [{name: Label, text: "-"}]}
  - {name: Equip}
  - {name: Stand, children: [{name: Holder}]}
)")
                                                  ->GetComponent<InventoryBuilder>();
        // Gives the builder a frame before the caller looks for its tabs and buttons.
        Step();
        return builder;
    }

    // The fallback text tells a key that was never written from one that holds a value.
    static std::string Stored(std::string_view key) { return Helper::Preferences().GetString(key, "(none)"); }
    // The id must be one of the inventory's items, since the result is dereferenced unchecked.
    static InventoryItem& Item(std::string_view id) {
        return *InventoryController::Instance()->GetInventoryItemForId(id);
    }
};

TEST_F(ItemShop, AFirstRunOwnsAndWearsTheFirstItemAndAPurchaseLastsAcrossRestarts) {
    Ref<InventoryController> shop = StartController();
    EXPECT_THAT(shop->AvailableItems(), ElementsAre("Item1"));
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item1");

    // Too few coins: nothing happens.
    shop->BuyItemWithCoins(Item("Item2"));
    EXPECT_FALSE(shop->IsItemBought("Item2"));
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 200);
    shop->BuyItemWithCoins(Item("Item2"));
    // 200 coins less the price of 150. The refused attempt before the top-up cost nothing.
    EXPECT_EQ(Coins(), 50);
    // Owned ids are stored as one string joined by colons, in the order they were gained. Buying
    // also equips, so the current item's key changes to Item2 as well.
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_BOUGHT), "Item1:Item2");
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "Item2");

    // The restart drops the added content but keeps the preferences. The shop's files must
    // therefore be added again before a controller can load them, and what it then owns comes from
    // the stored keys.
    RestartSdk();
    AddShop();
    shop = StartController();
    EXPECT_THAT(shop->AvailableItems(), ElementsAre("Item1", "Item2"));
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item2");
}

TEST_F(ItemShop, AStoredItemThatNoLongerExistsFallsBackToTheFirst) {
    // Written before the controller starts, because that is when the stored id is looked up.
    Helper::Preferences().SetString(Constants::KEY_INVENTORY_CURRENT_ITEM_ID, "Item9");
    const Ref<InventoryController> shop = StartController();
    ASSERT_TRUE(shop->CurrentItem());
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item1");
}

TEST_F(ItemShop, OnlyAnOwnedItemCanBeEquipped) {
    const Ref<InventoryController> shop = StartController();
    shop->EquipItem(Item("Item3"));
    EXPECT_EQ(shop->CurrentItem()->ItemId, "Item1");
    // The refused equip wrote nothing, and neither did the start: wearing the first item by
    // default is not stored.
    EXPECT_EQ(Stored(Constants::KEY_INVENTORY_CURRENT_ITEM_ID), "(none)");
}

TEST_F(ItemShop, TheShopOffersToBuyWhatIsNotOwnedAndToEquipWhatIs) {
    StartController();
    const Ref<InventoryBuilder> builder = OpenShop();
    const Ref<GameObject> root = builder->Object();
    std::map<std::string, Ref<InventoryItemUI>> buttons;
    // Searching the children passes over inactive objects, so only the open tab's items are found.
    // Each button object is named after its item id, which serves as the key here.
    for (const Ref<InventoryItemUI>& each : root->Find("Pages")->GetComponentsInChildren<InventoryItemUI>())
        buttons[each->Object().Name()] = each;
    ASSERT_EQ(buttons.size(), 3u); // the second tab is hidden
    EXPECT_EQ(TextOf(buttons["Item3"]->Object().Find("Price")), "1.5K");
    EXPECT_TRUE(buttons["Item1"]->Object().Find("Current")->IsActive());

    // The equipped item offers neither; another that is for sale offers to be bought.
    EXPECT_FALSE(root->Find("Buy")->IsActive());
    EXPECT_FALSE(root->Find("Equip")->IsActive());
    buttons["Item2"]->OnClickHandler();
    EXPECT_TRUE(root->Find("Buy")->IsActive());
    EXPECT_EQ(TextOf(root->Find("Buy/Label")), "150");
    EXPECT_FALSE(root->Find("Equip")->IsActive());
    // Choosing an item whose data names no 3D object leaves the stand's holder empty.
    EXPECT_EQ(root->Find("Stand/Holder")->ChildCount(), 0);

    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, 150);
    // The wallet holds exactly the 150 needed, so a balance equal to the price is enough. The
    // purchase moves the current marker from Item1 to Item2 without a separate equip.
    builder->HandleBuy();
    EXPECT_FALSE(root->Find("Buy")->IsActive());
    EXPECT_TRUE(buttons["Item2"]->Object().Find("Current")->IsActive());
    EXPECT_FALSE(buttons["Item1"]->Object().Find("Current")->IsActive());
    EXPECT_EQ(Helper::Preferences().GetInt(Constants::KEY_CONVERTED_ON_SHOP_ONCE), 1);

    // Back to the first: it is owned, so it offers Equip.
    buttons["Item1"]->OnClickHandler();
    EXPECT_TRUE(root->Find("Equip")->IsActive());
    builder->HandleEquip();
    EXPECT_EQ(InventoryController::Instance()->CurrentItem()->ItemId, "Item1");
    EXPECT_FALSE(root->Find("Equip")->IsActive());

    // A video item offers neither while it is not owned.
    root->Find("Tabs")->Child(1).GetComponent<InventoryTabUI>()->OnClickHandler();
    // Tabs and pages share their order, so child 1 of each belongs to the second collection. The
    // tab has to be clicked first, or its page would still be hidden and the search would find no
    // item in it.
    const Ref<InventoryItemUI> video = root->Find("Pages")->Child(1).GetComponentInChildren<InventoryItemUI>();
    EXPECT_EQ(TextOf(video->Object().Find("Price")), "FREE");
    video->OnClickHandler();
    EXPECT_FALSE(root->Find("Buy")->IsActive());
    EXPECT_FALSE(root->Find("Equip")->IsActive());
}

class CardPrototype : public Testing::SdkTest {};

TEST_F(CardPrototype, UpgradeRequirementsAndIncomeBoostsFollowTheLevel) {
    AddFile("test/three.yaml", "UpgradeRequirement: [{RequiredCopies: 1}, {RequiredCopies: 4}, {RequiredCopies: 9}]");
    AddFile("test/one.yaml", "UpgradeRequirement: [{RequiredCopies: 2}]");
    // The argument is a zero-based index, so 1 reads the second entry, 4 copies. An index past the
    // end falls back to the first entry: 7 gives 1 copy in the long list, and 1 gives 2 copies in
    // the list of one.
    EXPECT_EQ(Content::Get().Load<CardDataSO>("test/three")->GetUpgradeRequirement(1).RequiredCopies, 4);
    EXPECT_EQ(Content::Get().Load<CardDataSO>("test/three")->GetUpgradeRequirement(7).RequiredCopies, 1);
    EXPECT_EQ(Content::Get().Load<CardDataSO>("test/one")->GetUpgradeRequirement(1).RequiredCopies, 2);

    IncomeBoostEffect boost;
    boost.levelMultipliers = {1.5f, 2};
    GatchaBoostedStats stats;
    // Levels count from one here, unlike the index above: level 1 uses 1.5 and level 2 uses 2.
    // Levels 0 and 3 lie outside the list and leave the multiplier at 1.
    boost.ApplyEffect(stats, 0);
    boost.ApplyEffect(stats, 3);
    EXPECT_EQ(stats.IncomeMultiplier, 1);
    boost.ApplyEffect(stats, 1);
    boost.ApplyEffect(stats, 2);
    // Boosts multiply onto what is already there: 1 * 1.5 * 2 = 3.
    EXPECT_EQ(stats.IncomeMultiplier, 3);
}

TEST_F(CardPrototype, ATileCountsUpFromWhatWasOwnedAndTheBarFollows) {
    const Ref<BaseCardUI> tile = Spawn(R"(
canvas: {}
active: false
popIn: 0.7
components:
  BaseCardUI: {m_LevelText: Level, m_ProgressText: Progress, m_ProgressBar: Bar, m_Transition: ., m_ProgressBarImage: Bar/Fill}
children:
  - {name: Level, text: "-"}
  - {name: Progress, text: "-"}
  - {name: Bar, components: {TovakProgressBar: {m_FillImage: Fill}}, children: [{name: Fill, image: {fill: "#ffffff"}}]}
)")
                                     ->GetComponent<BaseCardUI>();
    // The tile is set up and given its data while inactive, so the count does not start before the
    // starting values have been checked.
    tile->Init();
    tile->SetUIType(CardUIType::UnlockPanel);
    tile->UpdateData(
        {.ReceivedCards = 2, .CurrentLevel = 1, .CurrentCardCount = 3, .MaxCardCount = 5, .IsFound = true});
    const Ref<TovakProgressBar> bar = tile->Object().Find("Bar")->GetComponent<TovakProgressBar>();
    // The count of 3 already includes the 2 received cards, so the tile starts from 3 - 2 = 1 and
    // the bar from 1/5 = 0.2.
    EXPECT_EQ(TextOf(tile->Object().Find("Progress")), "1/5");
    EXPECT_NEAR(bar->Progress(), 0.2, 1e-6);

    // Gathers each text seen along the way. Finding 2/5 among them shows that the number climbs
    // through the middle value instead of jumping from 1 to 3.
    std::set<std::string> shown;
    tile->Object().SetActive(true);
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        shown.insert(TextOf(tile->Object().Find("Progress")));
    }
    EXPECT_EQ(TextOf(tile->Object().Find("Progress")), "3/5");
    EXPECT_TRUE(shown.contains("2/5"));
    EXPECT_NEAR(bar->Progress(), 0.6, 1e-6);
}

TEST_F(CardPrototype, AChestFillsItsRowsThreeAtATimeAndEveryCardIsFoundAfterwards) {
    World().GetScenes().LoadNow("dev/card-prototype");
    Step();
    // Inactive objects are included because the panel need not be showing when the scene has just
    // loaded.
    const Ref<GatchaManagerPanel> panel = Scenes::Get().FindFirst<GatchaManagerPanel>(Inactive::Include);
    ASSERT_TRUE(panel);
    panel->TestOpen();
    const Ref<GameObject> rows = Scenes::Get().Find("Chest/Rows");
    // Four cards in all: the first row takes three and the fourth starts the second row.
    EXPECT_EQ(rows->Find("First")->ChildCount(), 3);
    EXPECT_EQ(rows->Find("Second")->ChildCount(), 1);
    for (const auto& [type, saved] : panel->CurrentPayload().CardCountDictionary)
        EXPECT_GT(saved.CardCount, 0) << EnumName(type);

    // The collection's count is refreshed by this call, so it comes after the chest has been
    // opened and its cards saved.
    panel->TestUpdate();
    EXPECT_EQ(TextOf(Scenes::Get().Find("Cards/Panel/Window/Count")), "4/4");
}

} // namespace
