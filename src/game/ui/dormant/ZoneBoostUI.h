#pragma once

#include "engine/tween/Tween.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/town/upgrades/IBUpgrade.h"
#include "game/ui/hud/IUIComponent.h"

namespace Tovak {

// An income label that punches in a highlight colour while a "+N%" popup rises above it and fades.
class IncomeBoostEffectUI : public Component {
public:
    void Describe(Fields& fields) override;

    // A second call while one plays starts over from wherever the label and the popup are.
    void PlayBoostEffect(std::string_view newIncomeText, float boostPercent);

protected:
    void Awake() override;

private:
    Ref<Label> m_IncomeText;
    float m_TweenDuration = 0.2f;
    Color m_BoostColor{1, 235.f / 255.f, 4.f / 255.f, 1};
    Ref<Label> m_PopupText;
    Ref<CanvasGroup> m_PopupCanvasGroup;
    Ref<GameObject> m_PopupTransform;
    float m_MoveUpDistance = 50;
    float m_PopupDuration = 1.2f;
    float m_PopupYOffset = 50;

    Vec3 m_OriginalScale{1};
    Color m_OriginalColor;
    Tween m_Punch;
    Tween m_Popup;
};

// Frames the zone of a service whose profit multiplier was just bought, and plays the boost effect on its label.
class ZoneBoostUI : public Component, public IUIMenu, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    void OnAwake() override {}
    void OnAllAwakeDone() override;
    void Show() override {}
    void Hide() override {}
    void OnEvent(TovakEvent event, const IEventData& data) override;

    void ShowEffect(ServiceType serviceType);

protected:
    void OnDestroy() override;

private:
    Routine EffectRoutine(ServiceType serviceType);

    Ref<IncomeBoostEffectUI> m_IncomeBoostEffectUI;
};

} // namespace Tovak
