/*
 * Plays tutorials and hand-built step sequences in a running game and checks what they leave
 * behind: which tutorials count as completed, what the overlay and the hand show, and which button
 * a tap reaches. One group of tests asks the tutorial manager for two of the game's own tutorials.
 * The other builds sequences with the script builder on the manager's context and starts them
 * itself, aiming them at buttons that its fixture puts into the scene registry. Both fixtures
 * enter the town in their constructors, before anything asks for the manager. Waits are chosen
 * against the lengths of the steps, so a changed duration in a step can call for a changed wait
 * here.
 */
#include "GuideTest.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/ui/VaultUI.h"
#include "game/sdk/DBManager.h"
#include "game/tutorials/SceneRegistry.h"
#include "game/tutorials/feature_tutorials/TutorialSequenceExtensions.h"
#include "game/tutorials/framework/TutorialManagerV2.h"
#include "support/TestZone.h"

using namespace Tovak;
using testing::ElementsAre;

namespace {

// It has to exist before the tutorials start, as it holds only what it hears from its creation on.
class Completions : public Testing::Heard<TutorialCompleteEventData> {
public:
    Completions() : Heard(TovakEvent::Tutorial::Complete) {}

    // The list keeps the order of the events and any repeats, so a tutorial that completes twice
    // stands in it twice and fails an exact match.
    std::vector<Tutorial> Tutorials() const {
        std::vector<Tutorial> tutorials;
        std::ranges::transform(*this, std::back_inserter(tutorials), &TutorialCompleteEventData::Tutorial);
        return tutorials;
    }
};

// The first town, with the feature tutorials at hand.
class TutorialFrameworkTest : public Testing::GuideTest {
protected:
    static TutorialManagerV2& Tutorials() { return *TovakSDK::Tutorial; }
    // Asked anew on each call, so it tells what is pointed at right now; it is empty while nothing
    // is.
    static std::optional<TutorialHint> Hint() { return Tutorials().Context()->Hint(); }
    static void Raise(TovakEvent event) { TovakSDK::Events->TriggerEvent(event); }
};

class TutorialRecordTest : public TutorialFrameworkTest {
protected:
    // One that ends by itself in a second and a half, and one that waits for the player.
    static constexpr Tutorial k_Brief = Tutorial::ProfitBtnHightlightTutorial;
    static constexpr Tutorial k_Patient = Tutorial::ManagerAutomationTutorial;

