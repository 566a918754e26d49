// The lessons that follow one another.

#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/tutorials/framework/TutorialManagerV2.h"

namespace Tovak {

void GameManager::OnTutorialComplete(const IEventData& data) {
    if (const auto* completed = data.As<TutorialCompleteEventData>())
        if (const std::optional<Tutorial> next = NextLesson(completed->Tutorial))
            TovakSDK::Tutorial->PlayTutorial(*next);
}

// The lesson that follows another once it is completed: the card's upgrade leads to automation, when it is taught, and
// the last of them to the starter bundle.
std::optional<Tutorial> GameManager::NextLesson(Tutorial completed) {
    const bool teachesAutomation =
        ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T1 || ABTestManager::IS_AUTOMATION_ONBOARDING_AB_T2;
    if (completed == Tutorial::GachaUpgradeTutorial)
        return teachesAutomation ? Tutorial::ManagerAutomationTutorial : Tutorial::StarterBundleUnlockTutorial;
    if (completed == Tutorial::ManagerAutomationTutorial && teachesAutomation)
        return Tutorial::StarterBundleUnlockTutorial;
    return std::nullopt;
}

// A lesson that was left unfinished would wait for good for the completion that starts it, which has come already.
void GameManager::ResumeLessons() {
    std::optional<Tutorial> next = Tutorial::GachaUpgradeTutorial;
    while (next && TovakSDK::Tutorial->IsTutorialCompleted(*next))
        next = NextLesson(*next);
    if (next && next != Tutorial::GachaUpgradeTutorial)
        TovakSDK::Tutorial->PlayTutorial(*next);
}

} // namespace Tovak
