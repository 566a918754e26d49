#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using Kind = PointerEvent::Kind;

const Vec2 k_Middle{540, 960};

class UiPointer : public Testing::TestWorld, public Tracked {
protected:
    void Send(Kind kind, Vec2 point, float notches = 0) {
        Input::Get().Queue({kind, 0, point, notches});
        Step();
    }
    void Tap(Vec2 point) {
        Send(Kind::Down, point);
        Send(Kind::Up, point);
    }
    void Tap(std::string_view name) {
        const UiSurvey survey = UiSurvey::Take();
        ASSERT_TRUE(survey.Find(name)) << name;
        Tap(survey.Find(name)->Point);
    }

    template <class T>
    static Ref<T> First() {
        return Scenes::Get().FindFirst<T>(Inactive::Include);
    }

    void RecordEvents() {
        First<PointerEvents>()->OnDown.Connect(this, [this] { m_Heard += "down "; });
        First<PointerEvents>()->OnUp.Connect(this, [this] { m_Heard += "up "; });
        First<Button>()->OnClick.Connect(this, [this] { m_Heard += "click "; });
    }
    std::string Heard() { return std::exchange(m_Heard, {}); }

    static std::string HitAt(Vec2 point) {
        const std::optional<UiNode> hit = UiSystem::Get().HitTest(point);
        return hit ? hit->Transform->Object().Name() : "";
    }

    std::string m_Heard;
};

TEST_F(UiPointer, UpAlwaysFollowsDownButAClickMustBeEarned) {
    const Ref<GameObject> canvas =
        Spawn("{canvas: 0, group: 1, children: [{rect: 200, button: {}, components: {PointerEvents: {}}}]}");
    RecordEvents();
    UiSystem::Get().OnAnyClick.Connect(this, [this](Button&) { m_Heard += "any "; });

    Tap(k_Middle);
    EXPECT_EQ(Heard(), "down up any click ");

    Send(Kind::Down, k_Middle);
    Send(Kind::Up, {10, 10});
    Send(Kind::Down, k_Middle);
    Send(Kind::Cancel, k_Middle);
    Send(Kind::Down, k_Middle);
    canvas->SetActive(false);
    Send(Kind::Up, k_Middle);
    EXPECT_EQ(Heard(), "down up down up down up ");

    canvas->SetActive(true);
    First<Button>()->SetInteractable(false);
    Tap(k_Middle);
    EXPECT_EQ(Heard(), "down up ");

    First<CanvasGroup>()->IsInteractable = false;
    Tap(k_Middle);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(Input::Get().IsOverUi(k_Middle));
    First<CanvasGroup>()->BlocksHits = false;
    EXPECT_FALSE(Input::Get().IsOverUi(k_Middle));
}

TEST_F(UiPointer, AButtonMayDestroyItselfUnderTheFinger) {
    const Ref<GameObject> canvas = Spawn("{canvas: 0, button: {}, components: {PointerEvents: {}}}");
    First<PointerEvents>()->OnDown.Connect(this, [canvas] { canvas->DestroyNow(); });
    RecordEvents();
    Send(Kind::Down, k_Middle);
    Send(Kind::Move, {0, 0});
    Send(Kind::Up, k_Middle);
    EXPECT_EQ(Heard(), "down ");
}

TEST_F(UiPointer, OneOrderDecidesWhatIsDrawnLastAndHitFirst) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: High, canvas: 20, image: {}, blocker: true}
      - name: Low
        canvas: 10
        children:
          - {name: Window, rect: 10, mask: true, children: [{name: Inner, canvas: 30, rect: 400, image: {}, blocker: true}]}
          - {name: Plain, rect: 600, image: {}, blocker: true}
      - {name: Near, canvas: {space: World, order: 99}, rect: 20, image: {}, blocker: true}
      - {name: Far, at: [0, 0, 100], canvas: {space: World, order: 99}, rect: 100, image: {}, blocker: true})");
    std::vector<std::string> drawn;
    for (const UiDrawItem& item : UiSystem::Get().VisibleGraphics())
        drawn.push_back(item.Source->Object().Name());
    EXPECT_THAT(drawn, ElementsAre("Far", "Near", "Plain", "High", "Inner"));
    EXPECT_EQ(HitAt(k_Middle + 100.0f), "Inner");

    Scenes::Get().Find("Low")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt(k_Middle), "High");
    Scenes::Get().Find("High")->SetActive(false);
    EXPECT_EQ(HitAt(k_Middle), "Near");
    EXPECT_EQ(HitAt(Camera::Main()->WorldToScreen({48, -48, 100})), "Far");
    EXPECT_EQ(HitAt(Camera::Main()->WorldToScreen({52, 0, 100})), "");
}

