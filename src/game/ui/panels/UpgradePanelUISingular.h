#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/ui/panels/ISingularPanelUIUser.h"
#include "game/ui/panels/IUIPanel.h"

namespace Tovak {

class GachaCardUI;
class RadioButtonUI;
class TovakProgressBar;
class UpgradeEntrySingularUI;
struct GachaCardDetails;

struct SingularUpgradePanelUIConfig : IPanelConfig {
    explicit SingularUpgradePanelUIConfig(Ref<ISingularPanelUIUser> user) : SingularPanelUIUser(user) {}

    Ref<ISingularPanelUIUser> SingularPanelUIUser;
};

// What SingularPanel::Open and SingularPanel::Close carry.
struct SingularPanelUIStateChangeEvent : IEventData {};

// The panel that slides up when a zone is selected: its figures, its card and automation, a row for each upgrade, and
// the timed action of a goods zone. It reads everything from the zone's ISingularPanelUIUser and sends every press
// there.
class UpgradePanelUISingular : public IUIPanel, public IUpgradePanelUI, public IEventsListener {
public:
    // The price of finishing an action now, and a milepost's reward under a multiplier card (0 without one).
    static int GemsToCompleteNow(float remainingSeconds, int era);
    static int MilepostGems(float multiplier);

    void Describe(Fields& fields) override;

    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override;
    void Show() override;
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }
    void OnCurrencyUpdated(double updatedCurrency, double change) override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Grants a point of experience and, with the vault's luck, a few gems.
    void HandleMilestoneUpgradeEffect() override;

    // It has no classic rows, and throws when asked for them.
    Ref<UpgradeEntrySingularUI> GetSingularUpgradeEntryUI() const { return m_UpgradeEntryUIs.at(0); }
    std::vector<Ref<UpgradeEntryUI>> UpgradeUIEntries() const override;

    // Its buttons. The close button is where a guide leads out of the panel; a panel without one gives none.
    Ref<GameObject> CloseBtnTransform() const { return m_CloseButton; }
    void HandleCloseBtnClicked();
    void HandleActionCompleteNowClicked();
    void OnActionButtonPressed();
    void OnActionButtonReleased();
    void OnAutomationToggleChanged(bool isOn);

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override { FlyMilepostGems({}); }

private:
    bool IsOpenForUser() const;
    const GachaCardDetails& Card() const;
    bool IsAutomationUnlocked() const;

    void Refresh();
    void TakeCardView();
    void ReturnCardView();
    void ShowCardEffects();
    void ShowStats();
    void ShowAction();
    void ShowActionInProgress(const ActionStateInfo& action);
    void ShowInstantLuck(bool isLucky);

    void TryMilepostReward();
    void HideMilepost();
    Routine PresentMilepostGems();
    void FlyMilepostGems(Action onLanded);

    Ref<Canvas> m_Canvas;
    Ref<Image> m_PanelIcon;
    Ref<RectTransform> m_PanelRectTransform;
    std::vector<Ref<UpgradeEntrySingularUI>> m_UpgradeEntryUIs;
    Ref<Label> m_TitleTM;
    Ref<GameObject> m_CloseButton;

    Ref<GameObject> m_GachaParentTM;
    Ref<Label> m_GachaCategoryTM;
    Ref<Label> m_GachaStatsTM;
    Ref<GameObject> m_AutomationActiveGO;
    Ref<GameObject> m_AutomationInActiveGO;
    Ref<RadioButtonUI> m_AutomationToggleUI;

    Ref<GameObject> m_ActionGO;
    Ref<Button> m_ActionButton;
    Ref<PointerEvents> m_UIPointerEventHandler;
    Ref<Label> m_ActionCountdownTM;
    Ref<Image> m_ActionButtonIcon;
    Ref<GameObject> m_ActionInProgressGO;
    Ref<TovakProgressBar> m_ActionInProgressPB;
    Ref<Label> m_ActionInProgressTimeTM;
    Ref<Label> m_GemsNeededToCompleteActionNowTM;
    Ref<Button> m_InstantActionCompleteBtn;
    Ref<GameObject> m_InstantLuckLabel;
    Ref<Label> m_InstantLuckLabelText;
    Ref<Label> m_InstantLuckyText;

    Ref<Image> m_Stat1Icon;
    Ref<Label> m_Stat1TM;
    Ref<Image> m_Stat2Icon;
    Ref<Label> m_Stat2TM;
    Ref<GameObject> m_Stat3Automation;
    Ref<Label> m_Stat3TM;

    Ref<GameObject> m_Vault_MilepostUI;
    Ref<GameObject> m_Vault_MilepostUIGemTM;
    Ref<GameObject> m_Vault_MilepostMultiplierIcon;

    // The user stays after hiding.
    Ref<ISingularPanelUIUser> m_User;
    Ref<GachaCardUI> m_LastGachaCardUI;
    double m_LastStat1Value = 0;
    bool m_IsAutomationOnboardingABEnabled = false;
    int m_GemsNeededToCompleteActionNow = 1;

    // Gems that have been shown and have not left for the counter yet.
    int m_OwedMilepostGems = 0;
    RoutineHandle m_MilepostGemRoutine;
};

} // namespace Tovak
