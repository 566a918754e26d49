/*
 * Plays a scene by script, taps a stackable power-up button five times and follows its fill after
 * each video. The fixture opens the scene in its constructor, and its helpers find the button and
 * the manager anew at each call.
 */
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/boosts/dormant/PowerUpManager.h"
#include "game/sdk/GameManager.h"
#include "playtest/View.h"
#include "support/PlayedGame.h"

namespace Testing {
namespace {

using namespace Tovak;

// The developer scene's stackable "Quick Service" button, which starts its power-up for a video.
class PowerUpButtonTest : public PlayedGame {
protected:
    PowerUpButtonTest() {
        Options.Scene = "workbench";
        Play("wait 1");
    }

    static Ref<GameObject> Quick() { return Scenes::Get().Find("/Bench/Boosts/Quick"); }
    static float Fill() { return Quick()->Find("Fill")->GetComponent<Image>()->FillAmount(); }
    static Ref<PowerUpManager> Manager() { return GameManager::Instance()->GetManager<PowerUpManager>(); }
};

TEST_F(PowerUpButtonTest, EachVideoFillsAFifthAndTheFifthEmptiesItAgain) {
    // Stops the test here if the button is absent, since the lines below dereference it.
    ASSERT_TRUE(Quick());
    EXPECT_EQ(Fill(), 0);
    for (int use = 1; use <= 5; ++use) {
        SCOPED_TRACE(use);
        // Waits for the video's text to appear before waiting for it to go; the second wait alone
        // could pass before the video had opened.
        Play("tap \"Quick\"\nuntil \"A short break\" 2");
        ASSERT_TRUE(Game().WaitUntil([] { return !Playtest::IsTextVisible("A short break"); }, 10));
        Play("wait 0.5");
        // The second use gives 0.4, and the fifth gives 0 where the bar would be full.
        EXPECT_FLOAT_EQ(Fill(), use == 5 ? 0 : static_cast<float>(use) / 5);
        EXPECT_TRUE(Quick()->GetComponent<Button>()->IsInteractable());
        EXPECT_TRUE(Quick()->IsActive()) << "a stackable button stays";
        EXPECT_TRUE(Manager()->IsPowerUpActive(PowerUp::Instant_Service_30s));
    }
}

} // namespace
} // namespace Testing
