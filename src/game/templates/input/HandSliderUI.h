#pragma once

#include "engine/input/Input.h"
#include "game/Game.h"

#include <optional>

namespace Tovak {

// Knows whether a finger is down, and which came last.
class LeanBasedBehaviour : public Component {
public:
    bool IsFingerDown() const { return m_IsFingerDown; }
    const std::optional<Engine::Finger>& Finger() const { return m_Finger; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnFingerDown(const Engine::Finger&) {}
    virtual void OnFingerUp(const Engine::Finger&) {}

private:
    void HandleFingerDown(const Engine::Finger& finger);
    void HandleFingerUp(const Engine::Finger& finger);

    bool m_IsFingerDown = false;
    std::optional<Engine::Finger> m_Finger;
};

// A tutorial hand that slides sideways with the finger, within limits, while a finger is down.
class HandSliderUI : public LeanBasedBehaviour {
public:
    void Describe(Fields& fields) override;

protected:
    void OnFingerDown(const Engine::Finger& finger) override;
    void OnFingerUp(const Engine::Finger& finger) override;

private:
    void Update() override;

    Ref<GameObject> m_TrackerParent;
    Ref<GameObject> m_Hand;
    Vec2 m_SliderMinMax{-400, 400};
};

} // namespace Tovak
