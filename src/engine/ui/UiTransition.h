#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/UiElement.h"

namespace Engine {

// The timing of one direction of a transition, in real time.
struct TransitionSettings {
    float Delay = 0;
    float Seconds = 0.3f;
    Engine::Ease Ease = Engine::Ease::OutBack;

    void Describe(Fields& fields);
};

// Scales, slides and fades its object into view whenever it is activated or a canvas around it is enabled, and out of
// view on request. Only the picture moves: positions and hits are final from the first frame, and game code may tween
// the same object freely.
class UiTransition final : public UiElement {
public:
    TransitionSettings In;
    TransitionSettings Out{.Seconds = 0.2f, .Ease = Ease::InBack};

    Signal<> OnInComplete;
    Signal<> OnOutComplete;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    // Coming in always starts from out of view. Going out starts from where it is, lets taps through from its first
    // frame, and leaves the object active but unseen and untouchable. Each cancels the other, with its signal.
    void TransitionIn();
    void TransitionOut();

protected:
    void Awake() override;
    void OnEnable() override { TransitionIn(); }

private:
    enum class Stage { Entering, Shown, Leaving, Hidden };

    void Update() override;
    bool IsMoving() const { return m_Stage == Stage::Entering || m_Stage == Stage::Leaving; }

    // From 0 out of view to 1 in place, and beyond when the ease overshoots.
    float Presence() const;

    float m_HiddenScale = 0.7f;
    Vec2 m_HiddenOffset;
    bool m_Fades = true;

    Stage m_Stage = Stage::Shown;
    float m_Elapsed = 0;
    float m_PresenceWhenLeaving = 1;
};

} // namespace Engine
