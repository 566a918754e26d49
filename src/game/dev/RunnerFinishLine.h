#pragma once

#include "game/Game.h"

namespace Tovak {

class RunnerPlayerController;

// The end of a level of the runner's scene. The runner that reaches it wins when its cart still holds something, and
// each piece in the cart pays some coins; an empty cart loses. Either way the level's end screen comes up. A win sets
// off the spawner on the same object, if there is one.
class RunnerFinishLine : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    int m_CoinsPerNode = 10;
    float m_ScreenDelay = 0.6f;
    bool m_IsReached = false;
};

// Lets the runner go when the game's screen comes up.
class RunnerStartGate : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<RunnerPlayerController> m_Runner;
};

} // namespace Tovak
