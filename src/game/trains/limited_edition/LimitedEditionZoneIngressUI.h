#pragma once

#include "game/sdk/time/CountDownManager.h"
#include "game/ui/hud/MenuBarBtnUI.h"

namespace Tovak {

class LimitedEditionZone;

// The menu-bar button of the limited-edition run: a marker while it is offered, and the time left while it runs or
// cools down. A tap enters the zone.
class LimitedEditionZoneIngressUI : public MenuBarBtnUI, public ICountDownUser {
public:
    static constexpr std::string_view KEY_COUNTDOWN_LIMITED_ZONE_INGRESS = "KEY_COUNTDOWN_LIMITED_ZONE_INGRESS";

    void Describe(Fields& fields) override;
    void OnAwake() override;

    void SetZone(Ref<LimitedEditionZone> zone) { m_LimitedEditionZone = zone; }

    void Reset();
    void ShowAvailableMarker();
    void HideAvailableMarker();
    void ShowInProgressMarker();
    void HideInProgressMarker();
    void StartInProgressTimer(float seconds);
    void StartCooldownTimer(float seconds);
    void SetNameText(std::string_view text);
    void ShowUIPanel();

    void OnCountDownTimeUpdate(const std::string& key, TimeSpan remaining) override;
    void OnCountDownEnd(const std::string& key) override;

private:
    void SetInteractable(bool isInteractable) const;
    Ref<CountDownManager> CountDowns();

    Ref<GameObject> m_AvailableMarker;
    Ref<GameObject> m_InProgressMarker;
    Ref<GameObject> m_CooldownTimerMarker;
    Ref<Label> m_CooldownTimer;
    Ref<Label> m_InProgressTimer;
    Ref<Label> m_NameText;
    Ref<Label> m_ActiveCountdownText;
    Ref<LimitedEditionZone> m_LimitedEditionZone;
    Ref<CountDownManager> m_CountdownManager;
};

} // namespace Tovak
