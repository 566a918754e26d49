/*
 * When the SDK reports that it is ready, starts the retention log, notes the time and loads the
 * era's scene after what is left of the splash time. Init must have run before that, since the
 * wait is counted from m_EnterTime.
 */
#include "game/sdk/scenes/GameSDKInitializeQN.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/data/Format.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/Helper.h"
#include "game/services/online/Stats.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(GameSDKInitializeQN);

void GameSDKInitializeQN::Describe(Fields& fields) {
    fields("m_TransitionTime", m_TransitionTime);
}

void GameSDKInitializeQN::OnQuarnelTessivReady() {
    m_IsTessivReady = true;
    TovakSDK::Stats->StartRetentionLogging();
    Helper::Preferences().SetString("KEY_LOADING_TIME_START", ToText(static_cast<float>(Time::Now())));
    // With a transition time of 1, a call 0.4 seconds after Init waits another 0.6. A call after 3
    // seconds gives -2, which is clamped to no wait.
    StartRoutine(LoadEraAfter(Clamp01(m_TransitionTime - (Time::Now() - m_EnterTime))));
    OnTessivReady();
}

Routine GameSDKInitializeQN::LoadEraAfter(double realSeconds) {
    co_await RealSeconds(realSeconds);
    Scenes::Get().Load(TovakSDK::GameLevel->CurrentLevelNumber());
}

} // namespace Tovak
