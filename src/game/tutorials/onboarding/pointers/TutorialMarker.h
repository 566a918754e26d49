#pragma once

#include "game/Game.h"

namespace Tovak {

// Moves and animates the pieces of the pointer canvas for the TutorialManager.
class TutorialMarker : public Component {
public:
    void Describe(Fields& fields) override;

    // The hand taps, or presses and lets go beside a text.
    void HighlightWithoutArrow(const GameObject& targetTransform, bool holdRelease, std::string_view holdReleaseText);
    void HighlightWithoutArrowWorldTransform(const GameObject& targetTransform, bool holdRelease,
                                             std::string_view holdReleaseText);

    // An arrow swells in the middle of the screen and flies to the target; then the hand taps under it.
    void HightlightWithArrow(const GameObject& targetTransform);
    void StopHighlight();
    bool IsHolding() const { return m_HoldLoop.IsRunning(); }

    void UpdateHand(const GameObject& target) { PlaceHand(target.Position()); }
    void UpdateHandWorldTransform(const GameObject& target);

    void StartFocus(const GameObject& targetTransform, Vec3 boxScale, float duration, float targetAlpha,
                    Action onComplete);
    void StopFocus();

    Ref<GameObject> GetHandParent() const { return m_HandParent; }
    Ref<RectTransform> InfoTextTM() const { return m_InfoTMRect; }

private:
    void PlaceHand(Vec3 point);
    void ShowHand(bool holdRelease, std::string_view holdReleaseText);
    void BobArrowOver(Vec3 point);

    Ref<GameObject> m_HandParent;
    Ref<GameObject> m_Arrow;
    Ref<Animator> m_Animator;
    Ref<Label> m_InfoTM;
    Ref<RectTransform> m_InfoTMRect;
    Ref<GameObject> m_FocusParent;
    std::vector<Ref<Image>> m_FocusFadeImages;

    // Below this height on the screen the hand comes from above, and nearer than this width to its right edge from the
    // left, so that it stays in view.
    float m_FlipHeight = 0;
    float m_FlipWidth = 0;

    RoutineHandle m_HoldLoop;
};

} // namespace Tovak
