#include "TruckTownTest.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/mine/Miner.h"
#include "game/production/mine/MiningArea.h"
#include "game/production/mine/ResourceJobSelectorUI.h"
#include "game/production/resources/ItemTransformerArea.h"
#include "game/production/resources/ResourceZone.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/ui/panels/UIPanelManager.h"
#include "playtest/autoplay/Player.h"
#include "support/PlayedGame.h"
#include "support/Transactions.h"

namespace Testing {
namespace {

using namespace Tovak;

// Era 2's mine, opened as the coal zone reaches `coalLevel` and the iron zone its first level.
class Mine : public TruckTownTest {
protected:
    void Open(int coalLevel = 10) {
        RaiseZoneUpgraded(ServiceType::Service_Goods_1, coalLevel);
        RaiseZoneUpgraded(ServiceType::Service_Goods_2, 1);
        Run(1.5);
    }

    static Ref<ResourceZone> Zone() { return At<ResourceZone>("/Mine"); }
    static MiningArea& Area() { return *Zone()->miningArea; }
    static ResourceJobSelector& Board() { return *Area().ResourceJobSelector(); }
    static MinerMachine& Drill(int number) { return *Area().Miners().at(static_cast<std::size_t>(number)); }
    static Miner& Worker() { return *Zone()->Miner(); }
    static ProceduralStockSystem& PileOf(Item::Type kind) { return *Area().GetStockFor(kind); }
    static Ref<ItemTransformerArea> Works(Item::Type output) { return Zone()->GetTransformerAreaFor(output); }

    // Puts the miner at a place of the mine and lets it touch what is there.
    void WalkTo(std::string_view path, double seconds = 0.5, Vec3 offset = {}) {
        ASSERT_TRUE(Worker().Agent->Warp(Scenes::Get().Find(path)->Position() + offset)) << path;
        Run(seconds);
    }
};

TEST_F(Mine, OpensWithTheCoalZoneAndIsPlayedFromTheJoystickToTheStore) {
    Open();
    ASSERT_FALSE(NavSystem::Get().IsEmpty());
    const Vec3 board = Scenes::Get().Find("/Mine/Pit/Board")->Position();
    const auto near = NavSystem::Get().NearestPoint(board, 5);
    ASSERT_TRUE(near);
    const Vec3 point = near.value_or(Vec3());
    EXPECT_LT(glm::distance(point, board), 0.5f)
        << board.x << " " << board.y << " " << board.z << " / " << point.x << " " << point.y << " " << point.z;
    ASSERT_TRUE(Worker().Agent->IsOnNavMesh())
        << Worker().Agent->Object().Position().x << " " << Worker().Agent->Object().Position().y;
    ASSERT_TRUE(Zone()->IsUnlocked());
    EXPECT_EQ(Board().FreeMinersCount(), 4);

    // A tap on the mine gives the player the miner and the stick; closing the stick hands the town back.
    Zone()->OnSelect({});
    EXPECT_TRUE(TovakSDK::UIPanel->IsPanelOpen(UIPanelType::JoystickActionPanel));
    EXPECT_TRUE(Worker().CurrentState().Is<MinerManuallyControlled>());
    const Vec3 start = Worker().Agent->Object().Position();
    Zone()->OnJoystickUpdate({1, 0});
    Run(0.5);
    EXPECT_GT(glm::distance(Worker().Agent->Object().Position(), start), 3);
    EXPECT_TRUE(Worker().Agent->IsOnNavMesh());
    Zone()->OnJoystickUpdate({0, 0});

    // On the board it picks a job, which drills after a second.
    WalkTo("/Mine/Pit/Board");
    ASSERT_TRUE(Board().IsShown());
    Board().OnItemSelected(Item::Type::Coal, 0);
    Run(1.1);
    EXPECT_EQ(Board().BusyMinersCount(), 1);
    EXPECT_EQ(Board().JobData().IndividualData.at(Item::Type::Coal).size(), 1u);

    // The ore rides its belt to the pile, and the feed takes it on into the kiln, which makes charcoal.
    ASSERT_TRUE(RunUntil([] { return Works(Item::Type::Charcoal)->OutputStock()->OccupiedCapacity() > 0; }, 120));
    EXPECT_TRUE(RunUntil([] { return Drill(0).CurrentState().Is<MinerMachineIdle>(); }, 120));
    EXPECT_EQ(Board().FreeMinersCount(), 4);

    // What the miner carries to the store counts.
    WalkTo("/Mine/Kiln/Out", 1);
    ASSERT_FALSE(Worker().Stock()->IsStockEmpty());
    WalkTo("/Mine/Store", 2, {0, 0, 12});
    EXPECT_TRUE(Worker().Stock()->IsStockEmpty());
    EXPECT_GT(Scenes::Get().Find("/Mine/Store/Heap")->GetComponent<ProceduralStockSystem>()->OccupiedCapacity(), 0);

    // Coal carried there is money.
    const double coal = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coal);
    const int carried = 3;
    for (int count = 0; count < carried; ++count)
        Worker().Stock()->AddItemWithoutTween(Pool().Spawn(Item::Type::Coal, {}));
    WalkTo("/Mine/Store", 2, {0, 0, 12});
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coal), coal + carried);

    Board().Show();
    EXPECT_THAT(TovakSDK::Localization->MissingKeys(), ::testing::IsEmpty());
    Zone()->OnPanelClose();
    EXPECT_FALSE(Worker().CurrentState().Is<MinerManuallyControlled>());
}

