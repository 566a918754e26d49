#pragma once

#include "game/progression/boosts/StackedPowerUpManager.h"
#include "game/ui/hud/MenuBarBtnUI.h"

namespace Tovak {

// A boost's button in the HUD. It opens the popup and counts the boost down, until the player owns the boost for good.
class StackedPowerUpIngressUI : public MenuBarBtnUI, public IPowerUpCountdownListener, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;
    void OnBtnClicked() override;

    Ref<GameObject> ButtonTM() const;

    void OnCountDownTimeUpdate(TimeSpan remainingTimeSpan) override;
    void OnCountDownEnd() override;
    void OnEvent(TovakEvent, const IEventData&) override { RefreshLabels(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsWithdrawn() const;
    bool IsPermanent() const;

    void OnPowerUpStateChange(PowerUp powerUp, PowerUpState state);
    void RefreshLabels() const;
    void ShowPermanentState() const;
    void RefreshTimeLeftLabel() const;
    void RefreshBoostLabel() const;

    PowerUp m_PowerUp = PowerUp::NONE;
    std::string m_InactiveText = "x2 SPEED";
    Ref<Label> m_TimeLeftTM;
    Ref<Label> m_BoostTextTM;
    Ref<GameObject> m_FreeImg;
    Ref<GameObject> m_RVImg;
};

} // namespace Tovak
