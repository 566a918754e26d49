#pragma once

#include "game/Game.h"

namespace Tovak {

// Keeps an element in the middle of its parent, with margins at the sides and no wider than a limit. It gives up when
// something else keeps setting the width.
class UIMaxWidthClamp : public Component {
public:
    void Describe(Fields& fields) override;

    // Setting either, like Invalidate, also makes a clamp that gave up try again.
    float MaxWidth() const { return m_MaxWidth; }
    float SideMargin() const { return m_SideMargin; }
    void SetMaxWidth(float width);
    void SetSideMargin(float margin);
    void Invalidate();

    void TryApply();

protected:
    void OnEnable() override;

private:
    static constexpr int k_MaxFights = 8;

    void LateUpdate() override { TryApply(); }
    void Apply(RectTransform& rect, float parentWidth);

    float m_MaxWidth = 900;
    float m_SideMargin = 40;

    std::optional<float> m_AppliedParentWidth;
    float m_AppliedInset = 0;
    int m_FightCount = 0;
};

} // namespace Tovak
