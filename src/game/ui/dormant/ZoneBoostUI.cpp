/*
 * Answers a finished secondary upgrade by turning the camera to the zone that profits and then
 * playing a boost effect on a label. OnEvent picks out the service and hands it to ShowEffect,
 * which starts EffectRoutine; that routine asks for the camera shot, waits, and calls
 * PlayBoostEffect. The effect runs two independent sequences, one for the label and one for the
 * popup, each kept so that the next call can stop it. Both depend on Awake, which records the
 * label's resting look and hides the popup.
 */
#include "game/ui/dormant/ZoneBoostUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/Events.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/upgrades/IBSecondaryUpgradePanelUI.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/income/ProfitUpgrades.h"

namespace Tovak {

REGISTER_CLASS(IncomeBoostEffectUI);
REGISTER_CLASS(ZoneBoostUI);

namespace {

constexpr float k_PunchScale = 1.3f;
constexpr float k_PopupFadeInSeconds = 0.1f;
constexpr float k_PopupFadeOutSeconds = 0.4f;
constexpr double k_SecondsBeforeEffect = 0.5;
constexpr float k_ZoneShotSeconds = 3;

// What the effect shows: the label reads "100" and the popup the percent.
constexpr std::string_view k_ShownIncome = "100";
constexpr float k_ShownPercent = 3;

} // namespace

void IncomeBoostEffectUI::Describe(Fields& fields) {
    fields.Required("m_IncomeText", m_IncomeText);
    fields("m_TweenDuration", m_TweenDuration);
    fields("m_BoostColor", m_BoostColor);
    fields("m_PopupText", m_PopupText);
    fields("m_PopupCanvasGroup", m_PopupCanvasGroup);
    fields("m_PopupTransform", m_PopupTransform);
    fields("m_MoveUpDistance", m_MoveUpDistance);
    fields("m_PopupDuration", m_PopupDuration);
    fields("m_PopupYOffset", m_PopupYOffset);
}

// The resting scale and colour are read once, before any punch. Read at the start of each effect
// instead, they could catch a label still swollen and highlighted, and that look would become the
// one it returns to.
void IncomeBoostEffectUI::Awake() {
    m_OriginalScale = m_IncomeText->Object().LocalScale();
    m_OriginalColor = m_IncomeText->GetColor();
    if (m_PopupCanvasGroup) {
        m_PopupCanvasGroup->Alpha = 0;
        if (m_PopupTransform)
            m_PopupTransform->SetActive(false);
    }
}

void IncomeBoostEffectUI::PlayBoostEffect(std::string_view newIncomeText, float boostPercent) {
    const Ref<GameObject> label = m_IncomeText->Object();
    m_IncomeText->SetText(newIncomeText);
    // The old sequence and any other tween on the label stop first, so that two don't drive its
    // scale at once.
    m_Punch.Kill();
    Tween::Kill(label);

    // Both targets come from the stored resting scale, so quick repeats can't make the label grow
    // step by step. At the default 0.2 seconds each way, the punch takes 0.4 seconds in all.
    m_Punch = TweenSequence(this)
                  .AppendCallback([this] { m_IncomeText->SetColor(m_BoostColor); })
                  .Append(Tween::Scale(label, m_OriginalScale * k_PunchScale, m_TweenDuration).Ease(Ease::OutBack))
                  .Append(Tween::Scale(label, m_OriginalScale, m_TweenDuration).Ease(Ease::InOutQuad))
                  .AppendCallback([this] { m_IncomeText->SetColor(m_OriginalColor); });

    // The popup is optional: without its text or its object, the label punches alone. Without a
    // canvas group, it rises but doesn't fade.
    if (!m_PopupText || !m_PopupTransform)
        return;
    m_PopupTransform->SetActive(true);
    m_PopupText->SetText(Format("+{0}%", boostPercent));
    const Vec3 start = label->Position() + m_PopupYOffset * label->Up();
    m_PopupTransform->SetPosition(start);
    if (m_PopupCanvasGroup)
        m_PopupCanvasGroup->Alpha = 0;
    m_Popup.Kill();
    Tween::Kill(m_PopupTransform);

    // MoveY changes only the height, so only the upward part of the label's axis counts here. For
    // a label whose up is (0, 1, 0), the defaults start the popup 50 above it and end it 100
    // above.
    const float top = start.y + m_MoveUpDistance * label->Up().y;
    TweenSequence popup(this);
    if (m_PopupCanvasGroup)
        popup = popup.Append(UiTween::Fade(m_PopupCanvasGroup, 1, k_PopupFadeInSeconds));
    // The rise is joined to the fade-in, not queued after it. With the defaults, the 1.2 second
    // rise covers the 0.1 second fade-in, and the 0.4 second fade-out follows, 1.6 seconds in all.
    popup = popup.Join(Tween::MoveY(m_PopupTransform, top, m_PopupDuration).Ease(Ease::OutCubic));
    if (m_PopupCanvasGroup)
        popup = popup.Append(UiTween::Fade(m_PopupCanvasGroup, 0, k_PopupFadeOutSeconds));
    m_Popup = popup.AppendCallback([this] { m_PopupTransform->SetActive(false); });
}

void ZoneBoostUI::Describe(Fields& fields) {
    fields.Required("m_IncomeBoostEffectUI", m_IncomeBoostEffectUI);
    fields.Method<ServiceType>("ShowEffect", [this](ServiceType service) { ShowEffect(service); });
}

void ZoneBoostUI::OnAllAwakeDone() {
    TovakSDK::Events->AddListener(this, {TovakEvent::Secondary::UpgradeDone});
}

void ZoneBoostUI::OnDestroy() {
    // The event hub may already be gone when the scene is torn down.
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void ZoneBoostUI::OnEvent(TovakEvent event, const IEventData& data) {
    if (event != TovakEvent::Secondary::UpgradeDone)
        return;
    const auto* upgrade = dynamic_cast<const SecondaryUpgradeEventData*>(&data);
    // Data of another type casts to null and is ignored.
    if (!upgrade)
        return;
    // An upgrade that no service profits from plays nothing.
    if (const std::optional<ServiceType> service = ServiceProfitingFrom(upgrade->Upgrade))
        ShowEffect(*service);
}

void ZoneBoostUI::ShowEffect(ServiceType serviceType) {
    StartRoutine(EffectRoutine(serviceType));
}

Routine ZoneBoostUI::EffectRoutine(ServiceType serviceType) {
    const Ref<TownTrainSystem> town = TownTrainSystem::Current();
    const Ref<IStationZone> zone = town ? town->GetStationZoneFor(serviceType) : nullptr;
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::ZoneCam,
                            .Target = zone->GetZoneUnlockTM(),
                            .DisableWorldSwipe = true,
                            .DisableTouch = true,
                            .ForceDeselectUI = true,
                            .IsTemporary = true,
                            .TemporaryTime = k_ZoneShotSeconds});
    // The effect starts half a second into the three second shot. With its default timings the
    // popup is gone about 2.1 seconds in, while the zone is still framed.
    co_await Seconds(k_SecondsBeforeEffect);
    m_IncomeBoostEffectUI->PlayBoostEffect(k_ShownIncome, k_ShownPercent);
}

} // namespace Tovak
