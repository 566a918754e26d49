#pragma once

#include "game/ui/panels/dormant/ClassicPanelConfigs.h"

namespace Tovak {

class UpgradeProgressBarUIDefault;

// A row of the classic panels: a property's title, level, value, price and the uplift of the next level, drawn from the
// values its caller gives. A click buys one level and a hold goes on buying, through the caller's callbacks.
class UpgradeEntryUI : public Component {
public:
    struct Config : UpgradePropertyUIConfig {};

    void Describe(Fields& fields) override;

    // The first activates and draws the row, and the second takes a new cost, income, level and next income.
    void Build(const Config& config);
    void UpdatePanel(const UpgradePropertyUIConfig& config);

    UpgradeProperty Property() const { return m_Config.UpgradeProperty; }
    const Config& GetConfig() const { return m_Config; }
    Ref<GameObject> UpgradeBtnTransform() const;

    // Greys the button out, and ends a hold, unless this many coins buy a level.
    void HandleUpgradeBtnVisibility(double currency);

    void HandleUpgradeBtnClick();
    void HandlePointerDownOnUpgradeBtn();
    void HandlePointerUpOnUpgradeBtn();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Draw();
    void Call(const UpgradeCallback& callback) const;

    Ref<Label> m_TitleTM;
    Ref<Image> m_IconImg;
    Ref<Label> m_SubTitleTM;
    Ref<Label> m_LevelTM;
    Ref<Label> m_CostTM;
    Ref<Label> m_IncomeTM;
    Ref<Label> m_UpliftWithUpgradeTM;
    Ref<PointerEvents> m_UIPointerEventHandler;
    Ref<GameObject> m_UpgradeBtnContent_Normal;
    Ref<GameObject> m_UpgradeBtnContent_MaxLevel;
    Ref<Image> m_ValueIcon;
    Ref<UpgradeProgressBarUIDefault> m_ProgressBar;
    Ref<Button> m_UpgradeButton;

    Config m_Config;
    bool m_IsButtonHeld = false;
    bool m_IsUpgradeHeld = false;
    double m_ButtonHeldStartTime = 0;
    bool m_HasReachedMaxLevel = false;
};

} // namespace Tovak
