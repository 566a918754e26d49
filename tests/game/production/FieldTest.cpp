/*
 * Builds the goods line that field tests share and drives it through harvests, restarts,
 * milestones and card levels. Build pools the items first, then spawns the line from text filled
 * in from the plan, sets the first station's state and initializes the line last. Harvest and the
 * state queries work on the Field that the latest Build stored, so Build must come before them.
 * The milestone and card helpers act on the game's shared managers instead and change the wallet
 * and cards of the whole game.
 */
#include "game/production/FieldTest.h"

#include "game/sdk/pools/LevelPool.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/TownManager.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/town/stations/StationManager.h"
#include "game/town/zones/IStationZone.h"
#include "playtest/GrownTown.h"

namespace Testing {

namespace {

// One object for each produced or collected item, under an inactive root so that none of them
// comes to life in the scene. In the "each" lists, $item is replaced by the name in turn.
constexpr std::string_view k_Items = R"(
active: false
children:
  - each: [Watermelon, Cotton, Oats, Strawberry, WeedPlant, CarScrapProduced, OilProduced, WoodProduced,
           ComputerProduced, CellphoneProduced]
    template: templates/town/items/crop
    with: {class: $item, model: goods/wheat}
  - each: [WatermelonCollectable, CottonCollectable, OatsCollectable, StrawberryCollectable, WeedCollectable,
           CarScrapCollectible, OilCollectible, WoodCollectible, ComputerCollectable, CellphoneCollectible]
    components: {$item: }
  - each: [Coal, Iron]
    components: {SphereTrigger: {detects: []}, $item: {m_Collider: ., m_DisplayObject: ./Display}}
    children: [{name: Display}]
  - {template: templates/town/items/swimmer, with: {class: Shrimp, model: goods/fish}}
  - {components: {Rigidbody: , TreeWoodLog: {RB: .}}}
  - {template: templates/town/items/crop, with: {class: Orange, model: goods/wheat}, components: {Rigidbody: , Orange: {RB: .}}}
  - template: templates/town/items/crop
    with: {class: TreeWoodLogProduced, model: goods/wheat}
    particles: {effect: leaves}
    components: {Animator: , TreeWoodLogProduced: {m_Animator: ., m_ChoppedVFX: .}}
)";

// The text goes through fmt, so braces that belong to the content are doubled and the single ones
// mark the five places a plan fills. An empty economy leaves a blank line, and empty components or
// overrides leave an empty mapping.
constexpr std::string_view k_Line = R"(
name: TestLine
at: [0, 0, 5000]
components:
  ZoneUpgradeHandler: {{m_ZoneSO: eras/1/zones/G1}}
  GoodsTrainZone:
    {{ServiceType: Service_Goods_3, ZoneUpgradeHandler: ., m_ZonePointerTM: ., m_ZoneDisplays: [Works],
      m_GoodsZone: TestField, m_Resource: Cotton, m_ZoneCapacityForMilestones: {capacities}}}
children:
  - template: templates/town/train-station
    with: {{id: Test_1, points: [[-100, 0, -90], [100, 0, -90]], stop: [0, 0, -90], exit: [90, 0, -90]}}
  - name: TestField
    template: templates/town/field
    with:
      produce: {produce}
      icon: coin
      placement: SkipTime_Wheat
      firstSeconds: 5
      economy:
        base: templates/town/field-economy
        with: {{seconds: 60, cost: 10, maxLevel: 4}}
        ServiceType: Service_Goods_3
        GachaCard: Resource_C
        {economy}
    components: {{{components}}}
    overrides: {{{overrides}}}
)";

} // namespace

void FieldTest::PoolAllProduce() {
    TovakPool& pool = *Manager<LevelPool>()->GetComponent<TovakPool>();
    // The items hang under an inactive root, so a search without Inactive::Include would find
    // none. The pool's key comes from the item's own type, not from the name in the text.
    for (const Ref<Item>& item : Spawn(k_Items)->GetComponentsInChildren<Item>(Inactive::Include))
        pool.SetupPool(EnumName(item->ItemType()), {item, 1});
}

void FieldTest::Build(const Plan& plan) {
    Playtest::SkipTutorials();
    // Comes before the line is spawned, so that its field finds a pool for whatever it grows.
    PoolAllProduce();
    Line = Spawn(fmt::format(fmt::runtime(k_Line), fmt::arg("produce", EnumName(plan.Produce)),
                             fmt::arg("components", plan.Components), fmt::arg("overrides", plan.Overrides),
                             fmt::arg("economy", plan.Economy), fmt::arg("capacities", plan.Capacities)))
               ->GetComponent<GoodsTrainZone>();
    Field = Line->GoodsResourceZone();
    Line->Build();
    // Set between Build and Initialize, so that the line is initialized with the state the plan
    // asks for.
    Line->GetFirstStation()->SetAvailabilityState(plan.FirstStation);
    Line->Initialize();
}

void FieldTest::RestartAndBuild(const Plan& plan, double secondsAway) {
    // The time away passes before the restart, so the new game finds it already gone. Line and
    // Field then refer to the old game until Build replaces them.
    Away(secondsAway);
    RestartGame();
    Build(plan);
}

bool FieldTest::Harvest() {
    Field->SkipCooldown();
    // Without a ripe field the button is never pressed, and the caller gets false.
    if (!Reaches<GoodsZoneAvailableForCollection>())
        return false;
    Field->OnStationActionStart();
    const bool isDone = Reaches<GoodsZoneReset>(120);
    // The button is let go even when the 120 seconds ran out, so a failed harvest does not leave
    // it held down.
    Field->OnStationActionEnd();
    return isDone;
}

void FieldTest::ReachMilestones(std::string_view stationId, int milestones) {
    ZoneUpgradeHandler& levels =
        *TovakSDK::Town->StationManager()->GetStationFromID(stationId)->AssociatedZone->ZoneUpgradeHandler;
    // Replaces the wallet's count with a sum so large that no upgrade fails for want of coins.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Coin, 1e100);
    levels.Unlock();
    // Does nothing if the milestones are reached already. An upgrade that is refused, as at the
    // top level, fails the test and leaves this method, which keeps the loop from running forever;
    // the caller still goes on.
    while (levels.MilestonesAchievedFor(UpgradeProperty::Income) < milestones)
        ASSERT_TRUE(levels.Upgrade(UpgradeProperty::Income));
}

void FieldTest::RaiseCard(GachaCard card, int levels) {
    // The card has to be owned before it can be upgraded; with 0 levels it is just acquired.
    TovakSDK::Gacha->AcquireCard(card);
    for (int level = 0; level < levels; ++level)
        TovakSDK::Gacha->UpgradeCard(card);
}

} // namespace Testing
