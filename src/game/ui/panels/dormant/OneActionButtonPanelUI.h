#pragma once

#include "game/ui/panels/dormant/ClassicPanelConfigs.h"

namespace Tovak {

// One big button that is held for a station's action, with a cover over it while the station cannot act, and the time
// until it can.
class OneActionButtonPanelUI : public IUIPanel {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override;
    void Show() override;
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }

    // The pressed face is showing.
    bool IsButtonPressed() const;
    Ref<GameObject> GetActionButtonTM() const;

    void HandleCloseBtnClicked();
    void OnActionButtonPressed();
    void OnActionButtonReleased();

private:
    Ref<Canvas> m_Canvas;
    Ref<UiTransition> m_MoveTransition;
    Ref<PointerEvents> m_UIPointerEventHandler;
    Ref<Label> m_ActionTM;
    Ref<Image> m_IconUI;
    Ref<Image> m_SecondaryIconUI;
    Ref<GameObject> m_PressedDisableUI;
    Ref<GameObject> m_PressedEnableUI;
    Ref<GameObject> m_StationFullHolder;
    Ref<Label> m_ActionUnAvailableTM;
    std::optional<OneActionButtonPanelUIConfig> m_Config;
};

} // namespace Tovak
