#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/tutorials/framework/ITutorialStep.h"

// The steps that draw nothing themselves. The waits for panels are in WaitForPanelStep.h.
namespace Tovak {

// A pause in game time. Even one of no length lasts until the next frame.
class WaitForStep : public Tracked, public ITutorialStep {
public:
    explicit WaitForStep(float seconds) : m_Seconds(seconds) {}

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;

private:
    float m_Seconds;
};

// Has the narrator say texts that are translated already.
class NarrationStep : public Tracked, public ITutorialStep {
public:
    explicit NarrationStep(std::vector<std::string> dialoges) : m_Dialoges(std::move(dialoges)) {}

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;

private:
    std::vector<std::string> m_Dialoges;
};

// Ends with the first of its events that is raised after it has started, or at once when it has none.
class WaitForEventStep : public Tracked, public ITutorialStep, public IEventsListener {
public:
    explicit WaitForEventStep(std::vector<TovakEvent> events) : m_Events(std::move(events)) {}

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;
    void Cleanup() override;
    void OnEvent(TovakEvent, const IEventData&) override { m_OnComplete(); }

private:
    std::vector<TovakEvent> m_Events;
    Action m_OnComplete;
};

// Runs a piece of code. Its failure is logged, and the tutorial goes on.
class ExecuteInlineStep : public Tracked, public ITutorialStep {
public:
    explicit ExecuteInlineStep(Action inlineCode) : m_InlineCode(std::move(inlineCode)) {}

    void StartStep(Ref<TutorialContext> context, Action onComplete) override;

private:
    Action m_InlineCode;
};

} // namespace Tovak
