#pragma once

#include "GuideTest.h"
#include "game/sdk/events/Events.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "playtest/autoplay/AutoPlayer.h"

namespace Testing {

// The first town, with the feature tutorials at hand.
class FeatureTutorialTest : public GuideTest {
protected:
    static Tovak::TutorialManagerV2& Tutorials() { return *Tovak::TovakSDK::Tutorial; }
    static std::optional<Tovak::TutorialHint> Hint() { return Tutorials().Context()->Hint(); }
    static void Raise(Tovak::TovakEvent event) { Tovak::TovakSDK::Events->TriggerEvent(event); }

    // As a player who does what is shown, and nothing else.
    bool FollowUntil(const std::function<bool()>& test, double limitSeconds) {
        return Playtest::AutoPlayer(Game(), {}).PlayUntil(test, limitSeconds);
    }
};

} // namespace Testing
