#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// A marker that bobs above a button. It hides itself on waking.
class HighlightUI : public Component {
public:
    void Describe(Fields& fields) override;

    void StartHighlight(const RectTransform& target);
    void StopHighlight();

protected:
    void Awake() override { Object().SetActive(m_Tween.IsActive()); }

private:
    float m_OffsetY = 50;
    float m_MoveDistance = 20;
    float m_Duration = 0.6f;
    Ref<RectTransform> m_RectTransform;
    Tween m_Tween;
};

} // namespace Tovak
