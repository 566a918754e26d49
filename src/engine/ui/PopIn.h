#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

// Makes its object spring and fade into view whenever it is activated or a canvas around it is enabled. Only the
// picture moves: positions and hits are final from the first frame, and game code may tween the same object freely.
class PopIn final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    // The frame that starts it already shows its first step.
    void Play() { m_StartedAt = Time::UnscaledNow() - Time::UnscaledDelta(); }

protected:
    void Awake() override;
    void OnEnable() override { Play(); }

private:
    float m_FromScale = 0.7f;
    float m_Seconds = 0.3f;
    double m_StartedAt = 0;
};

} // namespace Engine
