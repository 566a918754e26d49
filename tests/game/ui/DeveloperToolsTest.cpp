/*
 * Exercises the cheat panel, leader board, dashed lines, spline chain, level band and drawing
 * board apart from the full game. Most tests spawn a small scene from inline text, step it, and
 * then read the components back, while the parsing and dash tests call static functions with no
 * scene. Pointer events are queued first and take effect in the frames run after them, so each
 * Queue needs a Step or Run before its result is checked.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/dormant/CheatSystem.h"
#include "game/ui/dormant/DrawingBoard.h"
#include "game/ui/dormant/LeaderBoard.h"
#include "game/ui/dormant/SplineConnecto.h"
#include "game/ui/dormant/UISplineRenderer.h"
#include "game/ui/dormant/ZoningBar.h"
#include "support/SdkTest.h"

#include <cmath>

namespace {

using namespace Tovak;
using Kind = Engine::PointerEvent::Kind;

using DeveloperTools = Testing::SdkTest;

// Spaces around the number and an exponent are accepted, but the whole text must be used up. Zero
// is a valid amount and differs from the empty result of a refusal. 1e999 is refused because it is
// beyond the range of a double.
TEST(CheatAmount, OnlyAWholeFiniteNumberThatIsNotNegativeCounts) {
    const struct {
        const char* text;
        std::optional<double> amount;
    } cases[] = {
        {"1500", 1500}, {" 12.5 ", 12.5}, {"0", 0},      {"", {}},    {"abc", {}},
        {"12abc", {}},  {"-5", {}},       {"-", {}},     {"nan", {}}, {"inf", {}},
        {"-inf", {}},   {"1e999", {}},    {"1e3", 1000}, {".", {}},   {"1.2.3", {}},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(CheatSystem::ParseAmount(text), amount) << '"' << text << '"';
}

// The references are paths from the host object. The panel starts inactive, so a test can tell
// that the press opened it.
constexpr const char* k_Cheat = R"(
components: {CheatSystem: {m_CheatCanvas: Panel, m_CurrencyInputField: Panel/Field, m_ApplyButton: Panel/Apply,
                           m_CloseButton: Panel/Close, m_LongPressTime: 8}}
children:
  - name: Panel
    active: false
    children:
      - {name: Field, text: {text: ""}}
      - {name: Apply, button: {}}
      - {name: Close, button: {}}
)";

TEST_F(DeveloperTools, ALongPressOpensTheCoinPanelWhichAddsOnlySoundAmounts) {
    const Ref<GameObject> host = Spawn(k_Cheat);
    const Ref<CheatSystem> cheat = host->GetComponent<CheatSystem>();
    const Ref<GameObject> panel = host->Find("Panel");
    Step();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(cheat->IsListeningToTouch()) << "it waits for the game scene";
    TovakSDK::Events->TriggerEvent(TovakEvent::Core::GameSceneLoaded);
    EXPECT_TRUE(cheat->IsListeningToTouch());

    // A short press does nothing; one of eight seconds opens the panel.
    Input::Get().Queue({Kind::Down, 0, {10, 10}, 0});
    Run(2);
    Input::Get().Queue({Kind::Up, 0, {10, 10}, 0});
    // The finger is up during these seven seconds. Together with the two before they make nine,
    // more than the eight needed, so a timer that went on counting after the release would open
    // the panel here.
    Run(7);
    EXPECT_FALSE(panel->IsActive());
    Input::Get().Queue({Kind::Down, 0, {10, 10}, 0});
    // Just over the limit of eight, with the finger still down.
    Run(8.1);
    EXPECT_TRUE(panel->IsActive());
    Input::Get().Queue({Kind::Up, 0, {10, 10}, 0});
    Step();

    const double before = TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin);
    const Ref<Label> field = host->Find("Panel/Field")->GetComponent<Label>();
    const Ref<Button> apply = host->Find("Panel/Apply")->GetComponent<Button>();
    // An accepted infinity or nan would spoil the balance for good, as no later sum could bring it
    // back.
    for (const char* bad : {"-500", "nan", "inf", "1e999", "12x"}) {
        field->SetText(bad);
        apply->Click();
        EXPECT_EQ(field->PlainText(), bad) << "a bad amount stays for mending";
    }
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin), before);

    // The last refused text is still in the field and must go before typing.
    field->SetText("");
    for (const char* key : {"1", "5", "0", "0", "9"})
        cheat->TypeCharacter(key);
    // Five keys gave 15009, and taking off the last leaves 1500.
    cheat->EraseCharacter();
    EXPECT_EQ(field->PlainText(), "1500");
    apply->Click();
    EXPECT_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin), before + 1500);
    // An accepted amount empties the field, unlike a refused one, so a second click cannot add it
    // again.
    EXPECT_EQ(field->PlainText(), "");

    host->Find("Panel/Close")->GetComponent<Button>()->Click();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(cheat->IsCheatMenuOpen());
}

} // namespace

namespace {

// The template is inactive and its three labels are its own children, so each row copied from it
// has its own rank, score and name.
constexpr const char* k_Board = R"(
components:
  LeaderBoardManager:
    m_BoardPanel: .
    m_ItemTemplate: Template
    m_ContentParent: View/Content
    m_NameGenerators: [[Ada, Bram, Cleo], [Dov, Edda]]
children:
  - name: Template
    active: false
    components: {LeaderBoardItemUI: {m_RankText: Rank, m_ScoreText: Score, m_NameText: Name}}
    children: [{name: Rank, text: {text: ""}}, {name: Score, text: {text: ""}}, {name: Name, text: {text: ""}}]
  - {name: View, children: [{name: Content}]}
)";

// Call this before spawning the board, which takes its starting rank from this payload. The time
// is in seconds on the engine's clock.
void SaveRank(int rank, float savedAt) {
    TovakSDK::DB->SetPayload(LeaderBoardManager::DB_KEY, LeaderBoardManager::Payload{rank, savedAt});
}

TEST_F(DeveloperTools, TheBoardsStartingRankImprovesWithTimeAndNeverPassesFirst) {
    // The gain is not proportional to the time: 30 minutes take 1500 to 1200, yet two minutes
    // already take it to 1400. Half a minute changes nothing. The last two cases would run past
    // the top and stop at first place.
    const struct {
        int saved;
        double minutesLater;
        int start;
    } cases[] = {{1500, 30, 1200}, {1500, 2, 1400}, {1500, 0.5, 1500}, {1500, 1000, 1}, {150, 60, 1}};
    for (const auto& [saved, minutesLater, start] : cases) {
        SCOPED_TRACE(testing::Message() << saved << " after " << minutesLater << " minutes");
        // Saved that long before now: playing the minutes out frame by frame would take the test minutes too.
        SaveRank(saved, static_cast<float>(Engine::Time::Now() - minutesLater * 60));
        const Ref<GameObject> host = Spawn(k_Board);
        Step();
        const Ref<LeaderBoardManager> board = host->GetComponent<LeaderBoardManager>();
        EXPECT_EQ(board->PlayerStartingRank(), start);
        // The rows begin at a rank of their own, which has to be held at one as well when the
        // player is near the top.
        EXPECT_GE(board->BoardStartingRank(), 1);
        for (const Ref<LeaderBoardItemUI>& row : board->Rows())
            EXPECT_GE(row->Rank(), 1);
        ASSERT_TRUE(board->YouCard());
        EXPECT_EQ(board->YouCard()->Rank(), start);
        EXPECT_EQ(board->YouCard()->Name(), "YOU");
        // The next case needs a new board that reads the new payload, so this one must be gone at
        // once.
        host->DestroyNow();
    }
}

TEST_F(DeveloperTools, TheBoardsScoresStepDownToThePlayersAndARankReachedIsSavedOutsideTheTop) {
    // The player's stars are the score on the board, so 40 is the lowest score a row may show.
    TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Star, 40);
    SaveRank(1300, static_cast<float>(Engine::Time::Now()));
    const Ref<GameObject> host = Spawn(k_Board);
    Step();
    const Ref<LeaderBoardManager> board = host->GetComponent<LeaderBoardManager>();
    const auto& rows = board->Rows();
    ASSERT_EQ(rows.size(), 100u);
    // A hundred rows shared among the five scores 44 to 40 give about twenty each. The bounds of
    // 15 and 24 leave room for uneven runs.
    int run = 0;
    while (run < 100 && rows[run]->Score() == 44)
        ++run;
    EXPECT_GE(run, 15);
    EXPECT_LE(run, 24);
    // Scores may repeat from row to row, but ranks rise by exactly one, so players with equal
    // scores still have ranks of their own.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_LE(rows[i]->Score(), rows[i - 1]->Score());
        EXPECT_GE(rows[i]->Score(), 40);
        EXPECT_EQ(rows[i]->Rank(), rows[i - 1]->Rank() + 1);
    }
    // The duplicate of the player's card is not asked for until the board has run for a while.
    Run(1.1);
    ASSERT_TRUE(board->YouCardDuplicate());

    // Three stars more take the player to the first row that shows 43.
    board->IncrementScoreBy(3);
    EXPECT_EQ(board->YouCardDuplicate()->Score(), 43);
    board->MovePlayerToNewRank(3);
    // Lets the move finish before the rank is read from the card and from the database.
    Run(2);
    // Among equal scores the player is placed first, so the rank to expect is that of the first
    // row with 43.
    const auto first43 = std::ranges::find_if(rows, [](const auto& row) { return row->Score() == 43; });
    ASSERT_NE(first43, rows.end());
    EXPECT_EQ(board->YouCardDuplicate()->Rank(), (*first43)->Rank());
    EXPECT_EQ(TovakSDK::DB->GetPayload<LeaderBoardManager::Payload>(LeaderBoardManager::DB_KEY).LastEndingRank,
              (*first43)->Rank());

    // A rank inside the top hundred is saved as one from 100 up to 99 more than was reached: 1 can
    // only give 100, 40 gives 100 to 139, and 99 gives 100 to 198. It is asked fifty times because
    // the answer may vary within that range.
    for (int reached : {1, 40, 99}) {
        for (int i = 0; i < 50; ++i) {
            const int saved = LeaderBoardManager::RankToSave(reached);
            EXPECT_GE(saved, 100);
            EXPECT_LE(saved, reached + 99);
        }
    }
    EXPECT_EQ(LeaderBoardManager::RankToSave(100), 100);
}

TEST(DashedSpline, DashesFollowThePatternAndAPatternWithNoLengthEnds) {
    const std::vector<Vec2> line{{0, 0}, {30, 0}};
    // A dash of 8 and a gap of 4 repeat every 12, so dashes start at 0, 12 and 24. The last would
    // reach 32 and is cut at the line's end, 30.
    const auto dashes = UISplineRenderer::DashesAlong(line, 8, 4, 0);
    ASSERT_EQ(dashes.size(), 3u);
    EXPECT_EQ(dashes[0].From, Vec2(0, 0));
    EXPECT_EQ(dashes[0].To, Vec2(8, 0));
    EXPECT_EQ(dashes[1].From, Vec2(12, 0));
    EXPECT_EQ(dashes[2].From, Vec2(24, 0));
    EXPECT_EQ(dashes[2].To, Vec2(30, 0));
    // Shifted on by two, the whole pattern has crawled two along: the line starts in the end of a gap.
    const auto shifted = UISplineRenderer::DashesAlong(line, 8, 4, 2);
    // The dashes now cover 2 to 10, 14 to 22 and 26 to 30. The first two units belong to the gap
    // before them.
    ASSERT_EQ(shifted.size(), 3u);
    EXPECT_EQ(shifted[0].From, Vec2(2, 0));
    EXPECT_EQ(shifted[0].To, Vec2(10, 0));
    EXPECT_EQ(shifted[1].From, Vec2(14, 0));
    EXPECT_EQ(shifted[2].To, Vec2(30, 0));

    // The steps add up to nothing, or to nan, so a walk along the line would never arrive. Such
    // patterns must give no dashes at all. The pair -4 and 4 shows that it is the sum that counts.
    for (const auto [dot, gap] : {std::pair{0.0f, 0.0f}, {-4.0f, 4.0f}, {NAN, 1.0f}})
        EXPECT_TRUE(UISplineRenderer::DashesAlong(line, dot, gap, 0).empty());

    // However far the dashes have crawled, they still run the whole way, over every segment.
    const std::vector<Vec2> bent{{0, 0}, {300, 0}, {300, 300}};
    // The pattern repeats every 32, so 1293.33 is the same as 13.33 and 86400.7 about the same as
    // 0.7. A large offset must neither use up the line nor skip a segment.
    for (const float offset : {0.0f, 1293.33f, 86400.7f}) {
        SCOPED_TRACE(offset);
        const auto crawled = UISplineRenderer::DashesAlong(bent, 22, 10, offset);
        float inked = 0;
        for (const auto& dash : crawled)
            inked += glm::distance(dash.From, dash.To);
        // Dashes cover 22 of every 32 units, so 600 units hold about 412.5 of ink. One dash of
        // tolerance allows for those cut at the ends.
        EXPECT_NEAR(inked, 600 * 22 / 32.0f, 22);
        ASSERT_FALSE(crawled.empty());
        // The line ends at 300 and a gap is only 10 long, so the last dash has to end beyond 280.
        EXPECT_GT(crawled.back().To.y, 280) << "the last segment has its dashes";
    }

    const auto progress = UISplineRenderer::ProgressAlong(std::vector<Vec2>{{0, 0}, {10, 0}, {10, 10}}, 0.75f);
    // The line is 20 long and three quarters of it is 15: the whole first segment of 10, then 5 of
    // the second.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[1].To, Vec2(10, 5));
}

TEST_F(DeveloperTools, AChainOfSplinesIsJoinedInWorldSpaceByCurvesBentTowardsItsControlPoints) {
    const Ref<GameObject> root = Spawn(R"(
components:
  SplineConnecto: {splines: [A, B], controlPoints: [[20, 10, 0]], resolution: 4}
children:
  - {name: A, components: {Spline: {points: [[0, 0, 0], [10, 0, 0]], type: Linear}}}
  - {name: B, at: [0, 5, 0], components: {Spline: {points: [[10, 15, 0], [0, 15, 0]], type: Linear}}}
)");
    SplineConnecto& chain = *root->GetComponent<SplineConnecto>();
    const std::vector<Vec3> lines = chain.Lines();
    // A resolution of 4 gives five points, as both ends of the curve are included. The ends repeat
    // the splines' own points, which is why entries 1 and 2 are equal.
    ASSERT_EQ(lines.size(), 9u); // two points, five of the join, two points
    EXPECT_EQ(lines[1], Vec3(10, 0, 0));
    EXPECT_EQ(lines[2], Vec3(10, 0, 0));
    // The middle of a quadratic curve takes a quarter of each end and half of the control point: x
    // is 2.5 + 10 + 2.5 = 15, and y is 0 + 5 + 5 = 10. The far end is at 20 because B stands 5
    // higher than its local 15.
    EXPECT_EQ(lines[4], Vec3(15, 10, 0));
    EXPECT_EQ(lines[6], Vec3(10, 20, 0));
    EXPECT_EQ(lines[8], Vec3(0, 20, 0));

    // Two splines have one join and so need exactly one control point. With a second the counts
    // disagree, and no lines are given.
    chain.controlPoints.push_back({0, 0, 0});
    EXPECT_TRUE(chain.Lines().empty());
}

TEST_F(DeveloperTools, TheLevelBandShowsTheBandOfThePresentLevel) {
    // Coin and Star are not used by the bar. They hold the same named sprites, so the icons it
    // picks can be compared with them.
    const Ref<GameObject> host = Spawn(R"(
components:
  ZoningBarManager:
    m_ZoningElementPrefab: Element
    m_ZoningElementParent: Strip
    m_OverrideCurrentLevelNumber: 12
    m_IconSprites: [coin, gem, star]
    m_FromZoningIconUI: From
    m_ToZoningIconUI: To
children:
  - name: Element
    active: false
    components: {ZoningElement: {m_Inactive: Off, m_Active: On, m_Highlight: Glow, m_LevelNumber: Number}}
    children: [{name: Off}, {name: On}, {name: Glow}, {name: Number, text: {text: ""}}]
  - {name: Strip}
  - {name: From, image: {}}
  - {name: To, image: {}}
  - {name: Coin, image: {sprite: coin}}
  - {name: Star, image: {sprite: star}}
)");
    Step();
    const Ref<ZoningBarManager> bar = host->GetComponent<ZoningBarManager>();
    ASSERT_EQ(bar->Elements().size(), 5u);
    // Level 12 lies in the band 11 to 15: 11 is passed, 12 is the present one, and the rest are
    // still to come.
    const char* looks[] = {"On", "Glow", "Off", "Off", "Off"};
    for (int i = 0; i < 5; ++i) {
        const Ref<GameObject> element = bar->Elements()[i]->Object();
        EXPECT_EQ(element->Find("Number")->GetComponent<Label>()->PlainText(), std::to_string(11 + i));
        EXPECT_TRUE(element->Find(looks[i])->IsActive()) << i;
    }
    // The present level keeps its inactive look under the highlight and counts as passed only
    // later.
    EXPECT_FALSE(bar->Elements()[1]->Object().Find("On")->IsActive());
    EXPECT_TRUE(bar->Elements()[1]->Object().Find("Off")->IsActive());
    // Bands three and four, wrapped over three icons: the third and the first.
    EXPECT_EQ(host->Find("From")->GetComponent<Image>()->GetSprite(),
              host->Find("Star")->GetComponent<Image>()->GetSprite());
    EXPECT_EQ(host->Find("To")->GetComponent<Image>()->GetSprite(),
              host->Find("Coin")->GetComponent<Image>()->GetSprite());
}

} // namespace

namespace {

// Sets up a camera facing a flat board and collects each finished drawing. Tests give strokes as
// points on the board, which are projected to the screen and fed in as touches, so the way from
// touch to board is tested too.
class Drawing : public Testing::SdkTest {
protected:
    Drawing() {
        // The box lies on the layer that the drawing board is told to draw on. The line object
        // stays inactive until a stroke needs it.
        Root = Spawn(R"(
components:
  DrawingBoard: {m_BoardLayer: [Ground], m_DrawLine: Line, m_IsDrawingEnabled: true}
  DrawingBaseSplineToTubeGenerator: {m_DrawingBoard: ., m_TubeMaterial: {base: tube, with: {radius: 0.4, color: yellow}}}
children:
  - {name: Eye, at: [0, 0, -20], components: {Camera: }}
  - {name: Board, layer: Ground, components: {BoxTrigger: {size: [60, 60, 0.2]}}}
  - {name: Line, active: false, components: {Spline: {type: Linear}}}
)");
        Board = Root->GetComponent<DrawingBoard>();
        Board->OnDrawingComplete.Connect(Root, [this](const DrawingResult& result) { Results.push_back(result); });
        Step();
    }

    Vec2 ScreenOf(Vec3 world) const { return Vec2(Camera::Main()->WorldToScreen(world)); }

    // A stroke through these points of the board, a frame at each.
    void Stroke(std::initializer_list<Vec3> points) {
        // The list must not be empty. The first point is sent twice, as the press and again as the
        // first move.
        const Vec2 first = ScreenOf(*points.begin());
        Input::Get().Queue({Kind::Down, 0, first, 0});
        Step();
        for (const Vec3& point : points) {
            Input::Get().Queue({Kind::Move, 0, ScreenOf(point), 0});
            Step();
        }
        // The release repeats the last point, and the step after it lets the drawing be completed.
        Input::Get().Queue({Kind::Up, 0, ScreenOf(*(points.end() - 1)), 0});
        Step();
    }

    Ref<GameObject> Root;
    Ref<DrawingBoard> Board;
    std::vector<DrawingResult> Results;
};

TEST_F(Drawing, AStrokeBecomesASplineWithATubeAndAShortOneKeepsThePreviousSpline) {
    Stroke({{-5, 0, 0}, {-2, 1, 0}, {1, 2, 0}, {4, 1, 0}});
    ASSERT_EQ(Results.size(), 1u);
    const Ref<Spline> spline = Results[0].BaseSpline;
    ASSERT_TRUE(spline);
    EXPECT_EQ(spline->Object().Name(), "LineToSpline");
    EXPECT_EQ(spline->Shape().Type, CurveType::BSpline);
    EXPECT_GE(spline->PointCount(), 4);
    // Exactly zero, although the box drawn on is 0.2 thick: the spline is laid flat.
    for (const Vec3& point : spline->Points())
        EXPECT_EQ(point.z, 0);
    EXPECT_NEAR(spline->Points().back().x, 4, 0.05);
    EXPECT_TRUE(spline->Object().GetComponent<SplineMesh>());
    // The line shown during the stroke is put away once the spline has taken its place.
    EXPECT_FALSE(Results[0].Line->Object().IsActive());

    // Two hits build nothing new.
    Stroke({{0, -5, 0}, {0, -5, 0}});
    // A stroke that is too short is still reported, but its result carries the spline of the
    // stroke before.
    ASSERT_EQ(Results.size(), 2u);
    EXPECT_EQ(Results[1].BaseSpline, spline);

    // Nothing is drawn while drawing is off.
    Board->SetEnableDrawing(false);
    Stroke({{-5, 5, 0}, {0, 5, 0}, {5, 5, 0}});
    // With drawing off not even a completion is reported, unlike after a short stroke.
    EXPECT_EQ(Results.size(), 2u);
}

} // namespace
