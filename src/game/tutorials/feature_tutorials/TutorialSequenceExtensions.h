#pragma once

#include "game/tutorials/framework/TutorialSequence.h"
#include "game/tutorials/framework/VisualStep.h"
#include "game/tutorials/framework/WaitForPanelStep.h"

namespace Tovak {

// The words that tutorials are written in. Each appends its step to a new sequence.
//
//     return TutorialSequenceExtensions(context).WaitFor(0.5f).FocusAndHighlight(SceneRegistry_ProfitBtn).Build();
class TutorialSequenceExtensions {
public:
    using Self = TutorialSequenceExtensions;

    explicit TutorialSequenceExtensions(Ref<TutorialContext> context);

    Self& WaitFor(float seconds);
    Self& WaitForEvent(std::vector<TovakEvent> events);
    Self& ExecuteInline(Action inlineCode);

    // The keys are translated now.
    Self& Narrate(std::vector<std::string> keys);

    // Until the panel is open (true) or closed (false), by its wait of the same name. The flag is spelled so.
    Self& WaitForSingularPanel(bool shouleBeActive);
    Self& WaitForMissionsPanel(bool shouleBeActive);
    Self& WaitForGachaPanel(bool shouleBeActive);
    Self& WaitForGachaRewardPanel(bool shouleBeActive);
    Self& WaitForIAPPanel(bool shouleBeActive);
    Self& WaitForSagaMapPanel(bool shouleBeActive);
    Self& WaitForVaultPanel(bool shouleBeActive);
    Self& WaitForVaultPopup(bool shouleBeActive);
    Self& WaitForVaultReveal(bool shouleBeActive);

    // The same, for a panel named in a list. The second waits for one panel after another.
    Self& WaitForOpen(TutorialPanel panel);
    Self& WaitForClosed(const std::vector<TutorialPanel>& panels);

    // The dark overlay: until the button is pressed, and for a second.
    Self& FocusAndHighlight(TutorialTarget button);
    Self& FocusAndDefocus(TutorialTarget button);

    // The hand, until one of the events.
    Self& PointAtUpUntil(TutorialTarget widget, std::vector<TovakEvent> events);
    Self& HoldAtUpUntil(TutorialTarget widget, std::vector<TovakEvent> events);
    Self& PointAt3DUpUntil(TutorialTarget place, std::vector<TovakEvent> events);

    std::unique_ptr<TutorialSequence> Build() { return std::move(m_Sequence); }

private:
    template <class Step, class... Args>
    Self& Append(Args... args);
    Self& AppendPanelWait(TutorialPanel panel, bool shouleBeActive);
    template <class Step, class... Args>
    Self& AppendCopy(Ref<Step> TutorialContext::* stepTemplate, Args... args);

    std::unique_ptr<TutorialSequence> m_Sequence = std::make_unique<TutorialSequence>();
};

} // namespace Tovak
