/*
 * Plays one toast as a single tween sequence: rise and fade-in together, then the hold, then the
 * fade-out. Play first stops what is still running, sets the text, measures it and keeps the path
 * inside the parent. When the sequence ends, the object is hidden and the caller told.
 */
#include "game/sdk/feedback/TextToastUI.h"

#include "engine/content/Fields.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"

namespace Tovak {

REGISTER_CLASS(TextToastUI);

namespace {

constexpr float k_FadeInSeconds = 0.3f;
constexpr float k_FadeOutSeconds = 0.35f;

} // namespace

void TextToastUI::Describe(Fields& fields) {
    fields("m_Text", m_Text);
    fields("m_CanvasGroup", m_CanvasGroup);
}

void TextToastUI::Play(std::string_view text, Vec2 startLocalPos, float riseDistance, float riseDuration,
                       float holdTime, Action onComplete) {
    Stop();
    // Without a group of its own named, the one on its object fades, if there is one.
    if (!m_CanvasGroup)
        m_CanvasGroup = GetComponent<CanvasGroup>();
    if (m_Text)
        m_Text->SetText(text);
    if (m_CanvasGroup)
        m_CanvasGroup->Alpha = 0;
    Object().SetActive(true);
    Object().SetAsLastSibling();
    // The new text changes the size of the toast, and KeptInsideParent measures that size, so the
    // layout cannot wait.
    RectTransform::Of(Object()).RebuildLayoutNow();

    const Vec2 rise(0, riseDistance);
    const Vec2 end = KeptInsideParent(startLocalPos + rise);
    // The start follows the corrected end, so the toast rises the full distance. With a rise of
    // 120, a start at 350 and a highest place of 400, it goes from 280 to 400.
    Object().SetLocalPosition({end - rise, 0});
    TweenSequence sequence =
        TweenSequence(this).Append(Tween::LocalMoveY(Object(), end.y, riseDuration).Ease(Ease::OutCubic));
    // The fade-in never outlasts the rise. With the manager's default times the whole takes 1.2 +
    // 0.5 + 0.35 = 2.05 seconds.
    if (m_CanvasGroup)
        sequence = sequence.Join(UiTween::Fade(m_CanvasGroup, 1, std::min(riseDuration, k_FadeInSeconds)));
    if (holdTime > 0)
        sequence = sequence.AppendInterval(holdTime);
    if (m_CanvasGroup)
        sequence = sequence.Append(UiTween::Fade(m_CanvasGroup, 0, k_FadeOutSeconds));
    m_Sequence = sequence.Unscaled().OnKill(this, [this, onComplete = std::move(onComplete)] {
        Object().SetActive(false);
        // Called after the object is hidden, because the manager's callback makes the toast
        // available again.
        onComplete();
    });
}

void TextToastUI::Stop() {
    m_Sequence.OnKill({}).Kill();
}

// A long text over a button at the screen's edge would be cut off.
Vec2 TextToastUI::KeptInsideParent(Vec2 point) const {
    const RectTransform& rect = RectTransform::Of(Object());
    const Rect& room = rect.ParentRect()->LocalRect();
    // The limits are for the toast's origin, not its edges: in a parent from -540 to 540, a toast
    // reaching from -200 to 200 may stand between -340 and 340. The upper limit is applied last,
    // so a toast wider than its parent keeps its right edge inside and loses the left.
    return glm::min(glm::max(point, room.Min - rect.LocalRect().Min), room.Max - rect.LocalRect().Max);
}

} // namespace Tovak
