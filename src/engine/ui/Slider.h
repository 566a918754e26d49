#pragma once

#include "engine/ui/PointerTarget.h"

namespace Engine {

class Image;

// A value between two limits, shown by a fill and a handle and set by a finger. One that is not interactable is a bar.
class Slider final : public PointerTarget {
public:
    Signal<float> OnValueChanged;

    void Describe(Fields& fields) override;
    bool IsTappable() const override { return m_IsInteractable; }

    // The value stays within the limits.
    float GetValue() const { return m_Value; }
    void SetValue(float value);
    void SetLimits(float least, float greatest);

protected:
    void Awake() override { Show(); }

    void HandleDown(const Pointer& pointer) override { HandleDrag(pointer); }
    bool WantsDrag(Dimension dimension) const override { return m_IsInteractable && dimension == Horizontal; }
    void HandleDrag(const Pointer& pointer) override;

private:
    void Show() const;

    float m_Value = 0;
    float m_Least = 0;
    float m_Greatest = 1;
    bool m_IsInteractable = true;
    Ref<Image> m_Fill;
    Ref<RectTransform> m_Handle;
};

} // namespace Engine
