/*
 * Plays the first era map in three stages: looking at the places, collecting the coins they make
 * over time, and travelling on to the next era. Income is measured as the change in the wallet
 * around a script or a call. The flags that report a collection are read twice in a row, because
 * reading one clears it. The travel test looks at the game once during the journey and once after
 * it, to pin down when the old era is wiped.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/progression/eras/dormant/SagaMap.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;
using Playtest::IsTextVisible;

struct CityListener : Tracked {
    bool WasCityUpgraded = false;

    void OnTransaction(const std::any& data) {
        // The pointer form of any_cast gives null for another type instead of throwing, so other
        // payloads are passed over. Once set, the flag stays set through later transactions.
        if (const auto* event = std::any_cast<TransactionEvent>(&data))
            WasCityUpgraded |= event->Type == Transaction::Type::CityUpgraded;
    }
};

// The developer scene's town with the first era map, whose places make their coins in 20, 30 and 40 s.
class FirstEraMapTest : public PlayedGame {
protected:
    FirstEraMapTest() {
        Options.Scene = "older-panels";
        Play("grow\nwait 3");
    }

    static Ref<SagaMap> Map() { return SagaMap::Current(); }
    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static bool IsInteractable(const Ref<Button>& button) { return button->IsInteractable(); }

    // Wraps the script in a function and hands it to the overload below, so both kinds of move are
    // measured alike.
    double CoinsFrom(const std::string& script) {
        return CoinsFrom([this, script] { Play(script); });
    }
    // The two seconds after the move let the payment reach the wallet before it is read again.
    double CoinsFrom(const std::function<void()>& move) {
        const double before = Coins();
        move();
        Play("wait 2");
        return Coins() - before;
    }
};

TEST_F(FirstEraMapTest, InTheFirstEraThePlayerStandsInTheFirstPlaceAndNothingIsCollectable) {
    Play("tap \"Map\"\nwait 1.5");
    ASSERT_TRUE(Map()->IsOpen());
    for (const char* text : {"River Village", "Mill Town", "Steam Harbour", "You are here", "INCOME x1.1", "250",
                             "Upgrade Luxury Line to Lvl 65 to unlock next era"})
        EXPECT_TRUE(IsTextVisible(text)) << text;
    // The player stands in place 0, so place 1 is the next to unlock, and place 2 is neither
    // unlocked nor within reach.
    const auto& places = Map()->Locations();
    EXPECT_TRUE(places[0].IsPlayerInLocation);
    EXPECT_TRUE(places[1].IsUnlockable);
    EXPECT_FALSE(places[2].IsUnlocked || places[2].IsUnlockable);
    EXPECT_FALSE(IsInteractable(Map()->UI()->Location(0)->CollectButton())) << "the player's own place";
    EXPECT_FALSE(IsInteractable(Map()->UI()->TimeTravelButton()));

    // The gift pays 4000, and says so once.
    EXPECT_DOUBLE_EQ(CoinsFrom("tap \"Gift/Take\""), 4000);
    EXPECT_TRUE(Map()->WasCurrencyCollected());
    EXPECT_FALSE(Map()->WasCurrencyCollected());
}

TEST_F(FirstEraMapTest, InTheSecondEraThePlaceLeftBehindPaysOnItsTimer) {
    // Completing the level and then restarting brings the game up in the second era, with place 0
    // behind the player.
    TovakSDK::GameLevel->CompleteLevel();
    // The second era opens with the start-up offers in front, so the map is driven by its own operations here.
    Play("restart\nwait 3");
    Map()->Show();
    const auto& places = Map()->Locations();
    ASSERT_TRUE(places[1].IsPlayerInLocation);
    ASSERT_TRUE(places[0].CanCollect()) << "the first look is ready at once";
    // The first collection pays a fixed amount, while later ones follow the town's production.
    EXPECT_DOUBLE_EQ(places[0].CurrentCollectedValue, SagaMap::k_FirstCollectionAmount);
    EXPECT_EQ(Scenes::Get().Find("/MapPopup/Window/Body/Progress")->GetComponent<Label>()->Untranslated(),
              "MAX all rail zones to unlock next era");

    EXPECT_DOUBLE_EQ(CoinsFrom([] { Map()->CollectLocation(0); }), SagaMap::k_FirstCollectionAmount);
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::FirstSagaMapCollected));
    EXPECT_TRUE(Map()->WasLocationCurrencyCollected());
    EXPECT_FALSE(Map()->WasLocationCurrencyCollected());
    EXPECT_TRUE(places[0].CanCountDown());
    EXPECT_EQ(CoinsFrom([] { Map()->CollectLocation(0); }), 0) << "the timer has started again";

    // Twenty seconds on it has made the town's dearest next upgrade, and collect-all takes it.
    Play("wait 20");
    // Read after the wait, so that it matches the value the place has at the moment of collecting.
    const double base = TownTrainSystem::Current()->GetMaxZoneProductionValue();
    ASSERT_TRUE(places[0].CanCollect());
    EXPECT_DOUBLE_EQ(places[0].CurrentCollectedValue, base);
    // Place 0 is the one place left behind so far, so collecting all pays exactly its amount.
    EXPECT_DOUBLE_EQ(CoinsFrom([] { Map()->CollectAll(); }), base);
    EXPECT_FALSE(Map()->IsFirstCollection());
    EXPECT_TRUE(places[0].CanCountDown());
}

TEST_F(FirstEraMapTest, TravellingOnWipesTheEraOnlyOnceTheNextTownIsBuilt) {
    CityListener listener;
    TovakSDK::EventManager->StartListening(Bindings::Events::OnTransaction, &listener, &CityListener::OnTransaction);
    // Sets by hand a state that belongs to the era, so that its removal by the journey can be
    // checked at the end.
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::ExitReachedOnZone5);
    Play("tap \"Unlock\"\nwait 0.5\ntap \"Map\"\nwait 1.5");
    // The record has to exist before the journey, or its absence afterwards would prove nothing.
    ASSERT_TRUE(TovakSDK::DB->HasKey("KEY_INVESTMENT_OPPORTUNITY_DB"));
    ASSERT_TRUE(IsInteractable(Map()->UI()->TimeTravelButton()));
    // At this point the journey is under way: the city upgrade has been announced, but level,
    // record and coins must still be those of the old era.
    Play("tap \"TimeTravel\"\nwait 1.3");
    EXPECT_TRUE(listener.WasCityUpgraded);
    TovakSDK::EventManager->StopListening(Bindings::Events::OnTransaction, &listener, &CityListener::OnTransaction);
    EXPECT_EQ(TovakSDK::GameLevel->CurrentLevelNumber(), 1)
        << "the path has filled, and nothing has changed before the switch";
    EXPECT_TRUE(TovakSDK::DB->HasKey("KEY_INVESTMENT_OPPORTUNITY_DB"));
    EXPECT_GT(Coins(), 0);

    // Eight more seconds take the game past the switch. The level has then moved from 1 to 2, and
    // the coins, the state and the record are gone with the old era.
    Play("wait 8");
    EXPECT_EQ(TovakSDK::GameLevel->CurrentLevelNumber(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(TovakSDK::GameData->IsGameStateActive(GameStates::ExitReachedOnZone5));
    EXPECT_FALSE(TovakSDK::DB->HasKey("KEY_INVESTMENT_OPPORTUNITY_DB")) << "an era's record";
}

} // namespace
} // namespace Testing