// Every item of a kind that is out of the pool lies in a pile.
int Strays(Item::Type kind) {
    int strays = 0;
    for (const Ref<Item>& item : Scenes::Get().FindAll<Item>())
        if (item->ItemType() == kind && item->Object().IsActiveInHierarchy()) {
            const Ref<GameObject> parent = item->Object().Parent();
            const Ref<ProceduralStockSystem> pile = parent ? parent->GetComponent<ProceduralStockSystem>() : nullptr;
            if (pile && std::ranges::find(pile->Items(), item) == pile->Items().end())
                ++strays;
        }
    return strays;
}

void Fill(ProceduralStockSystem& pile, Item::Type kind, int count) {
    for (int added = 0; added < count; ++added)
        pile.AddItemWithoutTween(GameManager::Instance()->GetManager<LevelPool>()->Spawn(kind, {}));
}

// The kiln's piles are full, so that it neither takes ore nor makes charcoal.
void StopTheKiln() {
    const Ref<ItemTransformerArea> kiln =
        Scenes::Get().Find("/Mine")->GetComponent<ResourceZone>()->GetTransformerAreaFor(Item::Type::Charcoal);
    for (const auto& [pile, kind] :
         {std::pair{kiln->InputStock(), Item::Type::Coal}, {kiln->OutputStock(), Item::Type::Charcoal}})
        Fill(*pile, kind, pile->TotalCapacity() - pile->OccupiedCapacity());
}

// Three drills pour their jobs at once into one pile with room for fewer: what rides the belts counts, and what did
// not fit stays owed.
TEST_F(Mine, OreOnTheBeltsCountsAgainstItsPileAndNoneIsLost) {
    Open();
    StopTheKiln();
    for (int drill = 0; drill < 3; ++drill)
        Drill(drill).StartMineRotation(Item::Type::Coal, 60, 10);
    Step();
    for (int drill = 0; drill < 3; ++drill)
        Drill(drill).FinishMineRotation();
    ASSERT_TRUE(RunUntil(
        [] {
            return Drill(0).InTransitResourceCount() + Drill(1).InTransitResourceCount() +
                       Drill(2).InTransitResourceCount() ==
                   0;
        },
        20));
    Run(1);
    int owed = 0;
    for (int drill = 0; drill < 3; ++drill)
        owed += Drill(drill).Data().ItemsLeftToMine;
    EXPECT_EQ(PileOf(Item::Type::Coal).OccupiedCapacity(), PileOf(Item::Type::Coal).TotalCapacity());
    EXPECT_EQ(PileOf(Item::Type::Coal).OccupiedCapacity() + owed, 30);
    EXPECT_EQ(Strays(Item::Type::Coal), 0);
}

