#include "engine/animation/Animator.h"

#include "support/TestWorld.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr float k_Near = 1e-2f;

class AnimatorTest : public Testing::TestWorld {
protected:
    AnimatorTest() {
        AddFile("animations/test-chest.yaml", R"(
parameters: {Open: trigger, Shake: false, Pace: 1}
states:
  Closed: {}
  Shaking: {speed: Pace, tracks: {Lid: {position: {wave: [2, 0, 0]}}}}
  Opening:
    loop: false
    tracks:
      Lid: {position: {keys: {0: 0, 1: [0, 10, 0]}, ease: Linear}}
      Glow: {active: {0.5: true}}
layers:
  - tracks: {Lid: {scale: {keys: {0: 3}}}}
transitions:
  - {to: Opening, when: Open, blend: 0}
  - {from: Closed, to: Shaking, when: [Shake, Pace > 0], blend: 0}
  - {from: Shaking, to: Closed, when: not Shake}
  - {from: Opening, to: Closed, blend: 1}
)");
        Chest = Spawn("{animator: test-chest, children: [{name: Lid, at: [0, 5, 0]}, {name: Glow, active: false}]}");
        Player = Chest->GetComponent<Animator>();
        Lid = Chest->Find("Lid");
    }

    Ref<GameObject> Chest;
    Ref<GameObject> Lid;
    Ref<Animator> Player;
};

using MotionTest = Testing::TestWorld;

} // namespace

TEST_F(AnimatorTest, ATriggerPlaysAStateOnceAndBlendsBackToRest) {
    Player->SetTrigger("Open");
    Step(18);
    EXPECT_FALSE(Player->GetBool("Open"));
    EXPECT_NEAR(Lid->LocalPosition().y, 11, k_Near);
    EXPECT_TRUE(Chest->Find("Glow")->IsActive());
    Step(27);
    EXPECT_EQ(Player->CurrentState(), "Closed");
    EXPECT_NEAR(Lid->LocalPosition().y, 10, k_Near);
    Step(16);
    EXPECT_EQ(Lid->LocalPosition(), Vec3(0, 5, 0));
    EXPECT_FALSE(Chest->Find("Glow")->IsActive());
}

TEST_F(AnimatorTest, ParametersChooseTheStateItsSpeedAndItsLayers) {
    Player->SetBool("Shake", true);
    Player->SetFloat("Pace", 0);
    Step();
    EXPECT_EQ(Player->CurrentState(), "Closed");
    Player->SetFloat("Pace", 0.5f);
    Player->SetLayerWeight(1, 0.5f);
    Step(15);
    EXPECT_NEAR(Lid->LocalPosition().x, 2, k_Near);
    EXPECT_NEAR(Lid->LocalScale().x, 2, k_Near);
    Player->SetBool("Shake", false);
    Step();
    EXPECT_EQ(Player->CurrentState(), "Closed");
}

TEST_F(AnimatorTest, APooledObjectStartsOverAndACopyMovesItsOwnParts) {
    const Ref<Animator> copy = Instantiate(Player);
    Player->Play("Opening", 0.5f);
    Step();
    Player->SetTrigger("Open");
    Chest->SetActive(false);
    Chest->SetActive(true);
    copy->SetTrigger("Open");
    Step(3);
    EXPECT_EQ(Lid->LocalPosition().y, 5);
    EXPECT_NEAR(copy->Object().Find("Lid")->LocalPosition().y, 6, k_Near);
}

TEST_F(AnimatorTest, FaultsGiveTheirFileAndLine) {
    int count = 0;
    for (const std::string fault : {"{A: {}}\ntransitions: [{to: B}]", "{A: {}}\ntransitions: [{to: A, when: Typo}]",
                                    "\n  A: {speed: Typo}", "\n  A: {tracks: {Nowhere: {}}}", "\n  A: {seconds: 0}"}) {
        const std::string name = "faulty" + std::to_string(++count);
        AddFile("animations/" + name + ".yaml", "states: " + fault);
        EXPECT_THAT([&] { Spawn("animator: " + name); },
                    ThrowsMessage<Platform::DataError>(HasSubstr(name + ".yaml:2")));
    }
}

TEST_F(MotionTest, PlaysAroundWhereverItsObjectIsPut) {
    const Ref<GameObject> boat = Instantiate(Spawn("{rotation: 10, motion: {seconds: 2, position: {keys: {0: 0, 0.5: "
                                                   "[0, 1, 0]}}, rotation: {spin: [0, 40, 0]}}}"));
    Step(20);
    boat->SetLocalPosition({7, 3, 0});
    Step(10);
    EXPECT_EQ(boat->LocalPosition(), Vec3(7, 4, 0));
    EXPECT_NEAR(ToEuler(boat->LocalRotation()).y, 50, k_Near);
}

TEST_F(MotionTest, AWheelRollsWithItsCart) {
    const Ref<GameObject> cart = Spawn("{rotation: 90, children: [{name: Wheel, wheel: 2}]}");
    Step();
    cart->SetPosition(cart->Forward() * 0.5f);
    Step(2);
    const Vec3 top = cart->Find("Wheel")->Up();
    EXPECT_NEAR(glm::dot(top, cart->Forward()), std::sin(0.25f), k_Near);
}