// Drawing, hit tests and the screen's survey read one snapshot of the tree a frame, whoever reads first; what changes
// it after the layout, as a tap that opens a panel, is seen by the next reader in the same frame.
TEST_F(UiPointer, DrawingAndHitTestsReadOneSnapshotAFrameThatFollowsTheTree) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Hud, canvas: 10, children: [{name: Open, rect: {anchor: bottom-left, size: 200}, image: {}, button: {}}]}
      - {name: Sign, canvas: {space: World}, rect: 100, image: {}, button: {}})");
    const Ref<GameObject> panel =
        Spawn("{name: Panel, active: false, canvas: 20, children: [{name: Close, image: {}, button: {}}]}");
    UiSystem& ui = UiSystem::Get();
    const auto readAll = [&] {
        ui.VisibleGraphics();
        HitAt(k_Middle);
        HitAt({100, 100});
        ui.SurveyScreen();
        Input::Get().IsOverUi(k_Middle);
    };
    Step();
    for (int frame = 0; frame < 3; ++frame) {
        const std::uint64_t before = ui.SnapshotWalks();
        Step();
        readAll();
        readAll();
        EXPECT_EQ(ui.SnapshotWalks() - before, 2u) << "the screen's part and the scene's, once each";
    }

    // Changes in the same frame, each read at once.
    EXPECT_EQ(HitAt(k_Middle), "Sign");
    panel->SetActive(true);
    EXPECT_EQ(HitAt(k_Middle), "Close");
    panel->GetComponent<Canvas>()->SetSortOrder(5);
    EXPECT_EQ(HitAt({100, 100}), "Open");
    Scenes::Get().Find("Hud")->GetComponent<Canvas>()->SetSortOrder(1);
    EXPECT_EQ(HitAt({100, 100}), "Close");
    panel->SetActive(false);
    Scenes::Get().Find("Sign")->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt(k_Middle), "");
    Scenes::Get().Find("Sign")->GetComponent<Canvas>()->SetEnabled(true);
    EXPECT_EQ(HitAt(k_Middle), "Sign");
    Scenes::Get().Find("Hud/Open")->DestroyNow();
    EXPECT_EQ(HitAt({100, 100}), "");
    Spawn("{name: Again, rect: {anchor: bottom-left, size: 200}, image: {}, button: {}}", Scenes::Get().Find("Hud"));
    EXPECT_EQ(HitAt({100, 100}), "Again");

    // A tap that opens the panel hands the next tap of the same frame to it, not to the sign beneath.
    Scenes::Get().Find("Hud/Again")->GetComponent<Button>()->OnClick.Connect(this, [panel] { panel->SetActive(true); });
    Scenes::Get().Find("Sign")->GetComponent<Button>()->OnClick.Connect(this, [this] { m_Heard += "sign "; });
    panel->Find("Close")->GetComponent<Button>()->OnClick.Connect(this, [this] { m_Heard += "close "; });
    Step();
    for (const Vec2& point : {Vec2(100, 100), k_Middle}) {
        Input::Get().Queue({Kind::Down, 0, point, 0});
        Input::Get().Queue({Kind::Up, 0, point, 0});
    }
    Step();
    EXPECT_EQ(Heard(), "close ");
}

// A sign that stays clear of the screen goes while it would lie under the screen's buttons, and comes back when the
// camera shows it clear of them. Behind a popup's backdrop signs keep what they were.
TEST_F(UiPointer, ASignThatStaysClearOfTheScreenGoesUnderItsButtons) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Hud, canvas: 10, children: [{name: Bar, rect: {anchor: top-stretch, height: 200}, image: {}, button: {}}]}
      - {name: Clear, canvas: {space: World, clearOfScreen: true}, rect: 20, image: {}, blocker: true}
      - {name: Plain, at: [0, 140, 0], canvas: {space: World}, rect: 20, image: {}, blocker: true}
      - {name: Backdrop, canvas: {order: 20, enabled: false}, image: {}, blocker: true})");
    const auto drawn = [] {
        std::vector<std::string> names;
        for (const UiDrawItem& item : UiSystem::Get().VisibleGraphics())
            names.push_back(item.Source->Object().Name());
        return names;
    };
    Step();
    EXPECT_EQ(HitAt(k_Middle), "Clear");
    const Ref<GameObject> sign = Scenes::Get().Find("Clear");
    const Vec3 underTheBar{0, 140, 0};
    ASSERT_GT(Camera::Main()->WorldToScreen(underTheBar).y, 1920 - 200);
    sign->SetPosition(underTheBar + Vec3(20, 0, 0));
    Step();
    EXPECT_THAT(drawn(), ElementsAre("Plain", "Bar"));
    EXPECT_EQ(HitAt(Camera::Main()->WorldToScreen(underTheBar + Vec3(20, 0, 0))), "Bar");

    Scenes::Get().Find("Backdrop")->GetComponent<Canvas>()->SetEnabled(true);
    sign->SetPosition({});
    Step();
    EXPECT_THAT(drawn(), Not(Contains("Clear")));
    Scenes::Get().Find("Backdrop")->GetComponent<Canvas>()->SetEnabled(false);
    Step();
    EXPECT_EQ(HitAt(k_Middle), "Clear");
}

