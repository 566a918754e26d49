#pragma once

#include "game/ui/panels/dormant/ClassicPanelConfigs.h"

namespace Tovak {

class TransactionPublisher;
class UpgradeEntryUI;
class UpgradeEntrySingularUI;

// What the classic panels keep of the scene, and their rows by property.
class ClassicUpgradePanel : public IUIPanel, public IUpgradePanelUI {
public:
    std::vector<Ref<UpgradeEntryUI>> UpgradeUIEntries() const override { return m_UpgradeEntryUIs; }
    void OnCurrencyUpdated(double updatedCurrency, double change) override;

protected:
    void DescribeRows(Fields& fields);
    void KeepScene(Ref<UIPanelManager> panelManager);
    // Builds one row for each property, from the first on, and checks each against the coins.
    void BuildRows(const std::vector<UpgradePropertyUIConfig>& configs);
    // Each row takes the new values of its own property.
    void UpdateRows(const std::vector<UpgradePropertyUIConfig>& configs);
    virtual bool HasConfig() const = 0;

    Ref<UIPanelManager> m_Manager;
    Ref<TransactionPublisher> m_TransactionPublisher;
    std::vector<Ref<UpgradeEntryUI>> m_UpgradeEntryUIs;
    std::map<UpgradeProperty, Ref<UpgradeEntryUI>> m_Rows;
};

// The classic panel of several rows, with a title and an icon.
class UpgradePanelUI : public ClassicUpgradePanel {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override;
    void Show() override;
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }

    void HandleCloseBtnClicked();

protected:
    bool HasConfig() const override { return m_Config.has_value(); }

private:
    Ref<Canvas> m_Canvas;
    Ref<Image> m_PanelIcon;
    Ref<GameObject> m_PanelParent;
    Ref<Label> m_TitleTM;
    std::optional<UpgradePanelUIConfig> m_Config;
};

// The timer and button of a panel's timed action: the countdown while it runs, the button once it may start.
struct PanelActionBlock {
    Ref<GameObject> m_NextActionAvailableInGO;
    Ref<Label> m_NextActionAvailableInTM;
    Ref<Button> m_ActionButton;
    Ref<GameObject> m_ActionButtonTM;
    Ref<PointerEvents> m_UIPointerEventHandler;

    void Describe(Fields& fields);
    void Draw(float remainingSeconds) const;
    bool IsActionAvailable() const;
};

// The classic panel with rows and a timed action.
class UpgradePanelWithActionUI : public ClassicUpgradePanel {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override;
    void Show() override;
    // Also tells the caller that the panel has closed.
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }

    Ref<GameObject> GetActionButtonTransform() const { return m_Action.m_ActionButtonTM; }

    void HandleCloseBtnClicked();
    void OnActionButtonPressed();
    void OnActionButtonReleased();

protected:
    bool HasConfig() const override { return m_Config.has_value(); }

private:
    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_PanelParent;
    Ref<Label> m_TitleTM;
    PanelActionBlock m_Action;
    std::optional<UpgradePanelWithActionUIConfig> m_Config;
};

// The timed action of a single zone, with a title and no rows of its own to build.
class UpgradePanlWithActionUISingular : public IUIPanel, public IUpgradePanelUI {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override;
    void Show() override;
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }

    std::vector<Ref<UpgradeEntryUI>> UpgradeUIEntries() const override { return {}; }
    Ref<UpgradeEntrySingularUI> GetSingularUpgradeEntryUI() const;
    Ref<GameObject> GetActionButtonTransform() const { return m_Action.m_ActionButtonTM; }

    void HandleCloseBtnClicked();
    void OnActionButtonPressed();
    void OnActionButtonReleased();

private:
    Ref<Canvas> m_Canvas;
    std::vector<Ref<UpgradeEntrySingularUI>> m_UpgradeEntryUIs;
    Ref<Label> m_TitleTM;
    PanelActionBlock m_Action;
    Ref<TransactionPublisher> m_TransactionPublisher;
    std::optional<UpgradePanelWithActionUISingularConfig> m_Config;
};

} // namespace Tovak
