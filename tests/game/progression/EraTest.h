#pragma once

#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "playtest/GrownTown.h"
#include "support/PlayedGame.h"
#include "support/TestZone.h"

namespace Testing {

// The real game without its tutorials, and short cuts to the end of an era.
class EraTest : public PlayedGame {
protected:
    using Sdk = Tovak::TovakSDK;

    void EnterQuietTown() {
        EnterTown();
        Playtest::SkipTutorials();
    }

    static double Coins() { return Sdk::Currency->GetCurrencyCount(Tovak::Bindings::Currency::Coin); }
    static int Era() { return Sdk::SagaMap->GetCurrentEraIndex() + 1; }

    // Opens the zone if need be, and leaves the wallet as it was.
    static void RaiseZone(Tovak::ServiceType service, int level) {
        const double coins = Coins();
        Sdk::Currency->SetCurrencyCount(Tovak::Bindings::Currency::Coin, 1e30);
        Tovak::IStationZone& zone = *Tovak::TownTrainSystem::Current()->GetStationZoneFor(service);
        zone.Unlock();
        while (zone.ZoneUpgradeHandler->CurrentLevel(Tovak::UpgradeProperty::Income) < level)
            ASSERT_TRUE(zone.ZoneUpgradeHandler->Upgrade(Tovak::UpgradeProperty::Income));
        Sdk::Currency->SetCurrencyCount(Tovak::Bindings::Currency::Coin, coins);
    }

    void Travel() {
        Sdk::SagaMap->TravelToNextEra();
        ASSERT_TRUE(Game().WaitUntil([] { return !Sdk::SagaMap->IsTravelling(); }, 5));
    }
};

} // namespace Testing
