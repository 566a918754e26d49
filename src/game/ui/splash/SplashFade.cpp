/*
 * Start schedules a single delayed call, half a second later by default, that loads scene 1 by its
 * index.
 */
#include "game/ui/splash/SplashFade.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"

namespace Tovak {

REGISTER_CLASS(SplashFade);

void SplashFade::Describe(Fields& fields) {
    fields("SPLASH_SCREEN_LOAD_TIME", SPLASH_SCREEN_LOAD_TIME);
}

void SplashFade::Start() {
    After(SPLASH_SCREEN_LOAD_TIME, [] { Scenes::Get().Load(1); });
}

} // namespace Tovak
