/*
 * Asks the narration manager to speak the step's lines, and is complete once the narration calls
 * back.
 */
#include "game/tutorials/onboarding/steps/DialogueOnboardingStep.h"

#include "engine/content/Fields.h"
#include "game/sdk/GameManager.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"

namespace Tovak {

void DialogueStepConfig::Describe(Fields& fields) {
    IOnboardinStepConfig::Describe(fields);
    fields("Dialogues", Dialogues);
    fields("Dialogues_Localized_Keys", Dialogues_Localized_Keys);
    fields("NarratorEmotion", NarratorEmotion);
}

void DialogueOnboardingStep::OnConditionMet() {
    // Sets the flag and tests its old value in one go, so only the first call after Prepare gets
    // through.
    if (std::exchange(m_IsNarrationAsked, true))
        return;
    // Translations are written into this step's own copy of the config.
    m_Config.GameManager->GetManager<NarrationManager>()->CreateInstructionsNarration(
        NarrationType::Instructions, m_Config.Dialogues, m_Config.Dialogues_Localized_Keys, m_Config.NarratorEmotion,
        {this, [this] { m_AreDialoguesComplete = true; }});
}

} // namespace Tovak
