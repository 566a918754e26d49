/*
 * Checks overlaps of volumes, trigger messages between colliders, queries and the flight of a
 * rigid body. Most trigger tests set boxes of size 10 along the x axis, which touch when their
 * centres are less than 10 apart. A Witness on each box writes down what it hears while the world
 * steps, and Take hands that record over and empties it, so the next check sees news alone.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Writes "+Name" for an entry and "-Name" for an exit.
class Witness : public Component {
public:
    // Shared, so that a test can hold on to the record and read it after the component is
    // destroyed.
    std::shared_ptr<std::string> Heard = std::make_shared<std::string>();
    int Stays = 0;
    Callback<Collider&> OnEnter;

    std::string Take() { return std::exchange(*Heard, ""); }

protected:
    void OnTriggerEnter(Collider& other) override {
        *Heard += "+" + other.Object().Name();
        // Comes after the writing, because the callback may destroy this very component.
        OnEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { *Heard += "-" + other.Object().Name(); }
};

class PhysicsTest : public Testing::TestWorld {
protected:
    Ref<Witness> Box(std::string_view name, float x, Ref<GameObject> parent = {}) {
        const auto yaml =
            fmt::format("{{name: {}, at: [{}, 0, 0], components: {{BoxTrigger: {{size: 10}}}}}}", name, x);
        return Spawn(yaml, parent)->AddComponent<Witness>();
    }
};

TEST(Volume, OverlapRespectsShapeAndTurn) {
    // The turn lays the plank along the line x = z. A parallel plank moved by 3 in x is 3 / 1.41 =
    // 2.12 away, just beyond the 2 at which they touch. The point (5, 0, -5) is 7.07 from the
    // plank's axis and 6.07 from its side, so a radius of 6 misses and 6.2 hits.
    const Volume plank = Volume::Box({}, Euler({0, 45, 0}), {2, 2, 40});
    const std::pair<Volume, bool> cases[]{
        {Volume::Box({10, 0, 10}, Quat(), Vec3(2)), true},
        {Volume::Box({10, 0, -10}, Quat(), Vec3(2)), false},
        {Volume::Box({3, 0, 0}, Euler({0, 45, 0}), {2, 2, 40}), false},
        {Volume::Box({0, 1.9f, 0}, Euler({0, -45, 0}), {2, 2, 40}), true},
        {Volume::Sphere({5, 0, -5}, 6), false},
        {Volume::Sphere({5, 0, -5}, 6.2f), true},
    };
    for (const auto& [other, overlaps] : cases) {
        EXPECT_EQ(plank.Overlaps(other), overlaps);
        // The answer must not depend on which of the two is asked.
        EXPECT_EQ(other.Overlaps(plank), overlaps);
    }

    // Two crossed bars, edge to edge, which no face separates.
    const Volume lower = Volume::Box({}, Euler({45, 0, 0}), {20, 2, 2});
    // On edge, each bar reaches 1.41 up or down, so they part at 2.83. At 2.9 the gap shows along
    // the upright axis, the cross product of their long edges, and along none of their face
    // normals.
    EXPECT_TRUE(lower.Overlaps(Volume::Box({0, 2.7f, 0}, Euler({0, 0, 45}), {2, 2, 20})));
    EXPECT_FALSE(lower.Overlaps(Volume::Box({0, 2.9f, 0}, Euler({0, 0, 45}), {2, 2, 20})));
}

TEST_F(PhysicsTest, BothSidesHearEntryStayAndExitWithExitsFirst) {
    // B is spawned before A, so hearing "-A+B" later does not merely follow the order of spawning.
    const auto b = Box("B", 40);
    const auto a = Box("A", 0);
    const auto mover = Box("Mover", 5);
    Step(3);
    EXPECT_EQ(mover->Take(), "+A");
    EXPECT_GE(a->Stays, 3);

    mover->Object().SetPosition({35, 0, 0});
    Step();
    EXPECT_EQ(mover->Take(), "-A+B");
    EXPECT_EQ(a->Take(), "+Mover-Mover");
    EXPECT_EQ(b->Take(), "+Mover");
}

TEST_F(PhysicsTest, EachSideHearsOnlyTheLayersItDetectsAsTheyChange) {
    const auto boat = Box("Boat", 0);
    const auto fish = Box("Fish", 5);
    boat->GetComponent<Collider>()->Detects = LayerMask::Of(28);
    fish->GetComponent<Collider>()->Detects = {};
    // The boxes stay in touch throughout; the change of layer alone starts and ends the contact.
    // The fish detects no layer and so hears nothing, though the boat hears it.
    for (const auto& [layer, heard] : {std::pair(0, ""), {28, "+Fish"}, {0, "-Fish"}}) {
        fish->Object().SetLayer(layer);
        Step();
        EXPECT_EQ(boat->Take(), heard);
    }
    EXPECT_EQ(fish->Take(), "");
}

TEST_F(PhysicsTest, CollidersOfOneGroupIgnoreEachOther) {
    const auto train = Spawn("{name: Train, components: {ColliderGroup: {}}}");
    // The three boxes overlap one another, so the group is what keeps OwnTail silent.
    const auto sensor = Box("Sensor", 0, train);
    Box("OwnTail", 2, train);
    Box("OtherTail", 4, Spawn("{name: Other, components: {ColliderGroup: {}}}"));
    Step();
    EXPECT_EQ(sensor->Take(), "+OtherTail");
}

TEST_F(PhysicsTest, SwitchingOffOrDestroyingEndsAContactOnce) {
    const auto gate = Box("Gate", 0);
    const auto cart = Box("Cart", 5);
    Step();
    // Off and on again without a step between still ends the old contact and starts a new one.
    cart->Object().SetActive(false);
    cart->Object().SetActive(true);
    Step();
    EXPECT_EQ(gate->Take(), "+Cart-Cart+Cart");

    cart->GetComponent<Collider>()->SetEnabled(false);
    Step();
    cart->GetComponent<Collider>()->SetEnabled(true);
    Step();
    cart->Object().Destroy();
    // Several steps, so that an exit reported again later would show.
    Step(3);
    EXPECT_EQ(gate->Take(), "-Cart+Cart-Cart");
}

TEST_F(PhysicsTest, AnObjectMayBeDestroyedInsideItsOwnTrigger) {
    // Early and Late each touch the bomb but, 16 apart, not each other.
    const auto early = Box("Early", -8);
    const auto bomb = Box("Bomb", 0);
    const auto late = Box("Late", 8);
    const auto heardByBomb = bomb->Heard;
    // Adds a collider and removes the bomb while contacts are being reported. Early, already met,
    // must still hear the exit; Late must not hear of a bomb that is gone.
    bomb->OnEnter = {bomb, [&](Collider&) {
                         Box("Crater", 100);
                         bomb->Object().DestroyNow();
                     }};
    Step(3);
    EXPECT_FALSE(bomb);
    EXPECT_EQ(*heardByBomb, "+Early");
    EXPECT_EQ(early->Take(), "+Bomb-Bomb");
    EXPECT_EQ(late->Take(), "");
}

TEST_F(PhysicsTest, ContactsEndSilentlyWithTheirScene) {
    const auto heardByA = Box("A", 0)->Heard;
    const auto heardByB = Box("B", 5)->Heard;
    Step();
    // Touches A and B but sees no step before the scene changes, so its entry must never be
    // reported.
    Box("NotYetTouching", 2);
    LoadScene("objects: [{name: Fresh, components: {BoxTrigger: {}}}]");
    const auto newcomer = Box("Newcomer", 0);
    Step(2);
    EXPECT_EQ(*heardByA + *heardByB, "+B+A");
    EXPECT_EQ(newcomer->Take(), "+Fresh");
}

TEST_F(PhysicsTest, QueriesSeeThePresentAndFilterByLayer) {
    const auto far = Box("Far", 0);
    const auto near =
        Spawn("{name: Near, at: [30, 0, 0], scale: 2, layer: 6, components: {SphereTrigger: {radius: 2}}}");
    Step();
    // No step follows, so the queries must read the new position rather than that of the last
    // step.
    far->Object().SetPosition({60, 0, 0});
    const Ray ray{{}, {2, 0, 0}};
    // Scale 2 makes the radius 4, so the sphere at 30 begins at 26. The ray's direction has length
    // 2, yet distances come in world units.
    EXPECT_NEAR(Physics::Raycast(ray, 100).value().Distance, 26, 1e-3);
    EXPECT_NEAR(Physics::Raycast(ray, 100, LayerMask::Of(0)).value().Point.x, 55, 1e-3);
    EXPECT_FALSE(Physics::Raycast(ray, 25));
    EXPECT_FALSE(Physics::Raycast({{}, -Axis::Right}, 100));
    EXPECT_FALSE(Physics::Raycast({{0, 6, 0}, Axis::Right}, 100));

    // The sphere reaches from 33 to 57, past Near's end at 34 and Far's beginning at 55. The last
    // argument of the next call limits the number of results.
    EXPECT_EQ(Physics::OverlapSphere({45, 0, 0}, 12).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({45, 0, 0}, 12, LayerMask::All(), 1).size(), 1u);
    near->SetActive(false);
    EXPECT_TRUE(Physics::OverlapSphere({45, 0, 0}, 12, LayerMask::Of(6)).empty());
}

TEST_F(PhysicsTest, AReleasedBodyFliesAndComesToRest) {
    const auto orange = Spawn(
        "{name: Orange, at: [0, 30, 0], components: {Rigidbody: {kinematic: true, gravity: 100, restHeight: 2}}}");
    const auto body = orange->GetComponent<Rigidbody>();
    // A kinematic body ignores this impulse and does not save it up: after its release z stays
    // near 0.
    body->AddImpulse({0, 0, 50});
    Run(1);
    EXPECT_EQ(orange->Position(), Vec3(0, 30, 0));

    body->SetKinematic(false);
    // The body is 1 from the centre of a blast that reaches 2, so half the strength arrives: 10
    // along x. After 0.5 seconds that makes x = 5, and gravity makes y = 30 - 100 * 0.25 / 2 =
    // 17.5.
    body->AddExplosionImpulse(20, {-1, 30, 0}, 2);
    body->AddTorque({0, 0, 100});
    Run(0.5);
    EXPECT_LT(glm::distance(orange->Position(), Vec3(5, 17.5f, 0)), 1.1);
    EXPECT_GT(AngleBetween(orange->Rotation(), Quat()), 45);
    Run(4);
    EXPECT_EQ(orange->Position().y, 2);
    EXPECT_EQ(body->Velocity(), Vec3());
}

} // namespace
