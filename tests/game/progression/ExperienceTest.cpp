/*
 * Tests experience in two settings: a running town, where a gain shows as a star flying to the
 * counter, and small scenes or plain data for unlock markers and the level table. The first
 * setting checks when a gain counts and that it is saved, the second when a marker reports and how
 * a total splits into level and remainder.
 */
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "game/progression/xp/XPEffectUI.h"
#include "game/progression/xp/XPManager.h"
#include "game/progression/xp/XPManagerUI.h"
#include "game/progression/xp/dormant/XPBasedUnlockUI.h"
#include "game/progression/xp/dormant/XPDataSO.h"
#include "support/GameTest.h"
#include "support/ServicesTest.h"

namespace {

using namespace Tovak;
using ::testing::ElementsAre;

class Experience : public Testing::TownTest {};
class DormantExperience : public Testing::SdkTest {};

TEST_F(Experience, ItCountsAtOnceAndEveryStarFliesAllTheWay) {
    const auto star = Camera::Main()->Object().GetComponentInChildren<XPEffectUI>(Inactive::Include);
    const auto counter = TovakSDK::XP->Object().GetComponentInChildren<XPManagerUI>()->CollectTransform();
    Testing::EventRecorder log({TovakEvent::XP::Updated});
    for (int xp = 1; xp <= 2; ++xp) {
        TovakSDK::XP->CollectXP(1);
        EXPECT_EQ(TovakSDK::XP->CurrentXP(), xp);
        // Taking the log also empties it, so each round must bring exactly one event of its own.
        EXPECT_THAT(log.Take(), ElementsAre("XP.Updated"));
        Run(1.3);
        EXPECT_TRUE(star->Object().IsActive());
        ASSERT_TRUE(RunUntil([&] { return !star->Object().IsActive(); }, 2));
        // The star is switched off, not destroyed, so its last place can still be read and
        // compared with the counter on the screen.
        const Vec2 landing = Camera::Main()->WorldToScreen(star->Object().Position());
        EXPECT_LT(glm::distance(landing, Vec2(counter->Position())), 30);
    }

    // A gain with a starting place is not counted at once: the total stays 2 during the flight and
    // is 2 + 3 = 5 after the restart.
    TovakSDK::XP->CollectXP(3, counter);
    EXPECT_EQ(TovakSDK::XP->CurrentXP(), 2);
    Run(4);
    RestartGame();
    EXPECT_EQ(TovakSDK::XP->CurrentXP(), 5);
}

TEST_F(DormantExperience, AMarkerReportsOnceWhenItsExperienceIsReached) {
    Spawn(R"(
components: {GameManager: }
children:
  - {name: Eye, components: {Camera: }}
  - {name: Centre}
  - {name: View, components: {VirtualCamera: {follow: Centre}}}
  - {name: Touch, components: {TouchManager: {m_TouchableLayerMask: [Touchable]}}}
  - {name: Map, components: {MapInputManager: {m_DefaultWorldTrackingTransform: Centre, m_MainCamera: Eye, m_MainVCam: View}}}
  - name: Shots
    components: {CameraSwitcher: {m_MapInputManager: Map, m_TouchManager: Touch, m_Configs: [{Camera: Default, VCam: View}]}}
)");
    AddFile("marker.yaml", R"(
template: ui/kit/world
components: {XPBasedUnlockUIEntry: {m_XPRequiredText: Needed, m_Icon: Icon}}
children: [{name: Needed, text: "0"}, {name: Icon, image: star}]
)");
    const auto markers =
        Spawn(R"(components: {TovakPool: , XPBasedUnlockUI: {m_Pool: ., m_EntryTemplate: "template:marker"}})")
            ->GetComponent<XPBasedUnlockUI>();
    markers->Initialize();
    std::vector<int> reached;
    // The needed value is captured by copy, because the loop variable is gone by the time a marker
    // reports.
    for (const int needed : {2, 3, 9})
        markers->GetItem(
            {{}, Vec3(1), needed, {}, {markers, [&, needed](bool) { reached.push_back(needed); }}, needed == 3});

    // A total of 3 reaches the markers for 2 and 3, but they report one after the other. The
    // update to 4 comes in between and must not make the first report again, and 9 stays silent.
    markers->OnXpUpdated(3);
    Run(2.5);
    markers->OnXpUpdated(4);
    EXPECT_THAT(reached, ElementsAre(2));
    Run(5);
    EXPECT_THAT(reached, ElementsAre(2, 3));
}

TEST_F(DormantExperience, TheLadderGivesALevelAndWhatIsLeftOver) {
    XPDataSO ladder;
    // Each level is listed with the experience needed to get past it: 5, then 10, then 20.
    ladder.LevelsToConfigDict = {{1, {5, {}}}, {2, {10, {}}}, {3, {20, {}}}};
    // A total of 17 is 5 + 10 and 2 into level 3. 40 exceeds the whole ladder of 35, so the level
    // stays at 3 and 5 are left over.
    for (const auto& [total, level, remainder] : {std::tuple{4, 1, 4}, {5, 2, 0}, {17, 3, 2}, {40, 3, 5}}) {
        EXPECT_EQ(ladder.GetLevelForExp(total), level);
        EXPECT_EQ(ladder.GetRemainderExpForLevel(level, total), remainder);
    }
}

} // namespace