// A sign with a button that the screen's own buttons would cover, any part of it, moves across the screen by as little
// as clears them, and comes back once nothing is in the way; whoever places it meanwhile places it at rest. A sign
// without a button stays where it is, and behind a popup's backdrop signs keep where they were.
TEST_F(UiPointer, ASignWithAButtonMovesOutFromUnderTheScreensButtons) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Hud, canvas: 10, children: [{name: Bar, rect: {anchor: top-stretch, height: 200}, image: {}, button: {}}]}
      - {name: Sign, at: [0, 140, 0], canvas: {space: World}, rect: 20, children: [{name: Unlock, image: {}, button: {}}]}
      - {name: Plain, at: [40, 140, 0], canvas: {space: World}, rect: 20, image: {}, blocker: true}
      - {name: Backdrop, canvas: {order: 20, enabled: false}, image: {}, blocker: true})");
    const Ref<GameObject> sign = Scenes::Get().Find("Sign");
    const Ref<Canvas> canvas = sign->GetComponent<Canvas>();
    const auto shown = [] { return Scenes::Get().Find("Sign/Unlock")->GetComponent<RectTransform>()->ScreenRect(); };
    const float barEdge = 1920 - 200;
    ASSERT_GT(shown().Max.y, barEdge);
    Step();
    EXPECT_TRUE(canvas->IsMovedIntoReach());
    EXPECT_NEAR(shown().Max.y, barEdge - 1, 0.01f);
    EXPECT_EQ(HitAt(shown().Center()), "Unlock");
    EXPECT_EQ(Scenes::Get().Find("Plain")->Position(), Vec3(40, 140, 0));

    Scenes::Get().Find("Backdrop")->GetComponent<Canvas>()->SetEnabled(true);
    Scenes::Get().Find("Hud/Bar")->SetActive(false);
    Step();
    EXPECT_TRUE(canvas->IsMovedIntoReach()) << "behind the backdrop it keeps where it was";
    Scenes::Get().Find("Backdrop")->GetComponent<Canvas>()->SetEnabled(false);
    Step();
    EXPECT_FALSE(canvas->IsMovedIntoReach());
    EXPECT_EQ(sign->Position(), Vec3(0, 140, 0));

    // Its button's middle beyond the top of the screen, its lower edge under the bar: it is shown whole below the bar.
    sign->SetPosition({0, 162, 0});
    Scenes::Get().Find("Hud/Bar")->SetActive(true);
    ASSERT_GT(shown().Center().y, 1920);
    ASSERT_LT(shown().Min.y, 1920);
    Step();
    ASSERT_TRUE(canvas->IsMovedIntoReach());
    EXPECT_NEAR(shown().Max.y, barEdge - 1, 0.01f);
    sign->SetPosition({0, 100, 0});
    Step();
    EXPECT_FALSE(canvas->IsMovedIntoReach());
    EXPECT_EQ(sign->Position(), Vec3(0, 100, 0));
}

// A sign held whole in from the screen's edge while a part of it sways, as a request's bubble does, is measured in
// every frame, so that the sway never carries it past the edge until the next round of measuring. The edge stands
// still, so it is measured against the screen's UI as last surveyed, and the screen is not walked for it every frame.
TEST_F(UiPointer, ASignThatSwaysBesideTheScreensEdgeStaysWholeOnTheScreen) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - name: Sign
        at: [84, 0, 0]
        canvas: {space: World}
        rect: [12, 20]
        children: [{name: Bubble, rect: [12, 20], image: {}, motion: {seconds: 2.2, rotation: {wave: [0, 0, 6]}}}]
      - {name: Hud, canvas: 10, children: [{name: Bar, rect: {anchor: top-stretch, height: 200}, image: {}, button: {}}]})");
    const auto shown = [] { return Scenes::Get().Find("Sign/Bubble")->GetComponent<RectTransform>()->ScreenRect(); };
    ASSERT_GT(shown().Max.x, 1080) << "at rest, the edge cuts it";
    Step();
    const std::uint64_t walks = UiSystem::Get().SnapshotWalks();
    int cut = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        cut += shown().Max.x > 1080.5f || shown().Min.x < 0 ? 1 : 0;
    }
    EXPECT_TRUE(Scenes::Get().Find("Sign")->GetComponent<Canvas>()->IsMovedIntoReach());
    EXPECT_EQ(cut, 0) << "frames of 90 in which the edge cut the swaying sign";
    EXPECT_LE(UiSystem::Get().SnapshotWalks() - walks, 90u / 30u + 1u) << "walks of the screen's UI in 90 frames";
}

