#include "engine/core/Scenes.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/town/TestZone.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/goods/GoodsTrainV2.h"
#include "game/trains/goods/GoodsTrainZone.h"
#include "game/trains/goods/ResourceWagon.h"
#include "playtest/GrownTown.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "support/GameTest.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;

// The first era's wheat line, played by touch.
class WheatLine : public PlayedGame {
protected:
    static Ref<GoodsTrainZone> Line() {
        return TownTrainSystem::Current()->GetStationZoneFor(ServiceType::Service_Goods_1).As<GoodsTrainZone>();
    }
    static GoodsZoneV2& Field() { return *Line()->GoodsResourceZone(); }
    static Ref<GoodsTrainV2> Train() {
        return Line()->GetFirstStation().As<TrainStation>()->AssignedTrain.As<GoodsTrainV2>();
    }
    static bool IsRipe() { return Field().CurrentState().Is<GoodsZoneAvailableForCollection>(); }

    void TapInWorld(Ref<GameObject> place) {
        ASSERT_TRUE(Playtest::Player(Game()).TapInWorld(place->Position()));
        Game().Wait(0.6);
    }

    // The scripted player unlocks and builds the line.
    void PlayUntilItIsBuilt() {
        Options.ExtraFiles.erase(k_OnboardingFile);
        EnterTown();
        Playtest::SkipTutorials();
        ASSERT_TRUE(Playtest::AutoPlayer(Game()).PlayUntil([] { return static_cast<bool>(Train()); }, 15 * 60));
    }
};

TEST_F(WheatLine, IsBuiltHarvestedLoadedAndPaid) {
    PlayUntilItIsBuilt();
    ASSERT_TRUE(Game().WaitUntil([] { return IsRipe() && Train()->IsInService; }, 120));

    // Until there is wheat, nothing makes the train leave.
    Game().Wait(2);
    const Vec3 halt = Train()->GoodsMoveTransform()->Position();
    Train()->StartMovement();
    Game().Wait(2);
    EXPECT_EQ(Train()->GoodsMoveTransform()->Position(), halt);

    TapInWorld(Field().HandTargetTM);
    Play("expect \"Wheat Field\"\nhold ActionButton 8\ntap Close");
    ASSERT_TRUE(Game().WaitUntil([] { return Train()->GetMovementConfig().HasCollectedItems; }, 5));
    EXPECT_TRUE(Train()->GetFreeWagon()->IsWagonFull());

    const Heard<IncomeCollectedAtZoneEventData> paid(TovakEvent::IStationZone::IncomeCollectedAtZone);
    const auto isPaid = [&] {
        return std::ranges::count(paid, ServiceType::Service_Goods_1, &IncomeCollectedAtZoneEventData::ServiceType) > 0;
    };
    EXPECT_TRUE(Playtest::AutoPlayer(Game()).PlayUntil(isPaid, 90));
}

TEST_F(WheatLine, IsSkippedWithGemsAutomatedAndGrowsOnAfterARestart) {
    EnterTown();
    Play("grow\nwait 6");
    Field().SetManualAutomationToggleState(false);
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Jewel, 20);
    TovakSDK::Gacha->AcquireCard(GachaCard::Resource_A);
    while (!Field().IsZoneAutomatable())
        TovakSDK::Gacha->UpgradeCard(GachaCard::Resource_A);

    TapInWorld(Field().HandTargetTM);
    Play("tap CompleteNow\nuntil \"Hold To\" 1");
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel), 12);
    Play("tap AutomationSwitch\ntap Close");
    ASSERT_TRUE(Game().WaitUntil([] { return Field().RemainingTime() > 0; }, 60));

    Play("wait 30\nrestart");
    EnterTown();
    EXPECT_NEAR(Field().RemainingTime(), 86, 4);
    EXPECT_TRUE(Field().IsAutoCollectionEnabled());
}

TEST_F(WheatLine, OpensItsOwnPanelFromItsDepot) {
    EnterTown();
    Play("grow\nwait 6");
    TapInWorld(Line()->GetZonePointerTM());
    Play("expect \"Cargo Price\"");
}

using GrownFields = TownTest;

TEST_F(GrownFields, KeepHarvestingForAnHourWithoutPilingUpItems) {
    Playtest::GrowTown();
    RestartGame();
    std::map<Item::Type, int> harvests;
    for (const Ref<GoodsZoneV2>& field : Scenes::Get().FindAll<GoodsZoneV2>())
        field->OnStateChange.Connect(field, [&](GoodsZoneV2& zone, StateType, StateType state) {
            harvests[zone.ItemToGrow()] += state.Is<GoodsZoneReset>();
        });
    const auto itemCount = [] { return Scenes::Get().FindAll<Item>(Inactive::Include).size(); };

    Run(20 * 60);
    const std::size_t warmedUp = itemCount();
    Run(40 * 60);
    EXPECT_LE(itemCount(), warmedUp + 20);
    EXPECT_GE(harvests[Item::Type::Wheat], 24);
    EXPECT_GE(harvests[Item::Type::Fish], 13);
}

} // namespace
} // namespace Testing
