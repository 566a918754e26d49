#pragma once

#include "game/tutorials/framework/TutorialSequence.h"

namespace Tovak {

// The script of one tutorial. An object serves for one Compose.
class ITutorial {
public:
    explicit ITutorial(Ref<Tovak::TutorialContext> context) : TutorialContext(context) {}
    virtual ~ITutorial() = default;

    virtual std::unique_ptr<TutorialSequence> Compose() const = 0;

protected:
    Ref<Tovak::TutorialContext> TutorialContext;
};

} // namespace Tovak