// A part of the screen's UI that comes in over a sign, as a notice that shows at once or slides in from the edge, lies
// over it for no more than the frame that first shows it, whether the sign is held beside the screen's edge or stands
// in the middle: each frame is drawn, as the game draws it, and drawing's survey shows the signs what has moved.
TEST_F(UiPointer, ASignKeepsClearOfTheScreensUiThatComesInOverIt) {
    struct Case {
        std::string_view Name;
        float SignAt;        // across the screen, in the scene
        std::string_view At; // the notice's anchor
        bool IsSliding;
    };
    for (const Case& test : {Case{"beside the edge, shown at once", 84, "right", false},
                             Case{"beside the edge, sliding in", 84, "right", true},
                             Case{"in the middle, shown at once", 0, "center", false},
                             Case{"in the middle, sliding in", 0, "center", true}}) {
        SCOPED_TRACE(test.Name);
        LoadScene(fmt::format(R"(objects:
          - {{name: Eye, at: [0, 0, -500], components: {{Camera: {{}}}}}}
          - name: Sign
            at: [{}, 0, 0]
            canvas: {{space: World}}
            rect: [12, 20]
            children: [{{name: Bubble, rect: [12, 20], image: {{}}, motion: {{seconds: 2.2, rotation: {{wave: [0, 0, 6]}}}}}}]
          - name: Hud
            canvas: 10
            children:
              - {{name: Bar, rect: {{anchor: top-stretch, height: 200}}, image: {{}}, button: {{}}}}
              - {{name: Notice, active: false, rect: {{anchor: {}, size: [240, 160]}}, image: {{}}, button: {{}}}})",
                              test.SignAt, test.At));
        const auto rectOf = [](std::string_view path) {
            return Scenes::Get().Find(path)->GetComponent<RectTransform>()->ScreenRect();
        };
        const Ref<GameObject> notice = Scenes::Get().Find("Hud/Notice");
        const Ref<RectTransform> noticeRect = notice->GetComponent<RectTransform>();
        const Vec2 inPlace = noticeRect->AnchoredPosition();
        const auto frame = [this] {
            Step();
            UiSystem::Get().VisibleGraphics();
        };
        for (int i = 0; i < 10; ++i)
            frame();
        ASSERT_TRUE(rectOf("Hud/Notice").Grown(Vec2(-1)).Shares(rectOf("Sign/Bubble")))
            << "the notice comes in over it";

        const auto slid = [&](int step) {
            return inPlace + Vec2(test.IsSliding ? std::max(0, 240 - 48 * step) : 0, 0);
        };
        noticeRect->SetAnchoredPosition(slid(0));
        notice->SetActive(true);
        int under = 0;
        for (int i = 1; i <= 40; ++i) {
            noticeRect->SetAnchoredPosition(slid(i));
            frame();
            under += rectOf("Hud/Notice").Shares(rectOf("Sign/Bubble")) ? 1 : 0;
        }
        EXPECT_LE(under, 1) << "frames of 40 in which the notice lay over the sign";
        EXPECT_FALSE(rectOf("Hud/Notice").Shares(rectOf("Sign/Bubble")));
    }
}

// What flies or points over the town, as a coin on its way to its counter or the guide's hand, is no part of the
// screen's UI that signs keep clear of: a sign that it passes over stands where it stands.
TEST_F(UiPointer, WhatFliesOrPointsOverTheTownMovesNoSign) {
    for (const std::string_view flier : {"ui/feedback/flying-currency", "ui/guide/hand"}) {
        SCOPED_TRACE(flier);
        LoadScene(fmt::format(R"(objects:
          - {{name: Eye, at: [0, 0, -500], components: {{Camera: {{}}}}}}
          - {{name: Sign, canvas: {{space: World}}, rect: [12, 20], children: [{{name: Bubble, rect: [12, 20], image: {{}}}}]}}
          - {{name: Effects, canvas: 20, children: [{{name: Flier, template: {}}}]}})",
                              flier));
        const Ref<GameObject> flying = Scenes::Get().Find("Effects/Flier");
        flying->SetActive(true);
        const Ref<RectTransform> at = flying->GetComponent<RectTransform>();
        const Ref<Canvas> sign = Scenes::Get().Find("Sign")->GetComponent<Canvas>();
        const auto shown = [&] {
            Rect all = at->ScreenRect();
            for (int i = 0; i < flying->ChildCount(); ++i)
                all = all.Around(flying->Child(i).GetComponent<RectTransform>()->ScreenRect());
            return all;
        };
        const auto frame = [this] {
            Step();
            UiSystem::Get().VisibleGraphics();
        };
        at->SetAnchoredPosition({-600, 0});
        for (int i = 0; i < 30; ++i)
            frame();
        const Rect bubble = Scenes::Get().Find("Sign/Bubble")->GetComponent<RectTransform>()->ScreenRect();
        int over = 0;
        int moved = 0;
        for (int i = 0; i <= 60; ++i) {
            at->SetAnchoredPosition({-600 + 20 * i, 0});
            frame();
            over += shown().Shares(bubble) ? 1 : 0;
            moved += sign->IsMovedIntoReach() ? 1 : 0;
        }
        ASSERT_GT(over, 0) << "it passes over the sign";
        EXPECT_EQ(moved, 0) << "frames of 61 in which the sign stood moved aside for it";
    }
}

