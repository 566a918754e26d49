/*
 * Passes each step's completion callback to what will end it: a timer of the context, the
 * narrator, an event or the return of the inline code. WaitForEventStep keeps the callback for
 * OnEvent, and its Cleanup takes back the registration.
 */
#include "game/tutorials/framework/PlainSteps.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/tutorials/framework/TutorialContext.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"

namespace Tovak {

void WaitForStep::StartStep(Ref<TutorialContext> context, Action onComplete) {
    context->After(m_Seconds, std::move(onComplete));
}

void NarrationStep::StartStep(Ref<TutorialContext>, Action onComplete) {
    TovakSDK::Narration->CreateInstructionsNarration(NarrationType::Instructions, m_Dialoges, NarratorEmotion::HAPPY,
                                                     std::move(onComplete));
}

void WaitForEventStep::StartStep(Ref<TutorialContext>, Action onComplete) {
    m_OnComplete = std::move(onComplete);
    if (m_Events.empty())
        m_OnComplete();
    else
        TovakSDK::Events->AddListener(this, m_Events);
}

void WaitForEventStep::Cleanup() {
    TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void ExecuteInlineStep::StartStep(Ref<TutorialContext>, Action onComplete) {
    try {
        m_InlineCode.CallUnguarded();
    } catch (const std::exception& error) {
        Log::Error("Error executing inline code in tutorial step: {}", error.what());
    }
    // Stands outside the try, so it also runs after a failure, and an exception from what follows
    // isn't logged as the inline code's.
    onComplete();
}

} // namespace Tovak
