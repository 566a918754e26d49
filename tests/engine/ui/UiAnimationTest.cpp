/*
 * Advances a pop-in panel and some tweens step by step and compares the values they reach. The
 * fixture spawns a canvas with one panel, and Look asks its transition what it does to a fresh
 * UiState. The expected figures rest on thirty steps making one second.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTransition.h"
#include "engine/ui/UiTween.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class UiAnimationTest : public Testing::TestWorld {
protected:
    UiState Look() const {
        UiState state;
        Transition->Affect(state);
        return state;
    }

    Ref<GameObject> Root = Spawn(R"(
components: {Canvas: {}}
children:
  - name: Panel
    components: {Image: {}}
    popIn: {from: 1, offset: [0, -100], delay: 0.5, seconds: 1, ease: Linear}
)");
    Ref<GameObject> Panel = Root->Find("Panel");
    Ref<UiTransition> Transition = Panel->GetComponent<UiTransition>();
};

} // namespace

TEST_F(UiAnimationTest, ATransitionComesInAfterItsDelayAndGoesOutOnRequest) {
    std::string events;
    Transition->OnInComplete.Connect(Root, [&] { events += "in "; });
    Transition->OnOutComplete.Connect(Root, [&] { events += "out "; });
    // The transition has to keep running while scaled time stands still.
    Time::SetScale(0);
    Step(14);
    EXPECT_EQ(Look().Alpha, 0);
    // Thirty steps are 1 s, of which 0.5 s is delay, so half of the linear second is done: alpha
    // 0.5, and the offset of -100 is down to -50.
    Step(16);
    EXPECT_NEAR(Look().Alpha, 0.5f, 0.01f);
    EXPECT_NEAR(Look().Flourish.value()[3].y, -50, 1);

    Transition->TransitionOut();
    Step(1);
    EXPECT_GT(Look().Alpha, 0);
    EXPECT_FALSE(Look().BlocksHits);
    Step(29);
    EXPECT_EQ(Look().Alpha, 0);
    EXPECT_FALSE(Look().BlocksHits);

    // Switching the canvas back on replays the whole entrance, 1.5 s or 45 steps. The first
    // entrance was cut short and so reported nothing.
    Root->GetComponent<Canvas>()->SetEnabled(false);
    Root->GetComponent<Canvas>()->SetEnabled(true);
    Step(46);
    EXPECT_FALSE(Look().Flourish);
    EXPECT_EQ(events, "out in ");
}

TEST_F(UiAnimationTest, ARectanglesTweensBelongToItsObjectAndAGraphicsToTheGraphic) {
    const Ref<RectTransform> rect = Panel->GetComponent<RectTransform>();
    const Ref<Image> image = Panel->GetComponent<Image>();
    UiTween::AnchoredMoveX(rect, 100, 1);
    UiTween::AnchoredMoveY(rect, 40, 1);
    UiTween::Fade(image, 0.25f, 1);
    Step(15);
    Tween::Kill(Panel);
    Step(15);
    // Halfway in time the default ease has gone 1 - 0.5 * 0.5 = 0.75 of the way, where the kill
    // stops both moves. The fade belongs to the image and runs to its end.
    EXPECT_NEAR(glm::distance(rect->AnchoredPosition(), {75, 30}), 0, 0.01f);
    EXPECT_EQ(image->GetColor().A, 0.25f);
}