// A sign that shows nothing yet, as one whose pop-in waits or whose group is faded out, is measured again as soon as it
// shows, and so never shows under the screen's UI until the next round of measuring, with a button or without, moved
// clear or tucked away. The camera and the sign stand still meanwhile.
TEST_F(UiPointer, ASignThatComesIntoViewUnderTheScreensUiIsClearedBeforeItShows) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Hud, canvas: 10, children: [{name: Bar, rect: {anchor: top-stretch, height: 200}, image: {}, button: {}}]}
      - name: PoppingIn
        at: [0, 140, 0]
        canvas: {space: World}
        rect: 20
        children: [{name: Unlock, image: {}, button: {}, popIn: {from: 0.3, delay: 0.2}}]
      - {name: FadedIn, at: [-60, 140, 0], canvas: {space: World}, rect: 20, group: {alpha: 0}, image: {}}
      - name: Billboard
        at: [60, 140, 0]
        canvas: {space: World, clearOfScreen: true}
        rect: 20
        children: [{name: Stock, image: {}, popIn: {from: 0.3, delay: 0.2}}]
    )");
    const auto shown = [](std::string_view path) {
        return Scenes::Get().Find(path)->GetComponent<RectTransform>()->ScreenRect();
    };
    const auto canvas = [](std::string_view name) { return Scenes::Get().Find(name)->GetComponent<Canvas>(); };
    const float barEdge = 1920 - 200;
    for (const std::string_view path : {"PoppingIn/Unlock", "FadedIn", "Billboard/Stock"})
        ASSERT_GT(shown(path).Max.y, barEdge) << path;
    Step(2);
    ASSERT_FALSE(canvas("PoppingIn")->IsMovedIntoReach()) << "nothing of it shows yet";
    ASSERT_FALSE(canvas("Billboard")->IsTuckedAway());

    Scenes::Get().Find("FadedIn")->GetComponent<CanvasGroup>()->Alpha = 1;
    Step(10);
    EXPECT_TRUE(canvas("PoppingIn")->IsMovedIntoReach());
    EXPECT_NEAR(shown("PoppingIn/Unlock").Max.y, barEdge - 1, 0.01f);
    EXPECT_TRUE(canvas("FadedIn")->IsMovedIntoReach());
    EXPECT_TRUE(canvas("Billboard")->IsTuckedAway());
}

