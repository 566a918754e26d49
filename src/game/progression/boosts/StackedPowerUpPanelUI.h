#pragma once

#include "game/progression/boosts/PowerUp.h"

namespace Tovak {

class RVButton;
class StackedPowerUpManager;
class TovakProgressBar;

// The popup of a boost. It offers a first video, then more time, and nothing while the stack is full.
class StackedPowerUpPanelUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<StackedPowerUpManager> manager) { m_Manager = manager; }

    // Paints the face that fits the boost's state, and shows it.
    void ShowPanelFor(PowerUp powerUp, bool isFree);
    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }

    Ref<Engine::Canvas> Canvas() const { return m_Canvas; }
    Ref<GameObject> GetActivateBtnTarget() const { return m_ActivateBtnTarget; }

private:
    void Update() override;

    void SetShown(bool isShown) const;
    void PaintWatchPanel(bool isFree) const;
    void PaintRunningPanel() const;
    void PaintCommon(std::string_view descriptionKey, bool offersTime) const;
    std::string OfferText(std::string_view verbKey) const;

    // Of a running boost, by the wall clock.
    double RemainingSeconds() const;
    float StackShare() const;
    bool HasRoomForMore() const;

    Ref<RVButton> m_AddPowerUpButton;
    Ref<GameObject> m_MaxBtn;
    Ref<Engine::Canvas> m_Canvas;
    Ref<GameObject> m_PanelParent;
    Ref<Label> m_PowerUpHeaderTextTM;
    Ref<Label> m_PowerUpDescriptionTextTM;
    Ref<Image> m_PowerUpIcon;
    Ref<Label> m_RVActionButtonTextTM;
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Label> m_TimeRemainingTextTM;
    Ref<Label> m_MultiplierTM;
    Ref<GameObject> m_ActivateBtnTarget;

    Ref<StackedPowerUpManager> m_Manager;
    PowerUp m_CurrentPowerUp = PowerUp::NONE;
};

} // namespace Tovak
