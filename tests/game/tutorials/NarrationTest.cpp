/*
 * Checks that the narrator speaks queued requests one after another and answers each caller once.
 * The tests play in a real town, where taps complete or dismiss lines. The larger fixture makes a
 * second request, through any of four routes, at a chosen moment of the first one, then reads both
 * to the end while counting their answers.
 */
#include "GuideTest.h"
#include "game/tutorials/framework/PlainSteps.h"
#include "game/tutorials/onboarding/steps/DialogueOnboardingStep.h"

using namespace Tovak;
using Playtest::IsTextVisible;
using testing::ElementsAre;

namespace {

class NarrationTest : public Testing::GuideTest {
protected:
    NarrationTest() { EnterTown(); }

    void Narrate(std::vector<std::string> lines, std::function<void()> onEnd) {
        TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, std::move(lines),
                                                         NarratorEmotion::HAPPY, {Pointer(), std::move(onEnd)});
    }

    // The wait has to outlast the typing: a tap on a line that is still typing only completes it,
    // and the following line would not be reached.
    void ReadAndTap(std::string_view line) {
        Game().Wait(1);
        EXPECT_TRUE(IsTextVisible(line)) << line;
        TapAnywhere();
    }
};

// Every way of asking the narrator to speak.
enum class Asker { Lines, LocalizedLines, TutorialStep, OnboardingStep };
// Values and names are paired by index, here and for the moments below, so a new entry must go at
// the same place in both arrays.
constexpr std::array k_Askers = {Asker::Lines, Asker::LocalizedLines, Asker::TutorialStep, Asker::OnboardingStep};
constexpr std::array k_AskerNames = {"lines", "localized lines", "tutorial step", "onboarding step"};

// When the later request comes, as the earlier one is spoken.
enum class Moment { SameFrame, BoxOpening, LineTyping, RightAfterSkip, LineShown, EarlierCallback };
constexpr std::array k_Moments = {Moment::SameFrame,      Moment::BoxOpening, Moment::LineTyping,
                                  Moment::RightAfterSkip, Moment::LineShown,  Moment::EarlierCallback};
constexpr std::array k_MomentNames = {"in the same frame",  "while the box opens",  "while a line types",
                                      "right after a skip", "once a line is shown", "from the earlier callback"};

// The caller's side of a request: how often it has been answered.
using Answers = std::function<int()>;

class EveryRequestIsAnswered : public NarrationTest {
protected:
    // Then runs inside the answer, where the asker has a callback of its own.
    Answers Ask(Asker asker, std::vector<std::string> lines, std::function<void()> then) {
        // The count is shared because the answer comes long after this call has returned, and the
        // function handed back reads the same number.
        const auto count = std::make_shared<int>(0);
        const Action answer{Pointer(), [count, then] {
                                // Counted before the nested request is made, so the answer is on
                                // record whatever that request does.
                                ++*count;
                                if (then)
                                    then();
                            }};
        switch (asker) {
        case Asker::Lines:
            TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, lines, NarratorEmotion::HAPPY,
                                                             answer);
            break;
        case Asker::LocalizedLines:
            // The key has no translation, so the lines are spoken as they were given and can be
            // looked for on the screen.
            TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, lines, {"a_Nothing"},
                                                             NarratorEmotion::SAD, answer);
            break;
        case Asker::TutorialStep:
            // The step is kept in the fixture because it has to live until its answer comes, many
            // frames later.
            m_TutorialSteps.push_back(std::make_unique<NarrationStep>(std::move(lines)));
            m_TutorialSteps.back()->StartStep(nullptr, answer);
            break;
        // The nested callback is dropped on this route, which is why the test skips an onboarding
        // step as the earlier asker of the callback moment.
        case Asker::OnboardingStep: return AskThroughOnboarding(std::move(lines));
        }
        return [count] { return *count; };
    }

    // Runs a dialogue step without an onboarding list around it, by calling its condition handler
    // directly. Its answer is read from its completion, so it is 0 or 1 and would not show a
    // second answer.
    Answers AskThroughOnboarding(std::vector<std::string> lines) {
        DialogueStepConfig config;
        config.GameManager = GameManager::Instance();
        config.Dialogues = std::move(lines);
        const auto& step = m_OnboardingSteps.emplace_back(std::make_unique<DialogueOnboardingStep>());
        step->Initialise(config);
        step->OnConditionMet();
        // The plain pointer is captured, not the reference to the vector's element: the element
        // moves when the vector grows, the step itself does not.
        return [step = step.get()] { return step->IsComplete() ? 1 : 0; };
    }

    // Makes both requests, reads the earlier one's two lines and then the later one's single line.
    // The later request must still be unanswered when the earlier one has closed, and the earlier
    // one's count must stay at 1 to the end.
    void Play(Asker earlierAsker, Asker laterAsker, Moment moment) {
        const std::vector<std::string> earlierLines = {"The earlier one types a long first line.", "Its second line"};
        const std::vector<std::string> laterLines = {"The later request"};
        // Stays empty until the later request is made, which the assertion below relies on. In the
        // callback case that happens only when the last earlier line is tapped away.
        Answers later;
        const auto askLater = [&] { later = Ask(laterAsker, laterLines, {}); };
        const Answers earlier =
            Ask(earlierAsker, earlierLines, moment == Moment::EarlierCallback ? askLater : std::function<void()>());
        switch (moment) {
        case Moment::SameFrame: askLater(); break;
        case Moment::BoxOpening:
            Game().Step();
            askLater();
            break;
        case Moment::LineTyping:
            Game().Wait(0.4);
            askLater();
            break;
        case Moment::RightAfterSkip:
            Game().Wait(0.4);
            // This tap only completes the first line, which is long enough to be still typing
            // after 0.4 seconds, so both lines remain to be read below.
            TapAnywhere();
            askLater();
            break;
        case Moment::LineShown:
            Game().Wait(1.5);
            askLater();
            break;
        case Moment::EarlierCallback: break;
        }
        for (const std::string& line : earlierLines)
            ReadAndTap(line);
        EXPECT_EQ(earlier(), 1);
        ASSERT_TRUE(later) << "the later request was never made";
        EXPECT_EQ(later(), 0) << "the later request did not wait its turn";
        ReadAndTap(laterLines.front());
        EXPECT_EQ(later(), 1);
        EXPECT_EQ(earlier(), 1);
        EXPECT_FALSE(IsNarrating());
    }

