/*
 * Runs particle systems in a test world and checks births, flight, stopping and reuse. The fixture
 * is itself the sink that systems draw into: DrawnPositions passes it to SubmitInstances, which
 * calls back into Add, and the positions are read from the matrices received. Position checks
 * therefore see what would be drawn, not the system's inner state.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::TestWorld, public Tracked, public InstanceSink {
protected:
    // The effect is a list of YAML fields set after the model, and doubled braces come out of fmt
    // as single ones: "rate: 10" becomes {effect: {model: particles/puff, rate: 10}}.
    Ref<ParticleSystem> Make(std::string_view effect, Ref<GameObject> parent = {}) {
        const std::string yaml = fmt::format("particles: {{effect: {{model: particles/puff, {}}}}}", effect);
        return Spawn(yaml, parent)->GetComponent<ParticleSystem>();
    }

    std::vector<Vec3> DrawnPositions(const Ref<ParticleSystem>& system) {
        m_Positions.clear();
        system->SubmitInstances(*this);
        return m_Positions;
    }

private:
    const Camera& View() const override { return *m_Camera; }
    void Add(const SharedMesh& mesh, std::span<const MeshInstance> instances, DrawStyle) override {
        EXPECT_GT(mesh->TriangleCount(), 0);
        // Column 3 of a glm matrix holds the translation.
        for (const MeshInstance& instance : instances)
            m_Positions.emplace_back(instance.Matrix[3]);
    }

    Ref<Camera> m_Camera = GameObject::Create("Camera")->AddComponent<Camera>();
    std::vector<Vec3> m_Positions;
};

TEST_F(ParticleSystemTest, BirthsFollowTheRateAndBurstsAtAnyFrameRate) {
    // Births start at time zero. With a delay of 2, the 0.45 seconds left hold births at 0, 0.1,
    // 0.2, 0.3 and 0.4, so 5. A loop of 0.2 begins 13 times within 2.45 seconds, and 13 bursts of
    // 2 make 26.
    const std::pair<const char*, int> cases[] = {
        {"rate: 10", 10},
        {"rate: 10, delay: 2", 5},
        {"bursts: [{count: 3}, {at: 0.99, count: 4}]", 7},
        {"loop: true, duration: 0.2, bursts: [{count: 2}]", 26},
        {"loop: true, rate: 1000, maxParticles: 40", 40},
    };
    // Nine frames last 0.27 seconds each, longer than the loop of 0.2, so a single tick has to
    // catch up on more than one round.
    for (const int frames : {9, 150}) {
        for (const auto& [effect, expected] : cases) {
            // A life of 9 outlasts the run, so the particles present are the particles born.
            const auto system = Make(fmt::format("life: 9, {}", effect));
            system->Play();
            for (int frame = 0; frame < frames; ++frame)
                World().Tick(2.45 / frames);
            EXPECT_EQ(system->ParticleCount(), expected) << effect << " in " << frames << " frames";
        }
    }
}

TEST_F(ParticleSystemTest, AParticleFliesAsStepByStepMotionWould) {
    for (const float drag : {0.0f, 2.0f}) {
        const auto system = Make(fmt::format("life: 2, speed: 30, gravity: 10, wind: [0, 0, 4], drag: {}", drag));
        // The turn lays the emitter's up axis along x, hence the starting velocity of (30, 0, 0)
        // below.
        system->Object().SetPositionAndRotation({5, 0, 0}, Euler({0, 0, -90}));
        system->Emit(1);
        Step(30);

        Vec3 position(5, 0, 0);
        Vec3 velocity(30, 0, 0);
        // A thousand steps of a thousandth cover the same second as the thirty world steps.
        // Without drag they end near (35, -5, 2), with an error far below the 0.1 allowed.
        for (int step = 0; step < 1000; ++step) {
            velocity += (Vec3(0, -10, 4) - velocity * drag) / 1000.0f;
            position += velocity / 1000.0f;
        }
        EXPECT_LT(glm::distance(DrawnPositions(system).at(0), position), 0.1f) << "drag " << drag;
    }
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesFollowTheirEmitter) {
    for (const auto& [space, x] : {std::pair{"space: World", 0.0f}, {"space: Local", 50.0f}}) {
        const auto system = Make(space);
        system->Emit(1);
        // Moved after the birth: a particle in world space stays at 0, a local one is carried to
        // 50.
        system->Object().SetPosition({50, 0, 0});
        Step();
        EXPECT_FLOAT_EQ(DrawnPositions(system).at(0).x, x);
    }
}

TEST_F(ParticleSystemTest, ItReportsItsStopOnceWhenTheWholeFamilyIsDone) {
    const auto parent = Make("loop: true, rate: 10, life: 0.5");
    const auto child = Make("loop: true, rate: 10, life: 2", parent->Object());
    int stops = 0;
    parent->OnStopped.Connect(this, [&] { ++stops; });
    parent->StopAction = ParticleStopAction::Destroy;
    parent->Play();
    Run(3);
    parent->Stop();
    // The parent's last particles are gone after 0.5 seconds, but the child's live for 2, so the
    // family still counts as playing. The stop comes in the next run, 2.2 seconds after Stop.
    Run(1);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_EQ(stops, 0);
    Run(1.2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(child);
}

TEST_F(ParticleSystemTest, APooledCopyPlaysOnceWhereItIsPutAndComesBackClean) {
    const auto system =
        Spawn("{active: false, particles: {effect: dust, playOnAwake: true}}")->GetComponent<ParticleSystem>();
    system->OnStopped.Connect(this, [] { ADD_FAILURE() << "switching it off is no stop"; });
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
    for (const float x : {1000.0f, 2000.0f}) {
        system->Object().SetActive(true);
        system->Object().SetPosition({x, 0, 0});
        // The system already plays on being switched on, so this second call must not double the
        // burst. Particles must also appear at the place set after switching on.
        system->Play();
        Step();
        // One burst exactly: nothing doubled, and nothing left over from the round before.
        EXPECT_EQ(system->ParticleCount(), system->Effect().Bursts.front().Count);
        EXPECT_NEAR(DrawnPositions(system).at(0).x, x, 20);
        system->Object().SetActive(false);
        Step();
    }
}

TEST_F(ParticleSystemTest, EveryStockEffectShowsAndLeavesTheSharedRandomNumbersAlone) {
    // A copy of the generator, which gives the same next number as the shared one unless an effect
    // has drawn from that in between.
    RandomGenerator untouched = Random::Shared();
    for (const auto& [name, definition] : Content::Get().Require("particles").Entries()) {
        const auto system = Spawn("particles: " + name)->GetComponent<ParticleSystem>();
        system->Play();
        Run(0.2);
        const std::vector<Vec3> positions = DrawnPositions(system);
        EXPECT_THAT(positions, testing::Not(testing::IsEmpty())) << name;
        // Drawing again without a step must change nothing.
        EXPECT_EQ(DrawnPositions(system), positions) << name;
    }
    EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

} // namespace
} // namespace Engine