    TutorialRecordTest() { EnterTown(); }
};

TEST_F(TutorialRecordTest, OverlappingTutorialsEachCompleteTheirOwnAndNoneRunsTwice) {
    const Completions completions;
    Tutorials().PlayTutorial(k_Brief);
    // The first run is still going when the forced one and the unsaved one are asked for, so all
    // three ways of starting meet the same running tutorial.
    Tutorials().ForcePlayTutorial(k_Brief);
    Tutorials().PlayTutorialWithoutPersistence(k_Brief);
    Tutorials().PlayTutorial(k_Patient);
    // Three seconds are twice the length of the brief tutorial, so a second run queued behind the
    // first would have had its time as well.
    Game().Wait(3);
    EXPECT_THAT(completions.Tutorials(), ElementsAre(k_Brief));
    EXPECT_TRUE(Tutorials().IsTutorialCompleted(k_Brief));
    EXPECT_FALSE(Tutorials().IsTutorialCompleted(k_Patient));
    EXPECT_TRUE(Tutorials().IsTutorialRunning(k_Patient));
}

TEST_F(TutorialRecordTest, ACompletedTutorialIsKeptUntilTheEraEndsAndPlaysAgainOnlyByForce) {
    Tutorials().PlayTutorial(Tutorial::None);
    Tutorials().PlayTutorialWithoutPersistence(k_Brief);
    Game().Wait(2);
    // One check covers both calls above: neither playing None nor a run without persistence may
    // write the record.
    EXPECT_FALSE(TovakSDK::DB->HasKey(TutorialManagerV2::DB_KEY));

    Tutorials().PlayTutorial(k_Brief);
    Game().Wait(2);
    Game().Restart();
    // The restart leaves the town, so it has to be entered again before the manager is asked about
    // the saved record.
    EnterTown();
    Tutorials().PlayTutorial(k_Brief);
    EXPECT_FALSE(Tutorials().IsTutorialRunning(k_Brief));
    Tutorials().ForcePlayTutorial(k_Brief);
    EXPECT_TRUE(Tutorials().IsTutorialRunning(k_Brief));

    // The forced run has only just started here, so the record has to go even while the tutorial
    // in it is playing.
    Raise(TovakEvent::GameLevel::Complete);
    EXPECT_FALSE(Tutorials().IsTutorialCompleted(k_Brief));
}

TEST_F(TutorialRecordTest, TheWipeDropsWhatIsUnfinishedWithAllItsSteps) {
    // Counted before anything plays, so that any object a dropped step leaves under the manager
    // shows up as a difference at the end.
    const int objects = Tutorials().Object().ChildCount();
    Tutorials().PlayTutorial(k_Brief);
    Tutorials().PlayTutorial(k_Patient);
    TovakSDK::DB->DeleteDB();
    // Long enough for the brief tutorial to have completed by itself, so finding it not completed
    // shows that the wipe ended it and not that it still had time to run.
    Game().Wait(3);
    EXPECT_FALSE(IsNarrating());
    EXPECT_FALSE(Tutorials().IsTutorialCompleted(k_Brief));
    EXPECT_FALSE(Tutorials().IsTutorialRunning(k_Patient));
    EXPECT_EQ(Tutorials().Object().ChildCount(), objects);
}

// Two buttons of the test's own, and sequences written on the spot.
class TutorialStepsTest : public TutorialFrameworkTest {
protected:
    TutorialStepsTest() {
        // The file is added to the options before the town is entered, and the template is decoded
        // only afterwards, when there is a game to load it.
        Options.ExtraFiles["test/buttons.yaml"] = R"(
            template: ui/kit/screen
            with: {order: 50}
            children:
              - {name: Left, rect: {size: [100, 40], pos: [-200, 0]}, button: {}}
              - {name: Right, rect: {size: [100, 40], pos: [200, 0]}, button: {}}
              - name: Named
                rect: {size: [100, 40], pos: [0, 300]}
                button: {}
                children: [{name: Label, rect: {anchor: bottom, size: [180, 30], pos: [0, -20]}, text: {text: Missions, translate: false}}])";
        EnterTown();
        Buttons = Instantiate(Engine::Decode<Ref<GameObject>>(Value("template:test/buttons")));
        for (const char* name : {"Left", "Right", "Named"}) {
            // The steps find their targets by these registry names, so a script can aim at a
            // button only once it is set here.
            TovakSDK::SceneRegistry->Set(name, Buttons->Find(name)->GetComponent<Button>());
            // The name is captured by value: it points at a string literal, so it is still good
            // when a click comes long after the loop.
            Buttons->Find(name)->GetComponent<Button>()->OnClick.Connect(Buttons,
                                                                         [=, this] { Clicks.push_back(name); });
        }
    }

    static TutorialSequenceExtensions Script() { return TutorialSequenceExtensions(Tutorials().Context()); }
    // The chained builder calls return a reference to the temporary from Script(), which lives
    // only to the end of the caller's statement, so the sequence has to be built in here. The
    // sequences are held by pointer, so the returned reference stays good when a later Start makes
    // the vector grow.
    TutorialSequence& Start(TutorialSequenceExtensions& script) {
        m_Sequences.emplace_back(script.Build())->StartSequence();
        return *m_Sequences.back();
    }

    // Measured from the middle of the screen, as the buttons are: -200 is the center of Left and
    // 200 that of Right.
    static Vec2 PointAt(float x) { return Screen::Get().Size() * 0.5f + Vec2(x, 0); }
    void TapAt(float x) { Game().Tap(Screen::Get().ToPixel(PointAt(x))); }
    // The middle of the screen lies between Left, which ends at -150, and Right, which begins at
    // 150. With no panel open, UI at that point can only be the overlay.
    static bool IsDark() { return Input::Get().IsOverUi(PointAt(0)); }

    static constexpr std::string_view k_Left = "Left";
    static constexpr std::string_view k_Right = "Right";

