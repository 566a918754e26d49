/*
 * Feeds touches to the map's input manager and checks where the tracked point and the camera
 * distance end up. The fixture spawns a rig with a point, a camera, a virtual camera and a bar of
 * UI along the bottom. Drag and Pinch are built from Touch, which queues one event and steps the
 * world once, so each event gets a frame of its own.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "game/town/MapInputManager.h"
#include "support/TestWorld.h"

using namespace Tovak;

namespace {

class MapInputTest : public Testing::TestWorld {
protected:
    using enum PointerEvent::Kind;

    // The camera looks along +X, and the map moves half a unit for each of the finger's.
    MapInputTest() {
        const Ref<GameObject> rig = Spawn(R"(
components:
  MapInputManager:
    m_DefaultWorldTrackingTransform: Point
    m_MainCamera: Eye
    m_MainVCam: View
    m_PanSpeedMultiplier: 30
    m_ZoomSpeed: 6000
    m_BoundsSize: [400, 200]
children:
  - {name: Point, at: [0, 10, 0]}
  - {name: Eye, rotation: [45, 90, 0], components: {Camera: }}
  - {name: View, components: {VirtualCamera: {distance: 600}}}
  - {name: Bar, canvas: {}, children: [{rect: {anchor: bottom, height: 100}, blocker: true}]}
)");
        Map = rig->GetComponent<MapInputManager>();
        View = rig->GetComponentInChildren<VirtualCamera>();
        Map->OnAwake();
        Step();
    }

    void Touch(PointerEvent::Kind kind, Vec2 at, int pointer = 0) {
        Input::Get().Queue({kind, pointer, at});
        Step();
    }

    void Drag(Vec2 from, Vec2 by) {
        Touch(Down, from);
        // The tenth move already reaches the end, so lifting the finger there adds no movement.
        for (float tenths = 1; tenths <= 10; ++tenths)
            Touch(Move, from + by * tenths / 10.0f);
        Touch(Up, from + by);
    }

    // Pointer 0 stays put and only pointer 1 moves. Pointer 1 is lifted first, and the finger left
    // over never moves, so it has nothing to pan by.
    void Pinch(float fromGap, float toGap) {
        Touch(Down, {100, 900});
        Touch(Down, {100 + fromGap, 900}, 1);
        Touch(Move, {100 + toGap, 900}, 1);
        Touch(Up, {100 + toGap, 900}, 1);
        Touch(Up, {100, 900});
    }

    void ExpectPointAt(Vec3 expected, float tolerance = 0.01f) const {
        const Vec3 point = Map->TrackingTransform()->Position();
        EXPECT_LE(glm::distance(point, expected), tolerance) << point.x << ", " << point.y << ", " << point.z;
    }

    Ref<MapInputManager> Map;
    Ref<VirtualCamera> View;
};

TEST_F(MapInputTest, TheMapFollowsTheFingerAndSlidesAlongItsEdge) {
    Drag({500, 900}, {100, 60});
    ExpectPointAt({-30, 10, 50});

    // The bounds are 200 deep, so z stops at 100, though 900 of finger travel would add 450. The
    // next drag pushes against that edge and still moves x by 50, from -30 to about 20.
    Drag({100, 900}, {900, 0});
    Drag({500, 900}, {100, -100});
    EXPECT_NEAR(Map->TrackingTransform()->Position().z, 100, 0.01);
    EXPECT_GT(Map->TrackingTransform()->Position().x, 0);
}

TEST_F(MapInputTest, ADragGoesAsFarAtAnyFrameRate) {
    Touch(Down, {500, 900});
    // The whole move of 100 falls into one short frame and must still give 50, the same half unit
    // as in Drag.
    Input::Get().Queue({Move, 0, {600, 900}});
    World().Tick(1.0 / 144);
    ExpectPointAt({0, 10, 50});
}

TEST_F(MapInputTest, APinchZoomsWithinItsLimitsAndDoesNotPan) {
    Pinch(400, 500);
    EXPECT_NEAR(View->Distance, 550, 0.1);
    Pinch(100, 900);
    EXPECT_EQ(View->Distance, 400);
    for (int i = 0; i < 3; ++i)
        Pinch(900, 100);
    EXPECT_EQ(View->Distance, 750);
    ExpectPointAt({0, 10, 0});
}

TEST_F(MapInputTest, NothingMovesFromOverTheUiOrWhileTrackingIsOff) {
    // Starts on the bar, which is 100 high, and leaves it at once. Where the finger went down
    // decides, so the map stays still.
    Drag({500, 50}, {0, 800});
    Map->Track = false;
    Drag({500, 900}, {100, 100});
    Pinch(400, 500);
    ExpectPointAt({0, 10, 0});
    EXPECT_EQ(View->Distance, 600);
}

TEST_F(MapInputTest, TheHeightReturnsToItsRangeOnceNoFingerIsDown) {
    Touch(Down, {500, 900});
    // A height of 80 is kept while the finger is down and drops to 50 in the step that lifts it.
    // From below, -5 rises to 10.
    Map->SetDefaultWorldPosition({1, 80, 2});
    Step();
    ExpectPointAt({1, 80, 2});
    Touch(Up, {500, 900});
    ExpectPointAt({1, 50, 2});

    Map->SetDefaultWorldPosition({1, -5, 2});
    Step();
    ExpectPointAt({1, 10, 2});
}

} // namespace
