#pragma once

#include "engine/ui/PointerTarget.h"

namespace Engine {

// Squashes under a finger and is clicked when the finger lifts. The squash is only drawn, so game code may tween the
// same object freely.
class Button : public PointerTarget {
public:
    Signal<> OnClick;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;
    bool IsTappable() const override { return true; }

    // A button that is not interactable is drawn grey, and catches fingers without answering.
    bool IsInteractable() const override { return m_IsInteractable; }
    void SetInteractable(bool isInteractable);

    // Runs the wired calls and then the listeners, even when it is hidden or not interactable.
    virtual void Click();

protected:
    void HandleDown(const Pointer& pointer) override;
    void HandleUp(const Pointer& pointer) override;
    void HandleClick(const Pointer& pointer) override;

private:
    float Squash() const;

    WiredCalls m_OnClick;
    bool m_IsInteractable = true;
    bool m_GreysOut = true;
    float m_PressedScale = 0.92f;

    bool m_IsPressed = false;
    std::optional<double> m_PressChangedAt;
};

} // namespace Engine
