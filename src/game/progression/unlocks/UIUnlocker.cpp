/*
 * Plays unlock effects one after another from a queue. Unlock adds a request and starts the
 * routine if nothing else is queued; each routine plays the front request, removes it and starts
 * the next. A request stays in the queue while its effect runs, which is what IsPlaying reports.
 */
#include "game/progression/unlocks/UIUnlocker.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTween.h"

namespace Tovak {

REGISTER_CLASS(UIUnlockTweeningObject);
REGISTER_CLASS(UIUnlocker);

namespace {

constexpr float k_PopDelay = 0.25f;

} // namespace

void UIUnlockTweeningObject::Describe(Fields& fields) {
    fields.Required("IconImage", IconImage);
    fields.Required("TrailFX", TrailFX);
}

void UIUnlockEffectConfig::Describe(Fields& fields) {
    fields.Required("TweeningObject", TweeningObject);
    fields("OverwriteIcon", OverwriteIcon);
    fields("ScaleTime", ScaleTime);
    fields("WaitTimeBeforeMove", WaitTimeBeforeMove);
    fields("MoveTime", MoveTime);
}

void UIUnlocker::Describe(Fields& fields) {
    fields.Required("m_PanelCanvas", m_PanelCanvas);
    fields.Required("m_CanvasGroup", m_CanvasGroup);
    fields("m_UIUnlockEffectDict", m_UIUnlockEffectDict);
}

void UIUnlocker::Unlock(UIUnlockEffectType unlockEffectType, Ref<GameObject> target, Action onUnlocked) {
    const UIUnlockEffectConfig* config = m_UIUnlockEffectDict.Find(unlockEffectType);
    if (!config) {
        onUnlocked();
        return;
    }
    m_Requests.push_back({*config, target, std::move(onUnlocked)});
    // A size of 1 means that the queue was empty. With more, the routine that is running will
    // start this request in its turn.
    if (m_Requests.size() == 1)
        StartRoutine(PlayFirstRequest());
}

Routine UIUnlocker::PlayFirstRequest() {
    // A copy, because the queue's element is destroyed by pop_front before OnUnlocked is called.
    const Request request = m_Requests.front();
    const UIUnlockEffectConfig& config = request.Config;
    const Ref<GameObject> icon = config.TweeningObject->Object();
    const Ref<GameObject> trail = config.TweeningObject->TrailFX;

    m_CanvasGroup->Alpha = 0;
    m_PanelCanvas->SetEnabled(true);
    // The last effect may have left the icon at full size on its target, so both are reset before
    // it is shown.
    icon->SetLocalScale(Vec3(0));
    icon->SetLocalPosition(Vec3(0));
    icon->SetActive(true);
    trail->SetActive(false);
    if (config.OverwriteIcon)
        config.TweeningObject->IconImage->SetSprite(config.OverwriteIcon);

    // Not awaited, so the panel fades in while the icon pops up. With the default times the whole
    // effect lasts 0.25 + 0.5 + 0.75 + 0.5 = 2 seconds.
    UiTween::Fade(m_CanvasGroup, 1, config.ScaleTime);
    co_await Tween::Scale(icon, 1.0f, config.ScaleTime).Delay(k_PopDelay).Ease(Ease::OutBack);
    trail->SetActive(true);
    co_await Seconds(config.WaitTimeBeforeMove);
    // The target's scene may have ended meanwhile.
    if (request.Target)
        co_await Tween::Move(icon, request.Target->Position(), config.MoveTime).Ease(Ease::OutQuad);

    icon->SetActive(false);
    m_PanelCanvas->SetEnabled(false);
    // Removed, and the next one started, before the callback runs. An Unlock made inside the
    // callback then starts a routine only if no other request is waiting.
    m_Requests.pop_front();
    if (IsPlaying())
        StartRoutine(PlayFirstRequest());
    request.OnUnlocked();
}

} // namespace Tovak
