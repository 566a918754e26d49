/*
 * Builds the sequence of a tutorial from its script, keeps it in a list of runs while it plays,
 * and records and reports its end. Every start goes through Prepare, but only ForcePlayTutorial
 * saves the active tutorial and sets the callback that records completion. Runs that have stopped
 * stay in the list until LateUpdate sweeps them out, so whether a tutorial is running is asked of
 * its sequence and not read from the list.
 */
#include "game/tutorials/framework/TutorialManagerV2.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/online/CloudDBManager.h"
#include "game/tutorials/feature_tutorials/TutorialsFactory.h"
#include "game/tutorials/framework/TutorialContext.h"

namespace Tovak {

REGISTER_CLASS(TutorialManagerV2);

void TutorialManagerV2::Payload::Describe(Fields& fields) {
    fields("CompletedTutorials", CompletedTutorials);
    fields("ActiveTutorial", ActiveTutorial);
}

void TutorialManagerV2::Describe(Fields& fields) {
    fields.Required("m_Context", m_Context);
}

void TutorialManagerV2::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    TovakSDK::Events->AddListener(this, {TovakEvent::GameLevel::Complete});
}

void TutorialManagerV2::PostInit() {
    TovakSDK::DB->OnBeforeWipe.Connect(this, &TutorialManagerV2::AbandonAll);
}

void TutorialManagerV2::PlayTutorial(Tutorial tutorial) {
    if (!IsTutorialCompleted(tutorial))
        ForcePlayTutorial(tutorial);
}

void TutorialManagerV2::ForcePlayTutorial(Tutorial tutorial) {
    const Ref<TutorialSequence> sequence = Prepare(tutorial);
    if (!sequence)
        return;
    m_Payload.ActiveTutorial = tutorial;
    Save();
    TovakSDK::CloudDB->LogFirebaseTutorialStart(EnumName(tutorial));
    // The callback must be set before the start: a sequence without steps completes inside
    // StartSequence.
    sequence->OnSequenceComplete = {this, [this, tutorial] { OnCurrentSequenceComplete(tutorial); }};
    sequence->StartSequence();
}

void TutorialManagerV2::PlayTutorialWithoutPersistence(Tutorial tutorial) {
    if (const Ref<TutorialSequence> sequence = Prepare(tutorial))
        sequence->StartSequence();
}

bool TutorialManagerV2::IsTutorialRunning(Tutorial tutorial) const {
    return std::ranges::any_of(m_Runs,
                               [&](const Run& run) { return run.Tutorial == tutorial && run.Sequence->IsRunning(); });
}

// Empty when there is nothing to start.
Ref<TutorialSequence> TutorialManagerV2::Prepare(Tutorial tutorial) {
    const std::unique_ptr<ITutorial> script = TutorialsFactory::GetTutorial(tutorial, m_Context);
    if (!script || IsTutorialRunning(tutorial))
        return nullptr;
    // The run holds the sequence by pointer, so the reference returned below stays good when the
    // vector grows and moves its runs.
    m_Runs.push_back({tutorial, script->Compose()});
    return m_Runs.back().Sequence.get();
}

void TutorialManagerV2::OnCurrentSequenceComplete(Tutorial tutorial) {
    TovakSDK::CloudDB->LogFirebaseTutorialComplete(EnumName(tutorial));
    m_Payload.CompletedTutorials.Add(tutorial);
    Save();
    // The record is updated before the event goes out, so a listener that asks IsTutorialCompleted
    // is told true.
    TovakSDK::Events->TriggerEvent(TovakEvent::Tutorial::Complete, TutorialCompleteEventData(tutorial));
}

void TutorialManagerV2::AbandonAll() {
    // Abandoning only stops a run, without recording it; the next LateUpdate releases it.
    for (const Run& run : m_Runs)
        run.Sequence->Abandon();
}

// A sequence ends inside a call from one of its own steps, so it cannot be released on the spot.
void TutorialManagerV2::LateUpdate() {
    std::erase_if(m_Runs, [](const Run& run) { return !run.Sequence->IsRunning(); });
}

void TutorialManagerV2::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::GameLevel::Complete)
        m_Payload.CompletedTutorials = {};
}

void TutorialManagerV2::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

} // namespace Tovak
