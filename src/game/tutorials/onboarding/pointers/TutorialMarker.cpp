/*
 * Draws the pointer: a hand that taps or repeats a hold, an arrow that flies ahead of the hand,
 * and a focus box that closes in while images fade. Each way of showing the hand starts with
 * StopHighlight, which ends the previous hold loop and arrow tweens, so that two never run
 * together. The focus has its own start and stop, and StopHighlight leaves it alone.
 */
#include "game/tutorials/onboarding/pointers/TutorialMarker.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "game/tutorials/HoldGesture.h"

namespace Tovak {

REGISTER_CLASS(TutorialMarker);

namespace {

constexpr float k_ArrowSwell = 3;
constexpr float k_ArrowSwellSeconds = 0.3f;
// Times both the arrow's move and its shrinking back to normal size, so that they end together.
constexpr float k_ArrowFlightSeconds = 0.5f;
constexpr float k_ArrowBobSeconds = 0.3f;
// The arrow arrives 100 above the target and then swings between 100 and 150.
constexpr Vec3 k_ArrowLow{0, 100, 0};
constexpr Vec3 k_ArrowHigh{0, 150, 0};

constexpr float k_FocusStartScale = 2;

} // namespace

void TutorialMarker::Describe(Fields& fields) {
    fields.Required("m_HandParent", m_HandParent);
    fields.Required("m_Arrow", m_Arrow);
    fields.Required("m_Animator", m_Animator);
    fields.Required("m_InfoTM", m_InfoTM);
    fields.Required("m_InfoTMRect", m_InfoTMRect);
    fields.Required("m_FocusParent", m_FocusParent);
    fields.Required("m_FocusFadeImages", m_FocusFadeImages);
    fields("m_FlipHeight", m_FlipHeight);
    fields("m_FlipWidth", m_FlipWidth);
}

void TutorialMarker::HighlightWithoutArrow(const GameObject& targetTransform, bool holdRelease,
                                           std::string_view holdReleaseText) {
    // Placed before it is activated, so that the hand does not appear for a moment at its previous
    // target.
    UpdateHand(targetTransform);
    ShowHand(holdRelease, holdReleaseText);
}

void TutorialMarker::HighlightWithoutArrowWorldTransform(const GameObject& targetTransform, bool holdRelease,
                                                         std::string_view holdReleaseText) {
    UpdateHandWorldTransform(targetTransform);
    ShowHand(holdRelease, holdReleaseText);
}

void TutorialMarker::UpdateHandWorldTransform(const GameObject& target) {
    PlaceHand({Vec2(Canvas::ScreenPointOf(target, *Camera::Main())), 0});
}

// Mirrors the hand by a negative scale. On a screen 1000 wide with m_FlipWidth at 200, x 850 is
// mirrored and x 800 is not. With both limits at 0, no point on the screen flips the hand.
void TutorialMarker::PlaceHand(Vec3 point) {
    m_HandParent->SetPosition(point);
    const bool isNearTheRight = point.x > Screen::Get().Size().x - m_FlipWidth;
    m_HandParent->SetLocalScale({isNearTheRight ? -1 : 1, point.y < m_FlipHeight ? -1 : 1, 1});
}

void TutorialMarker::ShowHand(bool holdRelease, std::string_view holdReleaseText) {
    // Has to come first, since it hides the hand and the text plate that the lines below may show.
    // A tap relies on this for its hidden plate.
    StopHighlight();
    m_HandParent->SetActive(true);
    if (!holdRelease) {
        m_Animator->SetTrigger("Tap");
        return;
    }
    // A hold without words shows no empty plate.
    m_InfoTM->SetKey(holdReleaseText);
    m_InfoTMRect->Object().SetActive(!holdReleaseText.empty());
    m_HoldLoop = StartRoutine(HoldAndRelease(m_Animator));
}

void TutorialMarker::HightlightWithArrow(const GameObject& targetTransform) {
    StopHighlight();
    m_Animator->SetTrigger("Tap");
    m_Arrow->SetLocalPosition(Vec3(0));
    m_Arrow->SetLocalScale(Vec3(0));
    m_Arrow->SetActive(true);

    // The swelling takes 0.3 seconds and the move below waits as long, so the arrow grows in
    // place, then flies and shrinks for 0.5 seconds. The hand follows after about 0.8 seconds.
    Tween::Scale(m_Arrow, k_ArrowSwell, k_ArrowSwellSeconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        Tween::Scale(m_Arrow, 1, k_ArrowFlightSeconds);
    });
    // Read once: the flight and the bobbing keep to this point even if the target moves meanwhile.
    const Vec3 point = targetTransform.Position();
    Tween::Move(m_Arrow, point + k_ArrowLow, k_ArrowFlightSeconds)
        .Delay(k_ArrowSwellSeconds)
        .OnComplete(this, [this, point] { BobArrowOver(point); });
}

void TutorialMarker::BobArrowOver(Vec3 point) {
    Tween::Move(m_Arrow, point + k_ArrowHigh, k_ArrowBobSeconds).Loops(Tween::k_Forever, LoopType::Yoyo);
    PlaceHand(point);
    m_HandParent->SetActive(true);
}

void TutorialMarker::StopHighlight() {
    m_HoldLoop.Stop();
    // Without this, the end of a flight under way would still call BobArrowOver and bring the hand
    // back.
    Tween::Kill(m_Arrow);
    m_Arrow->SetActive(false);
    m_HandParent->SetActive(false);
    m_InfoTMRect->Object().SetActive(false);
}

void TutorialMarker::StartFocus(const GameObject& targetTransform, Vec3 boxScale, float duration, float targetAlpha,
                                Action onComplete) {
    // Sets the images back to alpha 0, so that the fades below start from there and not from where
    // an earlier focus had got to.
    StopFocus();
    for (const Ref<Image>& image : m_FocusFadeImages)
        UiTween::Fade(Ref<Graphic>(image), targetAlpha, duration).Ease(Ease::Linear);
    m_FocusParent->SetPosition(targetTransform.Position());
    m_FocusParent->SetLocalScale(Vec3(k_FocusStartScale));
    Tween::Scale(m_FocusParent, boxScale, duration).Ease(Ease::Linear).OnComplete(std::move(onComplete));
}

void TutorialMarker::StopFocus() {
    for (const Ref<Image>& image : m_FocusFadeImages) {
        Tween::Kill(image);
        // Gives each image the first one's colour before hiding it. The first image is read only
        // inside the loop, so an empty list does no harm.
        image->SetColor(m_FocusFadeImages.front()->GetColor());
        image->SetAlpha(0);
    }
}

} // namespace Tovak
