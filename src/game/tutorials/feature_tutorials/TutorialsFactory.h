#pragma once

#include "game/tutorials/framework/ITutorial.h"

namespace Tovak::TutorialsFactory {

// The script of a tutorial; none for Tutorial::None or a value that names no tutorial.
std::unique_ptr<ITutorial> GetTutorial(Tutorial tutorial, Ref<TutorialContext> context);

} // namespace Tovak::TutorialsFactory
