#pragma once

#include "game/sdk/core/StateMachine.h"

namespace Tovak {

class ActiveFTUEController;

// The stages of the first ride. Each knows its controller, and only entering and leaving do anything.
class ActiveFTUEState : public IState {
protected:
    ActiveFTUEController& Controller() const { return *SO<ActiveFTUEController>(); }
};

// Before the ride, and between the take-over and the first prompt.
class ActiveFTUEInactive : public ActiveFTUEState {};

// The train stands at its station with the hold prompt and the hand.
class ActiveFTUEWaitForTouch : public ActiveFTUEState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// The train runs while the finger is down.
class ActiveFTUEMovingToSubstation : public ActiveFTUEState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// At the first stop, until the load button is pressed.
class ActiveFTUEStoppedAtSubstation : public ActiveFTUEState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// Loaded, waiting for the finger that drives it home.
class ActiveFTUEWaitForTouchReturn : public ActiveFTUEState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// On the way home, while the finger is down.
class ActiveFTUEMovingReturn : public ActiveFTUEState {
public:
    void OnEnter() override;
    void OnExit() override;
};

// Home: the train is let go and the income loop begins.
class ActiveFTUEComplete : public ActiveFTUEState {
public:
    void OnEnter() override;
};

} // namespace Tovak