    Ref<GameObject> Buttons;
    std::vector<std::string> Clicks;

private:
    std::vector<std::unique_ptr<TutorialSequence>> m_Sequences;
};

// A button's name below its picture is part of what the hole shows.
TEST_F(TutorialStepsTest, TheHoleShowsItsButtonWithItsName) {
    Start(Script().FocusAndHighlight(std::string_view("Named")));
    // The hole narrows over time, so its size is read only once it has settled.
    Game().Wait(0.6);
    const Ref<Image> overlay = Tutorials().Object().Find("Focus/Overlay")->GetComponent<Image>();
    const Vec2 center(overlay->GetVector("_HoleCenter"));
    // The overlay is given the hole's center and full size, so half the size leads from the center
    // to each corner.
    const Vec2 half = Vec2(overlay->GetVector("_HoleSize")) * 0.5f;
    const Rect hole{center - half, center + half};
    for (const char* part : {"Named", "Named/Label"}) {
        const Rect shown = Buttons->Find(part)->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(hole.Contains(shown.Min) && hole.Contains(shown.Max)) << part;
    }
}

TEST_F(TutorialStepsTest, TheHoleNarrowsOntoItsButtonAndOnlyAClickInItPressesAnything) {
    const TutorialSequence& sequence = Start(Script().FocusAndHighlight(k_Left));
    const Ref<Image> overlay = Tutorials().Object().Find("Focus/Overlay")->GetComponent<Image>();
    // The hole starts 2000 units wider and higher than it ends, so the first frame darkens nothing
    // near the button.
    EXPECT_EQ(Vec2(overlay->GetVector("_HoleSize")), Vec2(2120, 2060));
    Game().Wait(0.6);
    // The button is 100 by 40 and the hole leaves a margin of 10 on each side, which makes 120 by
    // 60.
    EXPECT_EQ(Vec2(overlay->GetVector("_HoleSize")), Vec2(120, 60));
    EXPECT_EQ(Vec2(overlay->GetVector("_HoleCenter")), PointAt(-200));
    EXPECT_EQ(Playtest::HintPixel(), Screen::Get().ToPixel(PointAt(-200)));

    TapAt(200);
    // The hole reaches from -260 to -140, so -264 is just outside it and -256 just inside. Left
    // itself ends at -250, so the tap at -256 misses the button's own rectangle and still has to
    // press it.
    TapAt(-264);
    EXPECT_TRUE(sequence.IsRunning());
    TapAt(-256);
    EXPECT_THAT(Clicks, ElementsAre("Left"));
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_FALSE(IsDark());
}

TEST_F(TutorialStepsTest, TwoSequencesTakeTurnsOnTheOverlay) {
    const TutorialSequence& first = Start(Script().FocusAndHighlight(k_Left));
    Start(Script().FocusAndHighlight(k_Right));
    // The sequence started last has the overlay, so this tap on Left is swallowed, although the
    // first sequence wants it. The tap on Right ends the second sequence and gives the overlay
    // back to the first, which then takes the same tap on Left.
    TapAt(-200);
    TapAt(200);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(IsDark());
    TapAt(-200);
    EXPECT_THAT(Clicks, ElementsAre("Right", "Left"));
    EXPECT_FALSE(IsDark());
}

TEST_F(TutorialStepsTest, NothingShowsWhileItsTargetIsHiddenOrCovered) {
    Start(Script().FocusAndHighlight(k_Left).PointAtUpUntil(k_Right, {TovakEvent::Mission::Start}));
    // The first round meets the focus on Left; its closing tap moves the script on to the hand at
    // Right, which the second round meets.
    for (const float x : {-200.f, 200.f}) {
        // Only the canvas is switched off, so the button stays registered and its object stays
        // alive; the steps have to notice that it cannot be seen.
        Buttons->GetComponent<Canvas>()->SetEnabled(false);
        Game().Step();
        EXPECT_FALSE(Hint());
        EXPECT_FALSE(IsDark());

        Buttons->GetComponent<Canvas>()->SetEnabled(true);
        TovakSDK::Gacha->ShowUI();
        Game().Wait(0.5);
        EXPECT_FALSE(Hint());
        Game().Tap("Close");
        Game().Step();
        // Asserted, as the next line reads the value of the hint.
        ASSERT_TRUE(Hint());
        EXPECT_EQ(Hint().value().Point, PointAt(x));
        TapAt(x);
    }
}