// A sign that drives into view by itself, as a truck's load does while the camera stands still, stands whole and
// clear of the screen's UI from the first frame that shows any of it: slowly or fast, from afar or from just beyond
// the edge, and after it has grown while it was away, by a part shown, or with nothing made or shown, by a scale, a
// wider rectangle or a turn towards the camera, or a little, by a part that swells.
TEST_F(UiPointer, ASignThatDrivesIntoViewIsClearOfTheScreensUiFromItsFirstFrame) {
    enum class Growth { None, Shown, Scaled, Widened, Turned, Swelled, PartScaled, PartMoved };
    struct Case {
        std::string_view Name;
        float From;  // across the scene, where it starts
        float Speed; // in scene units a frame, towards the screen's middle
        Growth GrowsWhileAway;
        float GrowsAt = 150; // where it grows, just beyond the edge
    };
    for (const Case& test :
         {Case{"slowly from just beyond the edge", 120, 0.5f, Growth::None},
          Case{"steadily from afar", 400, 3, Growth::None}, Case{"fast from afar", 600, 25, Growth::None},
          Case{"after a part of it was shown while away", 400, 3, Growth::Shown},
          Case{"after it was scaled up while away", 400, 3, Growth::Scaled, 100},
          Case{"after it was widened while away", 400, 3, Growth::Widened},
          Case{"after it turned to the camera while away", 400, 3, Growth::Turned, 100},
          Case{"slowly after a part of it swelled a little while away", 200, 1, Growth::Swelled, 106},
          Case{"after a part of it was scaled up while away", 400, 3, Growth::PartScaled, 120},
          Case{"after a part of it moved out while away", 400, 3, Growth::PartMoved}}) {
        SCOPED_TRACE(test.Name);
        LoadScene(fmt::format(R"(objects:
          - {{name: Eye, at: [0, 0, -500], components: {{Camera: {{}}}}}}
          - {{name: Hud, canvas: 10, children: [{{name: Bar, rect: {{anchor: top-stretch, height: 200}}, image: {{}}, button: {{}}}}]}}
          - name: Load
            at: [{}, 140, 0]
            canvas: {{space: World}}
            rect: 20
            children:
              - {{name: Count, image: {{}}, button: {{}}}}
              - {{name: Wide, active: false, rect: {{size: [40, 20], pos: [-20, 0]}}, image: {{}}}})",
                              test.From));
        const Ref<GameObject> load = Scenes::Get().Find("Load");
        const auto shown = [] {
            Rect all = Scenes::Get().Find("Load/Count")->GetComponent<RectTransform>()->ScreenRect();
            if (const Ref<GameObject> wide = Scenes::Get().Find("Load/Wide"); wide->IsActive())
                all = all.Around(wide->GetComponent<RectTransform>()->ScreenRect());
            return all;
        };
        const Rect screen{{}, {1080, 1920}};
        const Rect bar{{0, 1720}, {1080, 1920}};
        if (test.GrowsWhileAway == Growth::Scaled)
            load->SetLocalScale(Vec3(0.25f));
        if (test.GrowsWhileAway == Growth::Turned)
            load->SetRotation(AngleAxis(88, Axis::Up));
        Step(2);
        int bad = 0;
        int inView = 0;
        for (float x = test.From; x > -test.From; x -= test.Speed) {
            if (x < test.GrowsAt) {
                if (test.GrowsWhileAway == Growth::Shown)
                    Scenes::Get().Find("Load/Wide")->SetActive(true);
                if (test.GrowsWhileAway == Growth::Scaled)
                    load->SetLocalScale(Vec3(2));
                if (test.GrowsWhileAway == Growth::Widened)
                    load->GetComponent<RectTransform>()->SetSize({160, 20});
                if (test.GrowsWhileAway == Growth::Turned)
                    load->SetRotation(Quat(1, 0, 0, 0));
                if (test.GrowsWhileAway == Growth::Swelled)
                    Scenes::Get().Find("Load/Count")->SetLocalScale(Vec3(1.4f));
                if (test.GrowsWhileAway == Growth::PartScaled)
                    Scenes::Get().Find("Load/Count")->SetLocalScale(Vec3(3));
                if (test.GrowsWhileAway == Growth::PartMoved)
                    Scenes::Get().Find("Load/Count")->SetLocalPosition({-40, 0, 0});
            }
            load->SetPosition({x, 140, 0});
            Step();
            const Rect seen = shown();
            if (!seen.Shares(screen))
                continue;
            ++inView;
            bad += !screen.Grown(Vec2(0.5f)).Holds(seen) || seen.Grown(Vec2(-0.5f)).Shares(bar) ? 1 : 0;
        }
        EXPECT_GT(inView, 0);
        EXPECT_EQ(bad, 0) << "frames in view in which the edge cut the sign or the bar covered it";
    }
}

// A sign's move is an offset on the screen that drawing, hit testing and whoever asks where the player sees it apply:
// its transform stays at rest, so code that moves it by a step from where it stands never makes the moved place its
// rest.
TEST_F(UiPointer, ASignsMoveIsAnOffsetOnTheScreenAndItsTransformStaysAtRest) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Hud, canvas: 10, children: [{name: Bar, rect: {anchor: top-stretch, height: 200}, image: {}, button: {}}]}
      - {name: Sign, at: [0, 140, 0], canvas: {space: World}, rect: 20, children: [{name: Unlock, image: {}, button: {}}]})");
    const Ref<GameObject> sign = Scenes::Get().Find("Sign");
    const Ref<GameObject> unlock = Scenes::Get().Find("Sign/Unlock");
    const Ref<Canvas> canvas = sign->GetComponent<Canvas>();
    Step();
    ASSERT_TRUE(canvas->IsMovedIntoReach());
    EXPECT_EQ(sign->Position(), Vec3(0, 140, 0));
    const Vec2 offset = canvas->ScreenOffset();
    EXPECT_LT(offset.y, 0);
    const Vec2 atRest(Camera::Main()->WorldToScreen(unlock->Position()));
    const Vec2 seen(Canvas::ScreenPointOf(*unlock, *Camera::Main()));
    EXPECT_EQ(seen, atRest + offset);
    EXPECT_EQ(HitAt(seen), "Unlock");
    EXPECT_EQ(HitAt(atRest), "Bar");
    EXPECT_NEAR(Camera::Main()->WorldToScreen(Canvas::SeenPlaceOf(*unlock, *Camera::Main())).y, seen.y, 0.01f);
    for (const UiDrawItem& item : UiSystem::Get().VisibleGraphics())
        if (item.Source->Object().Name() == "Unlock")
            EXPECT_NEAR(Camera::Main()->WorldToScreen(Vec3(item.World[3])).y, seen.y, 0.01f)
                << "drawn where it is seen";

    // Twice a step to the left from where it stands, then the bar goes: it rests two steps left of where it began.
    for (int step = 0; step < 2; ++step) {
        sign->SetPosition(sign->Position() - Vec3(10, 0, 0));
        Step();
        EXPECT_TRUE(canvas->IsMovedIntoReach());
    }
    Scenes::Get().Find("Hud/Bar")->SetActive(false);
    Step();
    EXPECT_FALSE(canvas->IsMovedIntoReach());
    EXPECT_EQ(sign->Position(), Vec3(-20, 140, 0));
    EXPECT_EQ(HitAt(Vec2(Camera::Main()->WorldToScreen(unlock->Position()))), "Unlock");
}

