#pragma once

#include "game/Game.h"

#include <any>

namespace Tovak {

// Hears every transaction and records nothing: the place for a breakpoint, or the base of a listener that does more.
class TransactionDebugger : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnTransactionEvent(const std::any& /*data*/) {}
};

} // namespace Tovak
