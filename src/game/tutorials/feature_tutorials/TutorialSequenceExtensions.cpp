/*
 * Builds a tutorial's sequence through chained calls. Each word puts its step at the end, or one
 * step per panel for a list, and returns the object so that the next word can follow. Steps come
 * about in three ways: made from their arguments, copied from a template on the context and then
 * given their arguments, or made for a panel and the state to wait for. Build moves the sequence
 * out, so nothing can be appended after it.
 */
#include "game/tutorials/feature_tutorials/TutorialSequenceExtensions.h"

#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/tutorials/framework/FocusSteps.h"
#include "game/tutorials/framework/HandSteps.h"

namespace Tovak {

using Self = TutorialSequenceExtensions;

TutorialSequenceExtensions::TutorialSequenceExtensions(Ref<TutorialContext> context) {
    // The sequence gets its context before any step, since AppendCopy reads it back from there.
    m_Sequence->Compose(context);
}

template <class Step, class... Args>
Self& Self::Append(Args... args) {
    m_Sequence->Then(std::make_unique<Step>(std::move(args)...));
    return *this;
}

// The template is named by a pointer to a member of the context, so one function serves all the
// steps that are set up there. The member's type decides which Init is called.
template <class Step, class... Args>
Self& Self::AppendCopy(Ref<Step> TutorialContext::* stepTemplate, Args... args) {
    const TutorialContext& context = *m_Sequence->Context();
    const Ref<Step> step = context.GetStepCopy(context.*stepTemplate);
    step->Init(std::move(args)...);
    m_Sequence->Then(step);
    return *this;
}

Self& Self::WaitFor(float seconds) {
    return Append<WaitForStep>(seconds);
}

Self& Self::WaitForEvent(std::vector<TovakEvent> events) {
    return Append<WaitForEventStep>(std::move(events));
}

Self& Self::ExecuteInline(Action inlineCode) {
    return Append<ExecuteInlineStep>(std::move(inlineCode));
}

Self& Self::Narrate(std::vector<std::string> keys) {
    // Writes over the function's own copy of the list, so the caller's keys stay as they are. The
    // step gets finished text and no keys.
    for (std::string& key : keys)
        key = std::string(TovakSDK::Localization->GetText(key));
    return Append<NarrationStep>(std::move(keys));
}

Self& Self::AppendPanelWait(TutorialPanel panel, bool shouleBeActive) {
    m_Sequence->Then(WaitForPanelStep::For(panel, shouleBeActive));
    return *this;
}

Self& Self::WaitForSingularPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::Singular, shouleBeActive);
}

Self& Self::WaitForMissionsPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::Missions, shouleBeActive);
}

Self& Self::WaitForGachaPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::Gacha, shouleBeActive);
}

Self& Self::WaitForGachaRewardPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::GachaReward, shouleBeActive);
}

Self& Self::WaitForIAPPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::IAP, shouleBeActive);
}

Self& Self::WaitForSagaMapPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::SagaMap, shouleBeActive);
}

Self& Self::WaitForVaultPanel(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::Vault, shouleBeActive);
}

Self& Self::WaitForVaultPopup(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::VaultPopup, shouleBeActive);
}

Self& Self::WaitForVaultReveal(bool shouleBeActive) {
    return AppendPanelWait(TutorialPanel::VaultReveal, shouleBeActive);
}

Self& Self::WaitForOpen(TutorialPanel panel) {
    return AppendPanelWait(panel, true);
}

Self& Self::WaitForClosed(const std::vector<TutorialPanel>& panels) {
    // An empty list adds no step. For {Missions, Gacha}, the wait for Gacha starts once Missions
    // is closed, and nothing looks at Missions again.
    for (const TutorialPanel panel : panels)
        AppendPanelWait(panel, false);
    return *this;
}

Self& Self::FocusAndHighlight(TutorialTarget button) {
    return AppendCopy(&TutorialContext::FocusAndHighlightAtStep, std::move(button));
}

Self& Self::FocusAndDefocus(TutorialTarget button) {
    return AppendCopy(&TutorialContext::FocusAndDefocusAtStep, std::move(button));
}

Self& Self::PointAtUpUntil(TutorialTarget widget, std::vector<TovakEvent> events) {
    return AppendCopy(&TutorialContext::PointAtUpUntilEventStep, std::move(widget), std::move(events));
}

Self& Self::HoldAtUpUntil(TutorialTarget widget, std::vector<TovakEvent> events) {
    return AppendCopy(&TutorialContext::HoldAtUpUntilEventStep, std::move(widget), std::move(events));
}

Self& Self::PointAt3DUpUntil(TutorialTarget place, std::vector<TovakEvent> events) {
    return AppendCopy(&TutorialContext::PointAt3DUpUntilEventStep, std::move(place), std::move(events));
}

} // namespace Tovak