// Ore still on the belt when its drill starts a job of another kind goes to the pile of its own kind.
TEST_F(Mine, ADrillBindsThePileOfEachItemWhenItSpawns) {
    Open();
    Drill(0).StartMineRotation(Item::Type::Coal, 60, 6);
    Step();
    Drill(0).FinishMineRotation();
    ASSERT_TRUE(RunUntil([] { return Drill(0).CurrentState().Is<MinerMachineIdle>(); }, 3));
    Drill(0).StartMineRotation(Item::Type::Iron, 600, 2);
    Run(8);
    for (const Ref<Item>& item : PileOf(Item::Type::Iron).Items())
        EXPECT_EQ(item->ItemType(), Item::Type::Iron);
    EXPECT_EQ(Strays(Item::Type::Coal), 0);
}

// Two quick taps want the last free drill: one job starts and is listed, and the slot of the other works again once a
// drill is free.
TEST_F(Mine, AJobStartsOnlyOnADrillThatIsStillFreeAndARefusedSlotComesBack) {
    Open();
    for (int drill = 1; drill < 4; ++drill)
        Drill(drill).StartMineRotation(Item::Type::Iron, 600, 5);
    Run(0.2);
    ASSERT_EQ(Board().FreeMinersCount(), 1);
    Board().OnItemSelected(Item::Type::Coal, 0);
    Board().OnItemSelected(Item::Type::Coal, 1);
    Run(1.2);
    const auto& coalJobs = Board().JobData().IndividualData.at(Item::Type::Coal);
    ASSERT_EQ(coalJobs.size(), 1u);
    EXPECT_TRUE(Board().GetMinerWithId(coalJobs.at(0).MinerAssigned)->IsBusy());
    EXPECT_EQ(Board().FreeMinersCount(), 0);

    Drill(1).FinishMineRotation();
    ASSERT_TRUE(RunUntil([] { return Board().FreeMinersCount() == 1; }, 3));
    const Ref<GameObject> slot = Scenes::Get().Find("/Mine/Pit/Board/Panel/SafeArea/Window/Rows/Coal/Open/Slots/Slot1");
    EXPECT_TRUE(slot->Find("Offer")->IsActive());
    EXPECT_TRUE(slot->GetComponent<Button>()->IsInteractable());
}

// A video pressed for the job in slot 1 skips that job, though the jobs have moved along by the time it ends.
TEST_F(Mine, AVideoSkipsTheJobThatItWasPressedFor) {
    Open();
    Board().OnItemSelected(Item::Type::Coal, 0);
    Run(1.1);
    Board().OnItemSelected(Item::Type::Coal, 1);
    Run(1.1);
    const auto& jobs = Board().JobData().IndividualData.at(Item::Type::Coal);
    ASSERT_EQ(jobs.size(), 2u);
    const int first = jobs.at(0).MinerAssigned;
    const int second = jobs.at(1).MinerAssigned;
    const Ref<JobEntryBtn> slot1 = Scenes::Get()
                                       .Find("/Mine/Pit/Board/Panel/SafeArea/Window/Rows/Coal/Open/Slots/Slot1")
                                       ->GetComponent<JobEntryBtn>();
    slot1->OnSkipPressed();

    Board().OnRVSkipped(Item::Type::Coal, first, true);
    ASSERT_TRUE(RunUntil([&] { return Board().GetMinerWithId(first)->CurrentState().Is<MinerMachineIdle>(); }, 3));
    ASSERT_EQ(jobs.at(0).MinerAssigned, second);
    slot1->OnRVClosed(true);
    Step();
    EXPECT_TRUE(Board().GetMinerWithId(second)->CurrentState().Is<MinerMachineSkipped>());
    EXPECT_TRUE(Board().GetMinerWithId(first)->CurrentState().Is<MinerMachineIdle>());
}

