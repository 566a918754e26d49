#pragma once

#include "game/Game.h"

namespace Tovak {

class TutorialContext;

// One step of a tutorial. It calls `onComplete` when it is done, which may be at once, and is then cleaned up. A step
// of an abandoned tutorial is cleaned up too, whether or not it has started.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual void StartStep(Ref<TutorialContext> context, Action onComplete) = 0;
    virtual void Cleanup() {}
};

} // namespace Tovak