// The screen's own UI is in front of every sign in the scene, whatever the orders: a finger on a counter's picture or
// text never reaches the sign beneath, nor the town, though neither catches fingers itself. What lets fingers through,
// as the guide's hand does, shows over the sign and leaves it the finger.
TEST_F(UiPointer, TheScreensPicturesAndTextsTakeTheTapsOverASign) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Sign, canvas: {space: World, order: 50}, rect: 300, children: [{name: Collect, image: {}, button: {}}]}
      - name: Hud
        canvas: -5
        children:
          - {name: Counter, rect: {anchor: top-left, size: 200}, image: {}}
          - {name: Amount, rect: {anchor: top-right, size: 200}, text: "5.00"}
          - {name: Faint, rect: {anchor: bottom, size: 200}, image: {fill: "#ffffff20"}}
          - {name: Settings, rect: {anchor: bottom-left, size: 10}, button: {}}
      - {name: Hand, canvas: 60, group: {blocksHits: false}, children: [{name: Finger, rect: {size: 200, pos: [0, 300]}, image: {}}]})");
    const Rect sign = Scenes::Get().Find("Sign/Collect")->GetComponent<RectTransform>()->ScreenRect();
    for (const Vec2& point : {Vec2(100, 1820), Vec2(980, 1820), Vec2(540, 100)})
        ASSERT_TRUE(sign.Contains(point));
    EXPECT_EQ(HitAt(k_Middle), "Collect");
    EXPECT_EQ(HitAt({100, 1820}), "") << "under the counter's picture";
    EXPECT_EQ(HitAt({980, 1820}), "") << "under the counter's amount";
    EXPECT_EQ(HitAt({540, 100}), "Collect") << "a faint wash hides nothing";
    EXPECT_EQ(HitAt(k_Middle + Vec2(0, 300)), "Collect") << "beneath the hand";

    // Nor does such a finger reach the town beneath, where no sign is.
    Scenes::Get().Find("Sign")->SetActive(false);
    EXPECT_TRUE(Input::Get().IsOverUi({100, 1820})) << "on the counter's picture";
    EXPECT_TRUE(Input::Get().IsOverUi({980, 1820})) << "on the counter's amount";
    EXPECT_FALSE(Input::Get().IsOverUi({540, 100})) << "on a faint wash";
    EXPECT_FALSE(Input::Get().IsOverUi(k_Middle + Vec2(0, 300))) << "beneath the hand";
    EXPECT_FALSE(Input::Get().IsOverUi(k_Middle)) << "where the screen shows nothing";
}

// A window turned or resized between two frames, after drawing read the snapshot, lays the screen's UI out anew for the
// touches of the next frame, and they meet the counter where it now shows.
TEST_F(UiPointer, TouchesAfterTheWindowChangesMeetTheUiWhereItNowShows) {
    LoadScene(R"(objects:
      - {name: Hud, canvas: 10, children: [{name: Counter, rect: {anchor: top-left, size: 200}, text: "5.00"}]})");
    Step();
    ASSERT_TRUE(Input::Get().IsOverUi({100, 1820}));
    UiSystem::Get().VisibleGraphics();

    Screen::Get().SetWindowPixels({540, 1200});
    EXPECT_EQ(UiSystem::Get().SurveyScreen().Screen.Max.y, 2400);
    EXPECT_TRUE(Input::Get().IsOverUi({100, 2300}));
    EXPECT_FALSE(Input::Get().IsOverUi({100, 1820}));
}

