#pragma once

#include "engine/core/Routine.h"
#include "game/sdk/Bindings.h"
#include "game/ui/panels/IUIPanel.h"

namespace Tovak {

class ExportsPanelUI;
class Pulse;
class TovakProgressBar;

// What one order asks: an amount of a resource, whose reward is that amount times the multiplier.
struct ExportResourceRequired {
    Bindings::Currency Currency = Bindings::Currency::Wheat;
    double Value = 0;
    double ValueMultiplier = 1;

    void Describe(Fields& fields);
};

// One trader's order. Only its first resource counts.
struct ExportHubOrderUIConfig {
    std::string CustomerName;
    double RewardAmt = 0;
    std::vector<ExportResourceRequired> ResourcesRequired;

    void Describe(Fields& fields);
};

// Everything the export panel shows, filled by the zone that uses it.
struct ExportsPanelUIConfig : IPanelConfig {
    std::string Title;
    std::vector<Bindings::Currency> ExportProducts;
    float RemainingCoolDownTime = 0;
    float OrderProgress = 0;
    std::vector<ExportHubOrderUIConfig> ExportHubOrderUIConfigs;
    Callback<int> OnOrderAccepted;
    Callback<int> OnOrderRejected;
    Callback<int> OnCollectReward;
    Action OnPanelClosed;
    double ExportCapacity = 0;
    int AcceptedOrderIndex = 0;
};

// The zone side of the export panel and its billboard.
class IExportPanelUIUser {
public:
    virtual ~IExportPanelUIUser() = default;

    virtual float GetRemainingCoolDownTime() const = 0;
    virtual double GetTrainCapacity() const = 0;
    virtual std::vector<Bindings::Currency> GetExportableResources() const = 0;
    virtual float GetOrderProgress() const = 0;
    virtual std::vector<ExportHubOrderUIConfig> GetExportHubOrderUIConfigs() const = 0;
    virtual void OnRequestAccepted(int orderIndex) = 0;
    virtual void OnRequestRejected(int orderIndex) = 0;
    virtual void OnCollectReward(int orderIndex) = 0;
};

NAMED_ENUM(ExportOrderUIState, ShowActionButtons, ShowCollectButtons, ShowInformationOnly);

// The head of the panel: what a train can carry, and the stock of the first exported good.
class ExportsHeaderInfoUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ExportsPanelUI> panel) { m_Panel = panel; }
    void Build(double trainCapacity, const std::vector<Bindings::Currency>& usedCurrency);

private:
    Ref<Label> m_TrainCapacityTM;
    Ref<Image> m_HarvestedImage;
    Ref<Label> m_HarvestedTM;
    Ref<ExportsPanelUI> m_Panel;
};

// The selected order: what it asks, what it pays, and the buttons of its phase.
class ExportOrderInfoUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<ExportsPanelUI> panel) { m_Panel = panel; }

    void Build(int orderIndex, const ExportHubOrderUIConfig& order);
    void ShowUI(ExportOrderUIState state);
    void HideUI();
    void ResetIsOrderAccepted() { IsOrderAccepted = false; }

    void HandleOrderAcceptBtnClick();
    void HandleOrderDeclineBtnClick();
    void HandleOrderCollectBtnClick();

    bool IsOrderAccepted = false;

private:
    Ref<GameObject> m_NotEnoughExportCapaticyWarning;
    Ref<GameObject> m_NotEnoughResourceWarning;
    Ref<Button> m_AcceptButton;
    Ref<Pulse> m_ActionButtonPulse;
    Ref<Image> m_ResourceIcon;
    Ref<Label> m_RewardAmountTM;
    Ref<Label> m_BtnRewardAmountTM;
    Ref<GameObject> m_CustomerTabParent;
    Ref<Image> m_CustomerIconInOrderDetail;
    Ref<GameObject> m_AcceptBtn;
    Ref<GameObject> m_CollectBtn;
    int m_OrderIndex = 0;
    Ref<ExportsPanelUI> m_Panel;
};

// A trader's tab, which selects its order.
class ExportOrderIngressUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(Ref<ExportsPanelUI> panel, int orderIndex);
    void HandleBtnClick();
    void Hide();
    void OnSelect() {}
    void OnDeselect() {}

private:
    Ref<Image> m_CustomerImage;
    int m_OrderIndex = 0;
    Ref<ExportsPanelUI> m_Panel;
};

class ExportOrderInProgressUI : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowUI(float progress);
    void ShowProgressBar();
    void HideProgressBar();
    void HideUI();

private:
    Ref<TovakProgressBar> m_ProgressBar;
    Ref<Label> m_ProgressText;
};

class ExportOrderCooldownUI : public Component {
public:
    void Describe(Fields& fields) override;
    void ShowUI(float coolDownTime);
    void HideUI();

private:
    Ref<Label> m_CoolDownTimeTM;
};

// Traders' export orders: pick one, accept or decline it, follow its delivery, collect, and wait out the cooldown.
class ExportsPanelUI : public IUIPanel {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<UIPanelManager> panelManager) override;
    void Build(const IPanelConfig& config) override;
    void UpdatePanel(const IPanelConfig& config) override;
    void Show() override;
    void Hide() override;
    Ref<Canvas> GetCanvas() const override { return m_Canvas; }

    void SelectOrder(int orderIndex);
    void OnOrderSelected(int orderIndex) { SelectOrder(orderIndex); }
    void OnOrderAccepted(int orderIndex);
    void OnOrderDeclined(int orderIndex);
    void OnOrderCollected(int orderIndex);
    double ExportCapacity() const { return m_Config.ExportCapacity; }
    void HandleCloseBtnClicked() { Hide(); }

    void BuildOrderSeletionPanel();
    void BuildOrderInProgressPanel();
    void BuildOrderCompletedPanel();
    void BuildCoolDownPanel();
    void BuildUI() {}

    Ref<Sprite> TraderSprite(int orderIndex) const;
    int CurrentSelectedOrder() const { return m_CurrentSelectedOrder; }

private:
    void BuildSelectedOrder();

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_PanelParent;
    Ref<ExportsHeaderInfoUI> m_ExportHeaderInfoUI;
    Ref<ExportOrderInfoUI> m_ExportOrderInfoUI;
    Ref<ExportOrderInProgressUI> m_ExportOrderInProgressUI;
    Ref<ExportOrderCooldownUI> m_ExportOrderCooldownUI;
    std::vector<Ref<ExportOrderIngressUI>> m_ExportOrderRequestIngressUIs;
    std::vector<Ref<Sprite>> TraderSprites;
    Ref<UIPanelManager> m_UIPanelManager;
    ExportsPanelUIConfig m_Config;
    int m_CurrentSelectedOrder = 0;
};

// The world sign of an export zone, in one of its four looks: available, delivering, delivered, cooling down.
class ExportBillboardUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Initizalize(Ref<IExportPanelUIUser> user) { m_User = user; }
    void Show();
    void Hide();
    void HandleUI();

private:
    Routine RefreshEverySecond();
    void Only(const Ref<GameObject>& look);

    Ref<Label> m_CoolDownTimeTM;
    Ref<Image> m_FillImage;
    Ref<GameObject> m_ExportAvailableUI;
    Ref<GameObject> m_DeliverInProgressUI;
    Ref<GameObject> m_DeliveredUI;
    Ref<GameObject> m_OnCooldownUI;

    Ref<IExportPanelUIUser> m_User;
    RoutineHandle m_Refresh;
};

} // namespace Tovak
