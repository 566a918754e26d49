#pragma once

#include "engine/core/World.h"
#include "engine/data/Format.h"
#include "game/cards/vault/VaultManager.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"
#include "game/town/service/TownTrainSystem.h"
#include "playtest/GrownTown.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"

namespace Testing {

using namespace Tovak;
using Playtest::IsTextVisible;

// The first town, or that of `era`, with no narrator in the way. Nobody taps its bubbles, so only rewards change the
// wallet.
class RewardsTest : public PlayedGame {
protected:
    explicit RewardsTest(int era = 1) {
        Options.Era = era;
        EnterTown();
        Playtest::SkipTutorials();
    }

    void Grow() {
        Play("grow");
        EnterTown();
    }

    static double Coins() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin); }
    static double UpgradeCost() { return TownTrainSystem::Current()->GetMaxZoneProductionValue(); }

    // Gives the card at level 1, and answers its value.
    static float GiveCard(VaultItem card) {
        TovakSDK::Vault->UnlockItem(card);
        TovakSDK::Vault->AddItemFragments(card, 1);
        return VaultManager::ValueOf(card);
    }

    void WatchVideo(std::string_view button) {
        Game().Tap(button);
        Game().WaitForText("A short break", 1);
        ASSERT_TRUE(Game().WaitUntil([] { return !IsTextVisible("A short break"); }, 10));
        Game().Wait(0.6);
    }

    // The coins that a move brings, once they have landed.
    double CoinsFrom(const std::function<void()>& move) {
        const double before = Coins();
        move();
        Game().Wait(2);
        return Coins() - before;
    }
};

} // namespace Testing
