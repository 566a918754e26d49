/*
 * Lets a test play the first town with onboarding steps it writes itself, and gives it shortcuts
 * to the pointer, the narrator and the active step.
 */
#pragma once

#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/tutorials/onboarding/OnboardingManager.h"
#include "game/tutorials/onboarding/narration/NarrationManager.h"
#include "game/tutorials/onboarding/pointers/TutorialManager.h"
#include "support/PlayedGame.h"

namespace Testing {

// The first town, with an onboarding list of the test's own.
class GuideTest : public PlayedGame {
protected:
    // The steps are spliced into one list, so each may end in a comma. The file is set before the
    // town is entered, for the onboarding to find it there.
    void EnterTownWith(const std::string& steps) {
        Options.ExtraFiles[k_OnboardingFile] = "Steps: [" + steps + "]";
        EnterTown();
    }

    void TapAnywhere() { Game().Tap(Engine::Vec2(270, 400)); }

    static Engine::Ref<Tovak::TutorialManager> Pointer() {
        return Tovak::GameManager::Instance()->GetManager<Tovak::TutorialManager>();
    }
    static bool IsNarrating() { return Tovak::TovakSDK::Narration->IsNarrating(); }
    static int ActiveStep() { return Tovak::TovakSDK::Onboarding->ActiveOnboardingIndex(); }
};

} // namespace Testing
