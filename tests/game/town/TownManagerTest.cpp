/*
 * Drives TownManager through Build, Initialize and Execute with small probe systems that write
 * each call into one shared diary. The order of the diary's lines is the proof of the order of the
 * calls.
 */
#include "game/town/TownManager.h"

#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;
using ::testing::ElementsAre;

template <int Number>
class Probe : public Component, public ITownSystem {
public:
    // Belongs to the fixture and must be set before the first phase, since Note writes through it
    // unchecked.
    std::vector<std::string>* Diary = nullptr;

    void Build(Ref<TownManager> town) override {
        // Tells whether system 2 could already be found at this moment.
        Note(town->GetTownSystem<Probe<2>>() ? "builds with 2" : "builds without 2");
    }
    void Initialize() override { Note("initializes"); }
    void Execute() override { Note("executes"); }

private:
    void Note(const std::string& what) const { Diary->push_back(std::to_string(Number) + " " + what); }
};

class TownPhases : public TestWorld {
protected:
    template <int Number>
    Ref<Probe<Number>> AddSystem() {
        return GameObject::Create("System", Town->Object())->AddComponent<Probe<Number>>([this](auto& probe) {
            probe.Diary = &Diary;
        });
    }

    std::vector<std::string> Diary;
    Ref<TownManager> Town = GameObject::Create("Town")->AddComponent<TownManager>();
};

TEST_F(TownPhases, SystemsPassEachPhaseInTreeOrderAndAreFoundByTheirExactClass) {
    const auto first = AddSystem<1>();
    AddSystem<2>();
    // An inactive system is left out of all phases, so no line of 3 appears.
    AddSystem<3>()->Object().SetActive(false);
    Town->Build();
    Town->Initialize();
    Town->Execute();

    // System 1 does not find 2 while building: each system becomes known only when its turn comes.
    EXPECT_THAT(Diary, ElementsAre("1 builds without 2", "2 builds with 2", "1 initializes", "2 initializes",
                                   "1 executes", "2 executes"));
    EXPECT_EQ(Town->GetTownSystem<Probe<1>>(), first);
    EXPECT_FALSE(Town->GetTownSystem<ITownSystem>());
}

TEST_F(TownPhases, AClassThatComesTwiceEndsTheBuild) {
    AddSystem<1>();
    AddSystem<1>();
    EXPECT_THROW(Town->Build(), std::invalid_argument);
    // The first of the two had already built when the second was refused.
    EXPECT_EQ(Diary.size(), 1u);
}

} // namespace
} // namespace Testing