// Ore that the miner touches where it lies in a pile leaves that pile.
TEST_F(Mine, TouchedOreIsInOnePileOnly) {
    Open();
    StopTheKiln();
    Drill(0).StartMineRotation(Item::Type::Coal, 60, 4);
    Step();
    Drill(0).FinishMineRotation();
    ASSERT_TRUE(RunUntil([] { return PileOf(Item::Type::Coal).OccupiedCapacityRespectingTweens() == 4; }, 10));
    Scenes::Get().Find("/Mine/Pit/CoalPile")->GetComponent<BoxTrigger>()->SetEnabled(false); // touch, not the pickup
    Zone()->OnSelect({});
    WalkTo("/Mine/Pit/CoalPile", 1);
    ASSERT_GT(Worker().Stock()->OccupiedCapacity(), 0);
    for (const Ref<Item>& item : Worker().Stock()->Items())
        EXPECT_EQ(std::ranges::count(PileOf(Item::Type::Coal).Items(), item), 0);
    EXPECT_EQ(PileOf(Item::Type::Coal).OccupiedCapacity() + Worker().Stock()->OccupiedCapacity(), 4);
}

// Drops that are on their way count against the room of the converter, so that it never refuses one that arrives.
TEST_F(Mine, DropsOnTheirWayCountAgainstTheRoomOfTheConverter) {
    Open();
    const Ref<ItemTransformerArea> kiln = Works(Item::Type::Charcoal);
    Fill(*kiln->OutputStock(), Item::Type::Charcoal, kiln->OutputStock()->TotalCapacity()); // it converts nothing
    Fill(*kiln->InputStock(), Item::Type::Coal, 7);
    Zone()->OnSelect({});
    Fill(*Worker().Stock(), Item::Type::Coal, 5);
    WalkTo("/Mine/Kiln/In", 2);
    EXPECT_EQ(kiln->InputStock()->OccupiedCapacity(), 8);
    EXPECT_EQ(Worker().Stock()->OccupiedCapacity(), 4);
    EXPECT_EQ(Strays(Item::Type::Coal), 0);
}

// The piles keep what they held, and a drill hands over at once what it owed for the time away.
TEST_F(Mine, AfterTimeAwayTheDrillsHaveCaughtUpAndThePilesKeepWhatTheyHeld) {
    Open();
    StopTheKiln();
    Drill(0).StartMineRotation(Item::Type::Coal, 60, 10);
    ASSERT_TRUE(RunUntil([] { return PileOf(Item::Type::Coal).OccupiedCapacityRespectingTweens() >= 2; }, 30));
    const int kept = PileOf(Item::Type::Coal).OccupiedCapacity();
    const int owed = Drill(0).Data().ItemsLeftToMine;
    ASSERT_GT(owed, 0);

    Away(120);
    RestartGame();
    Run(0.5);
    EXPECT_EQ(PileOf(Item::Type::Coal).OccupiedCapacity(), kept + owed);
    EXPECT_EQ(Drill(0).Data().ItemsLeftToMine, 0);
    EXPECT_TRUE(RunUntil([] { return Drill(0).CurrentState().Is<MinerMachineIdle>(); }, 2));
    EXPECT_EQ(Board().FreeMinersCount(), Board().TotalMinersCount());
}

// The colliery's headframe stands in the mine's yard: its foot and the wheels atop its tower open the mine as its
// ground does.
TEST_F(PlayedGame, TheHeadframeTapsAsTheMine) {
    Options.Era = 2;
    EnterTown();
    Play("grow\nwait 8\ndrag 270 400 270 420"); // the first drag only ends the overview that follows a start
    Playtest::Player player(Game());
    for (const char* path : {"/Scenery/Built/Headframe", "/Scenery/Built/Headframe/Wheel"}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(player.TapInWorld(Scenes::Get().Find(path)->Position()));
        Play("until \"Drag to walk\" 3\ntap \"Close\"\nwait 2\nexpect-no \"Drag to walk\"");
    }
}

} // namespace
} // namespace Testing