// The survey offers a target where the game's own hit test lands on it: a sign under a picture or text of the screen,
// which takes the tap over it, is offered clear of them or not at all. Each is shown in the frame after the signs were
// placed, as a panel that a tap opens is, before the sign has moved clear of it.
TEST_F(UiPointer, TheSurveyOffersASignOnlyWhereATapLandsOnIt) {
    LoadScene(R"(objects:
      - {name: Eye, at: [0, 0, -500], components: {Camera: {}}}
      - {name: Sign, canvas: {space: World}, rect: 40, children: [{name: Collect, image: {}, button: {}}]}
      - name: Hud
        canvas: 10
        children:
          - {name: Settings, rect: {anchor: bottom-left, size: 120}, button: {}}
          - {name: Badge, active: false, rect: 60, image: {}}
          - {name: Amount, active: false, rect: 60, text: "5.00"}
          - {name: Plate, active: false, rect: 400, image: {fill: "#ffffff"}})");
    Step();
    const Rect sign = Scenes::Get().Find("Sign/Collect")->GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(Scenes::Get().Find("Hud/Plate")->GetComponent<RectTransform>()->ScreenRect().Holds(sign));
    ASSERT_EQ(UiSurvey::Take().Find("Collect")->Point, sign.Center());

    struct Case {
        std::string_view Cover;
        bool IsOffered;
    };
    for (const auto& [name, isOffered] : {Case{"Badge", true}, Case{"Amount", true}, Case{"Plate", false}}) {
        const Ref<GameObject> cover = Scenes::Get().Find("Hud")->Find(name);
        cover->SetActive(true);
        const Rect covered = cover->GetComponent<RectTransform>()->ScreenRect();
        ASSERT_TRUE(covered.Contains(sign.Center())) << name;
        const UiSurvey survey = UiSurvey::Take();
        const UiTarget* collect = survey.Find("Collect");
        EXPECT_EQ(collect != nullptr, isOffered) << name;
        if (collect)
            EXPECT_FALSE(covered.Contains(collect->Point)) << name;
        for (const UiTarget& target : survey.Targets)
            EXPECT_EQ(HitAt(target.Point), target.Name) << name;
        cover->SetActive(false);
        Step();
    }
}

TEST_F(UiPointer, DraggingAListCancelsTheClickAndTheListComesToRestInRange) {
    Spawn(R"({canvas: 0, children: [{template: ui/kit/list, rect: 608, with: {gap: 0, padding: 0}, children: [
        {each: 10, name: "Row${index}", rect: {height: 200}, button: {}, components: {PointerEvents: {}}}]}]})");
    const Ref<ScrollView> view = First<ScrollView>();
    RecordEvents();
    EXPECT_EQ(HitAt({540, 500}), "") << "rows beyond the window catch nothing";

    Send(Kind::Down, {540, 1100});
    Send(Kind::Move, {540, 1200});
    EXPECT_EQ(Heard(), "down up ");
    EXPECT_FLOAT_EQ(view->Content().AnchoredPosition().y, 100);
    Send(Kind::Up, {540, 1200});
    Run(3);
    EXPECT_EQ(Heard(), "");
    EXPECT_GT(view->Content().AnchoredPosition().y, 300) << "it is flung on";

    view->SetVerticalNormalizedPosition(1);
    Send(Kind::Down, k_Middle);
    Send(Kind::Move, {540, 760});
    EXPECT_LT(view->Content().AnchoredPosition().y, -20);
    Send(Kind::Up, {540, 760});
    Run(1);
    EXPECT_EQ(view->Content().AnchoredPosition().y, 0);

    Send(Kind::Wheel, k_Middle, -100);
    EXPECT_EQ(view->Content().AnchoredPosition().y, 1400);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
}

TEST_F(UiPointer, TheKitsWidgetsAnswerToTaps) {
    Scenes::Get().LoadNow("dev/kit");
    EXPECT_FALSE(UiSurvey::Take().Find("Dear")->IsEnabled);
    Tap("Volume");
    EXPECT_NEAR(First<Slider>()->GetValue(), 0.5f, 0.001f);
    Tap("SwitchOn");
    EXPECT_FALSE(First<Toggle>()->IsOn());

    Tap("Settings");
    EXPECT_FALSE(UiSurvey::Take().Find("BUILD")) << "it lies behind the dimmer";
    std::vector<int> choices;
    First<Dropdown>()->OnValueChanged.Connect(this, [&](int index) { choices.push_back(index); });
    Tap("English");
    Tap("Deutsch");
    Tap("Language");
    Tap(Vec2(5, 5));
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_THAT(UiSurvey::Take().Texts, Contains("Deutsch"));
    EXPECT_THAT(UiSurvey::Take().Texts, Not(Contains("English")));

    Tap("Close");
    Tap("Upgrades");
    EXPECT_TRUE(UiSurvey::Take().Find("Offer0/Buy"));
    EXPECT_FALSE(UiSurvey::Take().Find("Offer6/Buy")) << "it is scrolled out of sight";
}

} // namespace
