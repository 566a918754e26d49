/*
 * Walks an index through a list of steps. Starting a step hands it a callback bound to its index;
 * that callback cleans up the step, announces it and starts the next. Past the last step the
 * sequence reports its own completion, once per start.
 */
#include "game/tutorials/framework/TutorialSequence.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

TutorialSequence& TutorialSequence::Compose(Ref<TutorialContext> context) {
    m_Context = context;
    return *this;
}

TutorialSequence& TutorialSequence::Then(Ref<ITutorialStep> step) {
    m_Steps.push_back(step);
    return *this;
}

TutorialSequence& TutorialSequence::Then(std::unique_ptr<ITutorialStep> step) {
    return Then(*m_OwnedSteps.emplace_back(std::move(step)));
}

void TutorialSequence::StartSequence() {
    m_CurrentIndex = 0;
    m_IsRunning = true;
    RunCurrentStep();
}

void TutorialSequence::Abandon() {
    m_IsRunning = false;
    while (m_CurrentIndex < m_Steps.size())
        m_Steps[m_CurrentIndex++]->Cleanup();
}

void TutorialSequence::RunCurrentStep() {
    if (m_CurrentIndex < m_Steps.size()) {
        m_Steps[m_CurrentIndex]->StartStep(m_Context, {this, [this, index = m_CurrentIndex] { CompleteStep(index); }});
    } else if (std::exchange(m_IsRunning, false)) {
        OnSequenceComplete();
    }
}

// A step that reports late, or twice, is no longer the current one.
void TutorialSequence::CompleteStep(std::size_t index) {
    if (index != m_CurrentIndex)
        return;
    // The index moves on before Cleanup runs, so a report made from inside Cleanup is ignored.
    m_Steps[m_CurrentIndex++]->Cleanup();
    TovakSDK::Events->TriggerEvent(TovakEvent::Tutorial::StepComplete, TutorialCompleteEventData());
    // If a listener has just abandoned the sequence, this finds no step and m_IsRunning false, and
    // does nothing.
    RunCurrentStep();
}

} // namespace Tovak
