/*
 * Plays the part of a new player in tests. The small queries read the SDK's managers and answer -1
 * or false while a manager does not exist. FollowUntil takes the hint on screen, or else the
 * narration, to choose each move between two checks of the test.
 */
#include "Newcomer.h"

#include "engine/core/Screen.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"

namespace Testing::Newcomer {

using namespace Tovak;

int ActiveStep() {
    return TovakSDK::Onboarding ? TovakSDK::Onboarding->ActiveOnboardingIndex() : -1;
}

bool IsOnboarded() {
    return TovakSDK::Onboarding && TovakSDK::Onboarding->IsOnboardingComplete();
}

bool HasEarned() {
    return TovakSDK::Currency && TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) > k_StartingCoins;
}

bool IsNarrating() {
    return TovakSDK::Narration && TovakSDK::Narration->IsNarrating();
}

bool FollowUntil(Playtest::Driver& game, const std::function<bool()>& test, double limitSeconds) {
    const double end = game.SecondsPlayed() + limitSeconds;
    while (!test()) {
        // Asked after the test, so a condition that the last move fulfilled still counts as
        // success.
        if (game.SecondsPlayed() > end)
            return false;
        // A hint goes before narration. With 0 seconds the press still lasts one frame, the least
        // that Driver::Hold gives.
        if (const std::optional<Engine::Vec2> hint = Playtest::HintPixel())
            game.Hold(*hint, Playtest::IsHintAHold() ? k_HoldSeconds : 0);
        else if (IsNarrating())
            game.Tap(Engine::Vec2(Engine::Screen::Get().WindowPixels()) * Engine::Vec2(0.5f, 0.42f));
        game.Wait(k_MoveSeconds);
    }
    return true;
}

} // namespace Testing::Newcomer
