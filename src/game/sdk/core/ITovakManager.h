#pragma once

#include "game/Game.h"

namespace Tovak {

// A manager under the SDK object. It lives for the whole run.
class ITovakManager {
public:
    virtual ~ITovakManager() = default;

    // Init may use the managers listed before this one, and PostInit all of them.
    virtual void Init() = 0;
    virtual void PostInit() {}

    // False while an asynchronous start is under way.
    virtual bool IsInitialized() const { return true; }
};

} // namespace Tovak
