#pragma once

#include "game/sdk/time/CountDownManager.h"

namespace Tovak {

class LimitedEditionZone;
class RVButton;

// Minutes and seconds, two digits each: "09:05".
std::string LimitedEditionTimeText(float seconds);

// The zone's activation panel, with the reward and the video button, and the three markers over it: ready, running
// and cooling down, the last with its remaining time and a bar that fills.
class LimitedEditionZoneUI : public Component, public ICountDownUser {
public:
    static constexpr std::string_view CooldownKey = "LimitedEditionZoneUI_Key";

    void Describe(Fields& fields) override;
    void Initialize(Ref<LimitedEditionZone> zone);

    void OnRVClosed(bool isRewarded);
    void ShowActivatePanel(double reward);
    void HideActivatePanel();
    void HideWorldUI();
    void HideAll();
    void MarkAvailable();
    void MarkInProgress();
    void MarkCooldown(float seconds);

    bool IsActivatePanelShown() const;

    void OnCountDownTimeUpdate(const std::string& key, TimeSpan remaining) override;
    void OnCountDownEnd(const std::string& key) override;

private:
    void ShowMarkers(bool available, bool cooldown, bool inProgress);

    Ref<Canvas> m_ActivatePanelCanvas;
    Ref<GameObject> m_ActivatePanel;
    Ref<GameObject> m_AvailableUI;
    Ref<GameObject> m_CooldownUI;
    Ref<GameObject> m_InProgress;
    Ref<Label> m_RunRewardTM;
    Ref<Label> m_CooldownText;
    Ref<RVButton> m_ActivateButton;
    Ref<Image> m_CooldownProgressImage;
    Ref<Image> m_ActiveFillImage;
    Ref<LimitedEditionZone> m_Zone;
    Ref<CountDownManager> m_CountDownManager;
};

} // namespace Tovak
