#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

class TovakProgressBar;

// The HUD button of the investor's offer, with a bar of the time it has been up. It keeps clear of the zone panel.
class InvestorManagerIngressUI : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;

    // Hiding cancels the time-out.
    void Show(double value, float seconds, Action onTimeOut, Action onIngressClicked);
    void Hide() const;

    void PlaceHigher() const;
    void PlaceDefault() const;

    void Btn_Ingress() const;
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_Parent;
    Ref<RectTransform> m_IngressRectTransform;
    Ref<Label> m_ValueText;
    Ref<TovakProgressBar> m_ProgressBar;
    Vec2 m_DefaultPlace{-100, 600};
    Vec2 m_HigherPlace{-100, 1200};

    Action m_OnIngressClickedAction;
};

} // namespace Tovak