private:
    std::vector<std::unique_ptr<NarrationStep>> m_TutorialSteps;
    std::vector<std::unique_ptr<DialogueOnboardingStep>> m_OnboardingSteps;
};

TEST_F(NarrationTest, APressCompletesTheTypingLineAndTheNextMovesOn) {
    int ends = 0;
    Narrate({"A first line, long enough to be still typing when the player presses.", "Second"}, [&] { ++ends; });
    Game().Wait(0.3);
    // The first tap lands in the middle of the typing and shows the whole line; the second moves
    // on to the next line.
    TapAnywhere();
    EXPECT_TRUE(IsTextVisible("A first line"));
    TapAnywhere();
    ReadAndTap("Second");
    // Nothing is left to read by now, so this extra tap must not report the end again.
    TapAnywhere();
    EXPECT_FALSE(IsNarrating());
    EXPECT_EQ(ends, 1);
}

TEST_F(NarrationTest, RequestsWaitTheirTurnAndEachIsCalledBack) {
    std::vector<std::string> ended;
    Narrate({"One"}, [&] {
        ended.emplace_back("one");
        // Asked from inside the first answer, this request joins the back of the queue, behind the
        // two that are made below before anything is read.
        Narrate({"Three"}, [&] { ended.emplace_back("three"); });
    });
    // A request without lines shows nothing to tap, but is still answered in its turn, between its
    // neighbours.
    Narrate({}, [&] { ended.emplace_back("empty"); });
    Narrate({"Two"}, [&] { ended.emplace_back("two"); });
    for (const char* line : {"One", "Two", "Three"})
        ReadAndTap(line);
    EXPECT_THAT(ended, ElementsAre("one", "empty", "two", "three"));
    EXPECT_FALSE(IsNarrating());
}

// A request made while the narrator speaks waits for the box to close, and neither caller goes unanswered, however
// each asks and whenever the later one comes. An onboarding step has no callback to ask again from.
TEST_F(EveryRequestIsAnswered, HoweverAndWheneverTheLaterOneAsks) {
    // Six moments with four by four askers make 96 cases, of which the four that would need a
    // callback from an onboarding step are skipped.
    for (std::size_t moment = 0; moment < k_Moments.size(); ++moment)
        for (std::size_t earlier = 0; earlier < k_Askers.size(); ++earlier)
            for (std::size_t later = 0; later < k_Askers.size(); ++later) {
                if (k_Moments[moment] == Moment::EarlierCallback && k_Askers[earlier] == Asker::OnboardingStep)
                    continue;
                SCOPED_TRACE(
                    fmt::format("{}, then {} {}", k_AskerNames[earlier], k_AskerNames[later], k_MomentNames[moment]));
                Play(k_Askers[earlier], k_Askers[later], k_Moments[moment]);
                // All cases share one narrator, so whatever a failed one leaves unread would spoil
                // those after it.
                if (HasFailure())
                    return;
            }
}

TEST_F(NarrationTest, OnlyLinesWhoseKeysHaveATranslationAreReplaced) {
    std::vector<std::string> lines = {"first", "second", "third"};
    TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, lines, {"Stationmaster", "a_Nothing"},
                                                     NarratorEmotion::SAD, {});
    // The lines are rewritten in place: the first key has a translation, the second has none, and
    // the third line has no key at all.
    EXPECT_THAT(lines, ElementsAre("Stationmaster", "second", "third"));
}

} // namespace
