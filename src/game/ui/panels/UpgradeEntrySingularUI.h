#pragma once

#include "game/town/economy/UpgradeProperty.h"

namespace Tovak {

class ISingularPanelUIUser;
class UpgradePanelMilestoneManagerUI;
class UpgradeProgressBarUIDefault;

// One row of the single-zone panel: a property's level, value, price and milestones. A click on its button buys one
// level and a hold goes on buying. While the zone's card is too low, a button that opens the card takes its place.
class UpgradeEntrySingularUI : public Component {
public:
    void Describe(Fields& fields) override;

    // The first binds it to a zone, and the second refreshes what an upgrade changes.
    void Build(Ref<ISingularPanelUIUser> user, UpgradeProperty property);
    void UpdatePanel(Ref<ISingularPanelUIUser> user, UpgradeProperty property);

    // Greys the button out, and ends a hold, unless this many coins buy a level.
    void HandleUpgradeBtnVisibility(double currency);

    Ref<GameObject> UpgradeBtnTransform() const;

    void HandleUpgradeBtnClick();
    void HandleGatedGachaBtnClick();
    void HandlePointerDownOnUpgradeBtn();
    void HandlePointerUpOnUpgradeBtn();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    void ShowLevel(int level);
    void ShowUpgradeInfo(int level);
    void ShowMilestones(int level);
    void ShowCardGate(int level);

    Ref<Label> m_LevelTM;
    Ref<Label> m_CostTM;
    Ref<Label> m_IncomeTM;
    Ref<Label> m_DescriptionTM;
    Ref<PointerEvents> m_UIPointerEventHandler;
    Ref<GameObject> m_UpgradeBtnContent_Normal;
    Ref<GameObject> m_UpgradeBtnContent_MaxLevel;
    Ref<Image> m_ValueIcon;
    Ref<Label> m_UpgradeInfoTM;
    std::vector<Ref<Image>> m_CurrencyIcons;
    Ref<UpgradeProgressBarUIDefault> m_ProgressBar;
    Ref<UpgradePanelMilestoneManagerUI> m_UpgradePanelMilestoneManagerUI;
    Ref<GameObject> m_ProgressBarHolder;
    Ref<GameObject> m_MilestoneHolder;
    Ref<GameObject> m_UpgradeInfoHolder;
    Ref<Button> m_UpgradeButton;
    Ref<Button> m_GatedGachaButton;
    Ref<Label> m_GatedGachaButtonTextTM;

    Ref<ISingularPanelUIUser> m_User;
    UpgradeProperty m_Property = UpgradeProperty::Income;
    double m_Cost = 0;
    int m_MaxLevel = 0;
    bool m_HasReachedMaxLevel = false;

    // A press is first held, and after a delay buys by itself.
    bool m_IsButtonHeld = false;
    bool m_IsUpgradeHeld = false;
    double m_ButtonHeldStartTime = 0;
};

} // namespace Tovak
