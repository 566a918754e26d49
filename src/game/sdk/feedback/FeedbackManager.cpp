/*
 * Plays effects by kind: FeedbackManager looks the kind up in a dictionary that content fills and
 * passes the config on, and DancingTextFeedback sets its text, places and shows itself, and starts
 * the routine that hides it.
 */
#include "game/sdk/feedback/FeedbackManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

namespace Tovak {

REGISTER_CLASS(DancingTextFeedback);
REGISTER_CLASS(FeedbackManager);

namespace {

constexpr float k_TextSeconds = 1;

} // namespace

void DancingTextFeedback::Describe(Fields& fields) {
    fields.Required("m_TextTM", m_TextTM);
}

void DancingTextFeedback::PlayFeedback(const IFeedbackConfig& config) {
    // The cast comes first, so a config of another class throws before the text or the position
    // has changed.
    const auto& dancingText = dynamic_cast<const DancingTextFeedbackConfig&>(config);
    m_TextTM->SetText(dancingText.Text);
    Object().SetPosition(dancingText.Position);
    // Turned once, when the text is shown; without a main camera it keeps its last rotation.
    if (const Ref<Camera> camera = Camera::Main())
        Object().SetRotation(LookRotation(camera->Object().Forward()));
    Object().SetActive(true);
    StartRoutine(HideAfterDelay(k_TextSeconds));
}

Routine DancingTextFeedback::HideAfterDelay(float delay) {
    co_await Seconds(delay);
    Object().SetActive(false);
}

void FeedbackManager::Describe(Fields& fields) {
    fields("m_FeedbackDict", m_FeedbackDict);
}

void FeedbackManager::PlayFeedback(FeedbackType type, const IFeedbackConfig& config) {
    m_FeedbackDict.At(type)->PlayFeedback(config);
}

void FeedbackManager::TestDancingText() {
    PlayFeedback(FeedbackType::DancingText, DancingTextFeedbackConfig("Hello World!", {0, 50, 0}));
}

} // namespace Tovak
