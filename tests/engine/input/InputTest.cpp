/*
 * Plays pointer events into the input queue and checks which touches, taps, drags and pinches come
 * out. Queued events take effect when the world steps, so a test sends, steps and then compares.
 * The fixture listens to the finger signals and also stands in for the user interface, which
 * claims points with y below 100.
 */
#include "engine/input/Input.h"

#include "support/TestWorld.h"

namespace Engine {
namespace {

using Kind = PointerEvent::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down what input reports, and plays a user interface that covers the bottom of the screen.
class InputTest : public Testing::TestWorld, public Tracked, public IPointerHandler {
protected:
    InputTest() {
        Input& input = Input::Get();
        input.SetPointerHandler(this);
        input.OnFingerDown.Connect(
            this, [this](const Finger& finger) { Heard.push_back(finger.IsOverUi ? "down over ui" : "down"); });
        input.OnFingerTap.Connect(this, [this](const Finger&) { Heard.push_back("tap"); });
        input.OnFingerUp.Connect(this, [this](const Finger&) { Heard.push_back("up"); });
        input.OnFingerUpdate.Connect(this, [this](const Finger& finger) {
            Moved += finger.ScaledDelta();
            // The update signal comes once per finger while the pinch scale belongs to the whole
            // frame, so the first finger alone multiplies it in; with two fingers it would
            // otherwise count twice.
            if (finger.Index == Input::Get().Fingers().front().Index)
                Pinched *= Input::Get().PinchScale();
        });
    }

    bool IsOverUi(Vec2 point) override { return point.y < 100; }
    bool OnWheel(Vec2 point, float) override { return IsOverUi(point); }
    void OnPointer(const PointerEvent& event) override {
        if (event.What == Kind::Cancel)
            Heard.push_back("ui cancel");
    }

    static void Send(Kind kind, Vec2 at, int pointer = 0, float notches = 0) {
        Input::Get().Queue({kind, pointer, at, notches});
    }

    std::vector<std::string> Heard;
    Vec2 Moved;
    float Pinched = 1;
};

TEST_F(InputTest, OnlyAShortStillTouchIsATap) {
    struct Case {
        double Seconds;
        float Detour;
        bool IsTap;
    };
    // The finger lifts where it came down, so the detour of 200 fails by the way it went, not by
    // the distance between its ends.
    for (const Case& touch : {Case{0, 0, true}, {0.2, 20, true}, {1, 0, false}, {0.1, 200, false}}) {
        Heard.clear();
        Send(Kind::Down, {500, 500});
        Send(Kind::Move, {500 + touch.Detour, 500});
        Run(touch.Seconds);
        Send(Kind::Up, {500, 500});
        Step();
        if (touch.IsTap)
            EXPECT_THAT(Heard, ElementsAre("down", "tap", "up"));
        else
            EXPECT_THAT(Heard, ElementsAre("down", "up"));
    }
}

TEST_F(InputTest, UpdatesAddUpToTheWholeDragAndHoveringIsNoTouch) {
    Send(Kind::Move, {0, 0});
    Send(Kind::Down, {100, 50});
    Send(Kind::Move, {150, 200});
    Step(2);
    EXPECT_TRUE(Input::Get().Fingers().front().StartedOverUi);
    EXPECT_FALSE(Input::Get().Fingers().front().IsOverUi);
    Send(Kind::Up, {400, 250});
    // The finger is already up, so this second lift must not stretch the drag, which stays (400,
    // 250) - (100, 50) = (300, 200).
    Send(Kind::Up, {900, 900});
    Step();
    EXPECT_EQ(Moved, Vec2(300, 200));
    EXPECT_THAT(Heard, ElementsAre("down over ui", "up"));
}

TEST_F(InputTest, TwoFingersPinchAndDoNotTap) {
    Send(Kind::Down, {490, 500}, 1);
    Send(Kind::Down, {510, 500}, 2);
    Step();
    // The gap grows from 20 to 40, hence a scale of 2. A detour of 20 would still be a tap for a
    // lone finger; the second finger rules it out.
    Send(Kind::Move, {530, 500}, 2);
    Step();
    Send(Kind::Up, {490, 500}, 1);
    Send(Kind::Up, {530, 500}, 2);
    Step();
    EXPECT_FLOAT_EQ(Pinched, 2);
    EXPECT_THAT(Heard, ElementsAre("down", "down", "up", "up"));
}

TEST_F(InputTest, TheWheelPinchesUnlessSomethingScrolls) {
    Send(Kind::Wheel, {500, 50}, 0, 1);
    Run(1);
    EXPECT_THAT(Heard, IsEmpty());

    // The wheel is played as two fingers, so listeners hear touches. Two notches give about 1.15 *
    // 1.15 = 1.32, and two back undo it.
    Send(Kind::Wheel, {500, 500}, 0, 2);
    Run(1);
    EXPECT_NEAR(Pinched, 1.32, 0.02);
    EXPECT_THAT(Heard, ElementsAre("down", "down", "up", "up"));

    Send(Kind::Wheel, {500, 500}, 0, -2);
    Run(1);
    EXPECT_NEAR(Pinched, 1, 0.01);
}

TEST_F(InputTest, LosingTheFocusLiftsFingersWithoutATap) {
    Send(Kind::Down, {500, 500});
    Step();
    // Still queued when the focus goes, so this finger is never reported as down.
    Send(Kind::Down, {600, 500}, 1);
    Away(10);
    Send(Kind::Up, {500, 500});
    Step();
    EXPECT_THAT(Heard, ElementsAre("down", "ui cancel", "up"));
    EXPECT_THAT(Input::Get().Fingers(), IsEmpty());
}

} // namespace
} // namespace Engine