TEST_F(TutorialStepsTest, AHandWaitsForAnEventThatComesAfterItsStart) {
    const TutorialSequence& sequence = Start(Script().WaitFor(1).HoldAtUpUntil(k_Left, {TovakEvent::Mission::Start}));
    // Raised while the script is still in its one-second wait, so this event must not count for
    // the hand that comes after it.
    Raise(TovakEvent::Mission::Start);
    // Two seconds take the script past its wait and into the hold.
    Game().Wait(2);
    EXPECT_TRUE(Playtest::IsHintAHold());
    Raise(TovakEvent::Mission::Start);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_FALSE(Hint());
}

TEST_F(TutorialStepsTest, AFlashEndsAfterASecondAndPressesNothing) {
    const TutorialSequence& sequence = Start(Script().FocusAndDefocus(k_Left));
    // The tap falls on the button in the middle of the flash; it must neither click it nor cut the
    // flash short.
    TapAt(-200);
    Game().Wait(0.7);
    EXPECT_TRUE(IsDark());
    // That makes 1.1 seconds in all, just past the flash's one second.
    Game().Wait(0.4);
    EXPECT_FALSE(sequence.IsRunning());
    EXPECT_FALSE(IsDark());
    EXPECT_TRUE(Clicks.empty());
}

TEST_F(TutorialStepsTest, StepsWithNothingToDoAndCodeThatFailsAreOverAtOnce) {
    // The exception does not leave Start: it is reported as an error, which would otherwise count
    // against the test.
    Game().AllowError("Error executing inline code in tutorial step: derailed");
    const Testing::ExpectedError error("derailed");
    const Testing::Heard<TutorialCompleteEventData> steps(TovakEvent::Tutorial::StepComplete);
    const TutorialSequence& sequence = Start(Script()
                                                 .WaitForEvent({})
                                                 .FocusAndHighlight(TovakConstants::SceneRegistry_AutomationRadioBtn)
                                                 .FocusAndDefocus(TovakConstants::SceneRegistry_AutomationRadioBtn)
                                                 .ExecuteInline([] { throw std::runtime_error("derailed"); }));
    EXPECT_FALSE(sequence.IsRunning());
    // Each step still announces its end: the empty wait, the two whose target is not there and the
    // one that throws. A listener that counts steps therefore stays in line with the script.
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_FALSE(IsDark());
}

TEST_F(TutorialStepsTest, APanelWaitGoesByThePanelAndNotByItsEvents) {
    const TutorialSequence& closed = Start(Script().WaitForClosed({TutorialPanel::Gacha}));
    // The panel is closed from the start, yet the wait does not end inside Start, only once frames
    // go by.
    EXPECT_TRUE(closed.IsRunning());
    Game().Step(2);
    EXPECT_FALSE(closed.IsRunning());

    const TutorialSequence& opened = Start(Script().WaitForOpen(TutorialPanel::Gacha));
    // The event is raised without opening the panel, so a wait that trusted the event would end
    // here.
    Raise(TovakEvent::Gacha::PanelUIOpen);
    EXPECT_TRUE(opened.IsRunning());
    TovakSDK::Gacha->ShowUI();
    // No frame passes after the panel opens, so the wait has to end within ShowUI itself.
    EXPECT_FALSE(opened.IsRunning());
}

// A hand that waits for a panel to open or to close has nothing to wait for when the panel stands so already.
TEST_F(TutorialStepsTest, AHandWaitingForAPanelThatIsSoAlreadyEndsAtOnce) {
    const TutorialSequence& closed = Start(Script().PointAtUpUntil(k_Left, {TovakEvent::Gacha::PanelUIClosed}));
    Game().Step(2);
    EXPECT_FALSE(closed.IsRunning());

    TovakSDK::Gacha->ShowUI();
    const TutorialSequence& opened = Start(Script().PointAtUpUntil(k_Left, {TovakEvent::Gacha::PanelUIOpen}));
    // The counterpart: with the panel open, a hand that waits for it to close has to stay.
    const TutorialSequence& waiting = Start(Script().PointAtUpUntil(k_Right, {TovakEvent::Gacha::PanelUIClosed}));
    Game().Step(2);
    EXPECT_FALSE(opened.IsRunning());
    EXPECT_TRUE(waiting.IsRunning()) << "the panel is open";
}

