/*
 * Drives one main camera through virtual cameras in a scene that the fixture loads, then measures
 * the result as a position or as pixels on the screen. Map follows Target from the start, and
 * Close takes over while it is active. Step(n) advances n frames of 1/30 second, so 15 steps are
 * half of the one-second blend.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

class VirtualCameraTest : public Testing::TestWorld {
protected:
    VirtualCameraTest() {
        LoadScene(R"(
objects:
  - {name: Main, components: {Camera: {}, CameraBrain: {blendSeconds: 1}}}
  - {name: Target, at: [100, 0, 50]}
  - name: Map
    rotation: [50, 30, 0]
    components: {VirtualCamera: {follow: Target, distance: 500, screenPoint: [0.25, 0.7], damping: 1}}
  - {name: Spare, components: {VirtualCamera: {priority: -1}}}
  - {name: Close, active: false, at: [0, 40, 0], components: {VirtualCamera: {lookAt: Target, fieldOfView: 55}}}
)");
    }

    static Ref<GameObject> Find(std::string_view name) { return Scenes::Get().Find(name); }
    static Vec3 Eye() { return Camera::Main()->Object().Position(); }
    static float TargetOffBy(Vec2 share) {
        // Narrowing to Vec2 drops z, the depth that the first test compares with the distance of
        // 500.
        return glm::distance(Vec2(Camera::Main()->WorldToScreen(Find("Target")->Position())),
                             share * Screen::Get().Size());
    }
};

TEST_F(VirtualCameraTest, FramesItsTargetFromTheStartAndTrailsItsMoves) {
    EXPECT_LT(TargetOffBy({0.25f, 0.7f}), 0.1);
    EXPECT_NEAR(Camera::Main()->WorldToScreen(Find("Target")->Position()).z, 500, 0.01);

    Step();
    const Vec3 before = Eye();
    Find("Target")->SetPosition({200, 0, 50});
    Step(15);
    // With damping 1, half a second covers 90 of the 100 units, as an approach that leaves 1%
    // after a full second does: 0.01^0.5 = 0.1 is left.
    EXPECT_NEAR(Eye().x - before.x, 90, 0.1);

    Find("Target")->Destroy();
    Step();
    const Vec3 last = Eye();
    Step(5);
    EXPECT_EQ(Eye(), last);
}

TEST_F(VirtualCameraTest, BlendsToTheCameraActivatedLastAndBackWithoutAJump) {
    Step();
    const Vec3 map = Eye();
    Find("Close")->SetActive(true);
    Step(15);
    EXPECT_NEAR(Camera::Main()->FieldOfView, 45, 0.01);

    const Vec3 halfway = Eye();
    Find("Close")->SetActive(false);
    Step();
    // The way back starts from the pose reached in mid-blend; starting from Close's own pose would
    // show as a jump.
    EXPECT_LT(glm::distance(Eye(), halfway), 2);
    Run(1.1);
    EXPECT_LT(glm::distance(Eye(), map), 0.01);

    Find("Close")->SetActive(true);
    Run(1.1);
    EXPECT_FALSE(Find("Main")->GetComponent<CameraBrain>()->IsBlending());
    EXPECT_LT(TargetOffBy({0.5f, 0.5f}), 0.1);
}

} // namespace
