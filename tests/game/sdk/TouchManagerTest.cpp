/*
 * Presses simulated fingers on a touch manager and checks which receivers open or close and which
 * touches become pans. Receivers are placed at fixed points of the screen, so a press at the same
 * point hits them. With a selection open, a press elsewhere closes it first.
 */
#include "game/sdk/touch/TouchManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/production/items/Item.h"
#include "support/TestWorld.h"

namespace {

using namespace Tovak;

// Records what the manager asks of it. The base is a parameter so that a plain component and an
// item can both be receivers.
template <class Base>
class Receiver : public Base, public ITouchReceiver {
public:
    void OnSelect(Action onSelectionDone) override {
        IsOpen = true;
        // Kept for the test to call, because this is how a receiver tells the manager that its
        // selection is over.
        Done = onSelectionDone;
    }
    void ForceDeselect() override { IsOpen = false; }

    bool IsOpen = false;
    Action Done;
};

class Touch : public Testing::TestWorld {
protected:
    Touch() {
        // The camera comes first because Place works out its positions through it.
        Spawn("components: {Camera: }");
        Touches =
            Spawn("components: {TouchManager: {m_TouchableLayerMask: [Touchable]}}")->GetComponent<TouchManager>();
        Touches->OnAwake();
        Touches->OnFingerDownForPan.Connect(Touches, [this] { ++Pans; });
    }

    template <class Base = Component>
    Ref<Receiver<Base>> Place(Vec2 screenPoint, float distance = 500) {
        const Ref<GameObject> object = Spawn("{layer: Touchable, components: {SphereTrigger: {radius: 20}}}");
        object->SetPosition(Camera::Main()->ScreenToWorld(screenPoint, distance));
        return object->AddComponent<Receiver<Base>>();
    }

    void Press(Vec2 point, double seconds = k_FrameSeconds) {
        Input::Get().Queue({PointerEvent::Kind::Down, 0, point});
        Run(seconds);
        Input::Get().Queue({PointerEvent::Kind::Up, 0, point});
        Step();
    }

    static inline const Vec2 k_Left{200, 900}, k_Right{800, 900}, k_Ground{500, 300};
    Ref<TouchManager> Touches;
    int Pans = 0;
};

TEST_F(Touch, ATouchElsewhereClosesTheSelectionAndOpensNothing) {
    const auto left = Place(k_Left), right = Place(k_Right);
    Press(k_Left);
    Press(k_Left);
    EXPECT_TRUE(left->IsOpen);

    Press(k_Right);
    // Waiting shows that the touch which closed the left one does not open the right one late.
    Run(0.3);
    EXPECT_FALSE(left->IsOpen || right->IsOpen);
    EXPECT_EQ(Pans, 1);

    Press(k_Right);
    EXPECT_TRUE(right->IsOpen);
    right->Done();
    EXPECT_FALSE(Touches->ActiveTouchReceiver());
}

TEST_F(Touch, ATouchHeldAfterClosingBecomesAPan) {
    Touches->ForceSelect(Place(k_Left));
    Press(k_Ground, 0.15);
    // The finger was lifted after 0.15 seconds, and no pan may follow later. Held for 0.6 seconds,
    // the same touch becomes one.
    Run(0.3);
    EXPECT_EQ(Pans, 0);
    Touches->ForceSelect(Place(k_Right));
    Press(k_Ground, 0.6);
    EXPECT_EQ(Pans, 1);
}

TEST_F(Touch, WhatIsSelectedJustAfterAClosingCanStillBeClosed) {
    const auto right = Place(k_Right);
    Touches->ForceSelect(Place(k_Left));
    Press(k_Ground);
    Touches->ForceSelect(right);
    Run(0.3);
    Press(k_Ground);
    EXPECT_FALSE(right->IsOpen);
}

TEST_F(Touch, ItemsNeverStaySelected) {
    const auto item = Place<ItemOfKind<Item::Type::Wheat>>(k_Left);
    Press(k_Left);
    EXPECT_TRUE(item->IsOpen);
    // Done was not called, yet the manager has already let go of the item.
    EXPECT_FALSE(Touches->ActiveTouchReceiver());
}

TEST_F(Touch, NothingIsSelectedBehindUiOrOutOfReach) {
    // The blocker covers the left point, and 1500 is out of reach where the usual 500 is not.
    const auto covered = Place(k_Left), distant = Place(k_Right, 1500);
    Spawn("{template: ui/kit/screen, children: [{rect: {anchor: left, width: 400}, blocker: true}]}");
    Step();
    Press(k_Left);
    Press(k_Right);
    EXPECT_FALSE(covered->IsOpen || distant->IsOpen);
    EXPECT_EQ(Pans, 1);
}

TEST_F(Touch, TheSelectionComesBackAfterAPause) {
    const auto left = Place(k_Left);
    Press(k_Left);
    Touches->DisableFor(2);
    Run(1.9);
    EXPECT_FALSE(left->IsOpen || Touches->IsEnabled);
    Run(0.2);
    EXPECT_TRUE(left->IsOpen && Touches->IsEnabled);
}

} // namespace