// Each panel has a wait of its own name, which its builder appends; a wait for a panel that is closed already ends a
// frame after it starts.
TEST_F(TutorialStepsTest, EveryPanelHasAWaitOfItsOwnName) {
    using Builder = TutorialSequenceExtensions& (TutorialSequenceExtensions::*)(bool);
    using enum TutorialPanel;
    const struct {
        TutorialPanel Panel;
        Builder Append;
        const std::type_info& Wait;
    } panels[] = {
        {Singular, &TutorialSequenceExtensions::WaitForSingularPanel, typeid(WaitForSingularPanelUIStep)},
        {Missions, &TutorialSequenceExtensions::WaitForMissionsPanel, typeid(WaitForMissionsUIStep)},
        {Gacha, &TutorialSequenceExtensions::WaitForGachaPanel, typeid(WaitForGachaPanelUIStep)},
        {GachaReward, &TutorialSequenceExtensions::WaitForGachaRewardPanel, typeid(WaitForGachaRewardPanelUIStep)},
        {IAP, &TutorialSequenceExtensions::WaitForIAPPanel, typeid(WaitForIAPUIStep)},
        {SagaMap, &TutorialSequenceExtensions::WaitForSagaMapPanel, typeid(WaitForSagaMapPanelUIStep)},
        {Vault, &TutorialSequenceExtensions::WaitForVaultPanel, typeid(WaitForVaultPanelUIStep)},
        {VaultPopup, &TutorialSequenceExtensions::WaitForVaultPopup, typeid(WaitForVaultPopupUIStep)},
        {VaultReveal, &TutorialSequenceExtensions::WaitForVaultReveal, typeid(WaitForVaultRevealUIStep)},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.Wait.name());
        for (const bool waitForActive : {true, false}) {
            const std::unique_ptr<WaitForPanelStep> step = WaitForPanelStep::For(panel.Panel, waitForActive);
            const WaitForPanelStep& wait = *step;
            // Taken through a reference to the polymorphic base, typeid gives the class that For
            // really made, which must be the same for open and closed.
            EXPECT_EQ(typeid(wait), panel.Wait);
        }
        TutorialSequenceExtensions script = Script();
        // False asks for the closed panel. All nine are closed at this point, so each wait ends by
        // itself.
        const TutorialSequence& closed = Start((script.*panel.Append)(false));
        EXPECT_TRUE(closed.IsRunning());
        Game().Step(2);
        EXPECT_FALSE(closed.IsRunning());
    }
}

// Without the vault's UI a wait for the vault's panel has nothing to see and goes on waiting, while the waits for its
// popup and its reveal have nothing to wait for and end a frame after they start, whether they wait for open or closed.
TEST_F(TutorialStepsTest, AMissingVaultPanelHoldsTheVaultsWaitAndEndsThoseOfItsPopupAndReveal) {
    // Destroyed at once and not at the end of a frame, so that the first wait below already finds
    // it gone.
    TovakSDK::Vault->UI()->Object().DestroyNow();
    using enum TutorialPanel;
    const struct {
        TutorialPanel Panel;
        bool Ends;
    } panels[] = {{Vault, false}, {VaultPopup, true}, {VaultReveal, true}};
    for (const auto& [panel, ends] : panels) {
        for (const bool waitForActive : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(panel) << (waitForActive ? " open" : " closed"));
            TutorialSequenceExtensions script = Script();
            // WaitForClosed takes a list of panels and WaitForOpen a single one; both return the
            // same script, which is named so that either branch can refer to it.
            const TutorialSequence& wait =
                Start(waitForActive ? script.WaitForOpen(panel) : script.WaitForClosed({panel}));
            EXPECT_TRUE(wait.IsRunning()) << "not before the next frame";
            Game().Step(2);
            EXPECT_EQ(wait.IsRunning(), !ends);
        }
    }
}

} // namespace
