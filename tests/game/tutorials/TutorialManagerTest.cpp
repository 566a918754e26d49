#include "GuideTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/onboarding/pointers/TutorialMarker.h"

using namespace Tovak;
using Playtest::IsTextVisible;

namespace {

class TutorialManagerTest : public Testing::GuideTest {
protected:
    TutorialManagerTest() {
        EnterTown();
        Target = GameObject::Create("Target");
        Target->SetPosition({300, 700, 0});
    }

    Ref<GameObject> Target;
};

// The hand stays on a place in the town as it moves, and goes while the place is off the screen.
TEST_F(TutorialManagerTest, TheHandFollowsAWorldTargetWhileItIsOnTheScreen) {
    Target->SetPosition({20, 0, 40});
    Pointer()->PointAt(Target, UISpace::World, HighlightType::WithoutArrowTap, Tutorial::MissionTutorial);
    Target->SetPosition({22, 0, 38});
    Game().Step();
    const Vec2 seen(Camera::Main()->WorldToScreen(Target->Position()));
    EXPECT_LT(glm::distance(Pointer()->HandPoint().value(), seen), 0.01f);
    EXPECT_EQ(Pointer()->ActiveTutorial(), Tutorial::MissionTutorial);

    Target->SetPosition({9000, 0, 0});
    Game().Step();
    EXPECT_FALSE(Pointer()->HandPoint());
    EXPECT_EQ(Pointer()->AimedAt(), Target);
}

// Near an edge of the screen, such as a panel's close button at the top right, the hand comes from the other side.
TEST_F(TutorialManagerTest, TheHandStaysOnTheScreenWhereverItsTargetIs) {
    const Vec2 screen = Screen::Get().Size();
    // The middles of buttons: a close button's at the top right is 80 units in from both edges.
    for (const Vec2& place : {Vec2(100, 100), Vec2(screen.x - 80, 100), Vec2(screen.x - 80, screen.y - 80),
                              Vec2(100, screen.y - 80), screen / 2.0f}) {
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        Target->SetPosition({place, 0});
        Pointer()->PointAt(Target, UISpace::Screen, HighlightType::WithoutArrowTap);
        Game().Step();
        const Rect glove = RectTransform::Of(*Pointer()->TutorialUIMarker->GetHandParent()->Find("Glove")).ScreenRect();
        const auto area = [](const Rect& rect) { return rect.Size().x * rect.Size().y; };
        // The box of the turned glove may stick out by its empty corners.
        EXPECT_GT(area(Overlap(glove, {{}, screen})), 0.9f * area(glove))
            << glove.Min.x << ", " << glove.Min.y << " to " << glove.Max.x << ", " << glove.Max.y;
    }
}

TEST_F(TutorialManagerTest, AHoldShowsItsTextUntilItsTimeIsUp) {
    Pointer()->HoldAtForTime(Target, UISpace::Screen, Tutorial::None, "Hold To Stock", 3, Vec3(0));
    Game().Wait(2.8);
    EXPECT_TRUE(IsTextVisible("Hold To Stock"));
    EXPECT_EQ(Pointer()->TutorialUIMarker->InfoTextTM()->AnchoredPosition(), Vec2(0, 1100));
    Game().Wait(0.4);
    EXPECT_FALSE(IsTextVisible("Hold To Stock"));
    EXPECT_FALSE(Pointer()->HandPoint());
    EXPECT_FALSE(Pointer()->IsHandHolding());
}

TEST_F(TutorialManagerTest, TheHandFollowsTheArrowAndTheFocusReportsItsEnd) {
    Pointer()->PointAt(Target, UISpace::Screen, HighlightType::WithArrowTap);
    bool isFocused = false;
    Pointer()->StartFocus(*Target, Vec3(1), 0.8f, 0.6f, {Target, [&] { isFocused = true; }});
    Game().Wait(0.6);
    EXPECT_FALSE(Pointer()->HandPoint() || isFocused);
    Game().Wait(0.4);
    EXPECT_EQ(Pointer()->HandPoint(), Vec2(300, 700));
    EXPECT_TRUE(isFocused);
}

TEST_F(TutorialManagerTest, ACompletedTutorialIsAnnouncedOnceAndSaved) {
    int announcements = 0;
    Pointer()->OnTutorialComplete.Connect(Target, [&](Tutorial) { ++announcements; });
    Pointer()->MarkTutorialComplete(Tutorial::MissionTutorial);
    Pointer()->MarkTutorialComplete(Tutorial::MissionTutorial);
    EXPECT_EQ(announcements, 1);
    Game().Restart();
    EnterTown();
    EXPECT_TRUE(Pointer()->IsTutorialComplete(Tutorial::MissionTutorial));
}

} // namespace
