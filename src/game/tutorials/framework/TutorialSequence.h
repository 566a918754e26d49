#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/tutorials/Tutorial.h"
#include "game/tutorials/framework/ITutorialStep.h"

namespace Tovak {

// What Tutorial::Complete carries. With Tutorial::StepComplete it names no tutorial.
struct TutorialCompleteEventData : IEventData {
    Tovak::Tutorial Tutorial;

    explicit TutorialCompleteEventData(Tovak::Tutorial tutorial = Tovak::Tutorial::None) : Tutorial(tutorial) {}
};

// Runs steps one after another. Each starts inside the call that completes the one before.
class TutorialSequence : public Tracked {
public:
    Action OnSequenceComplete;

    TutorialSequence& Compose(Ref<TutorialContext> context);
    Ref<TutorialContext> Context() const { return m_Context; }

    // The first takes a step that lives in the scene, and the second one that the sequence keeps.
    TutorialSequence& Then(Ref<ITutorialStep> step);
    TutorialSequence& Then(std::unique_ptr<ITutorialStep> step);

    void StartSequence();
    bool IsRunning() const { return m_IsRunning; }

    // Drops the steps that are left, and never completes.
    void Abandon();

private:
    void RunCurrentStep();
    void CompleteStep(std::size_t index);

    std::vector<Ref<ITutorialStep>> m_Steps;
    std::vector<std::unique_ptr<ITutorialStep>> m_OwnedSteps;
    std::size_t m_CurrentIndex = 0;
    Ref<TutorialContext> m_Context;
    bool m_IsRunning = false;
};

} // namespace Tovak
