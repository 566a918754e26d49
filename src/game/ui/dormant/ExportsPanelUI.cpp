/*
 * Shows traders' orders on a panel and an export zone's state on a billboard. The panel keeps a
 * copy of the config given to Build, hands parts of it to its header, order, progress and cooldown
 * views, and passes order clicks back through the callbacks in that config. Init has to run before
 * Build, since the order view reads the capacity and trader sprites through the panel reference
 * set there. The phase on view follows from which phase method was called last and is not worked
 * out from the config. The billboard works apart from the panel and polls its own user.
 */
#include "game/ui/dormant/ExportsPanelUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/widgets/Pulse.h"

namespace Tovak {

REGISTER_CLASS(ExportsHeaderInfoUI);
REGISTER_CLASS(ExportOrderInfoUI);
REGISTER_CLASS(ExportOrderIngressUI);
REGISTER_CLASS(ExportOrderInProgressUI);
REGISTER_CLASS(ExportOrderCooldownUI);
REGISTER_CLASS(ExportsPanelUI);
REGISTER_CLASS(ExportBillboardUI);

namespace {

constexpr double k_BillboardRefreshSeconds = 1;

void SetActive(const Ref<GameObject>& object, bool isActive) {
    if (object)
        object->SetActive(isActive);
}

} // namespace

void ExportResourceRequired::Describe(Fields& fields) {
    fields("Currency", Currency);
    fields("Value", Value);
    fields("ValueMultiplier", ValueMultiplier);
}

void ExportHubOrderUIConfig::Describe(Fields& fields) {
    fields("CustomerName", CustomerName);
    fields("RewardAmt", RewardAmt);
    fields("ResourcesRequired", ResourcesRequired);
}

// The header

void ExportsHeaderInfoUI::Describe(Fields& fields) {
    fields.Required("m_TrainCapacityTM", m_TrainCapacityTM);
    fields.Required("m_HarvestedImage", m_HarvestedImage);
    fields.Required("m_HarvestedTM", m_HarvestedTM);
}

// The icon and count follow the first product. With an empty list they keep what they showed
// before, while the capacity is still refreshed.
void ExportsHeaderInfoUI::Build(double trainCapacity, const std::vector<Bindings::Currency>& usedCurrency) {
    m_TrainCapacityTM->SetText(LargeNumberCalculator::FormatNumber(trainCapacity, "{0:0.0}{1}"));
    if (usedCurrency.empty())
        return;
    const Bindings::Currency product = usedCurrency.front();
    m_HarvestedTM->SetText(
        LargeNumberCalculator::FormatNumber(TovakSDK::Currency->GetCurrencyCount(product), "{0:0.0}{1}"));
    m_HarvestedImage->SetSprite(TovakSDK::Currency->GetCurrencySprite(product));
}

// The order detail

void ExportOrderInfoUI::Describe(Fields& fields) {
    fields.Required("m_NotEnoughExportCapaticyWarning", m_NotEnoughExportCapaticyWarning);
    fields.Required("m_NotEnoughResourceWarning", m_NotEnoughResourceWarning);
    fields.Required("m_AcceptButton", m_AcceptButton);
    fields("m_ActionButtonPulse", m_ActionButtonPulse);
    fields.Required("m_ResourceIcon", m_ResourceIcon);
    fields.Required("m_RewardAmountTM", m_RewardAmountTM);
    fields.Required("m_BtnRewardAmountTM", m_BtnRewardAmountTM);
    fields.Required("m_CustomerTabParent", m_CustomerTabParent);
    fields.Required("m_CustomerIconInOrderDetail", m_CustomerIconInOrderDetail);
    fields.Required("m_AcceptBtn", m_AcceptBtn);
    fields.Required("m_CollectBtn", m_CollectBtn);
    fields.Method("HandleOrderAcceptBtnClick", [this] { HandleOrderAcceptBtnClick(); });
    fields.Method("HandleOrderDeclineBtnClick", [this] { HandleOrderDeclineBtnClick(); });
    fields.Method("HandleOrderCollectBtnClick", [this] { HandleOrderCollectBtnClick(); });
}

// Fills the detail for one order and judges whether it can be accepted. An order that asks 500,
// with a capacity of 400 and a balance of 600, is too large but not short: the capacity warning
// shows, the resource warning stays off and the accept button is disabled. Asking exactly the
// capacity or the balance is allowed.
void ExportOrderInfoUI::Build(int orderIndex, const ExportHubOrderUIConfig& order) {
    m_OrderIndex = orderIndex;
    // An order without resources is shown as the default one, 0 of Wheat with a multiplier of 1,
    // because the front of an empty list must not be read.
    const ExportResourceRequired resource =
        order.ResourcesRequired.empty() ? ExportResourceRequired{} : order.ResourcesRequired.front();
    const double asked = resource.Value;
    const double balance = TovakSDK::Currency->GetCurrencyCount(resource.Currency);
    const bool isTooLarge = asked > m_Panel->ExportCapacity();
    const bool isShort = asked > balance;
    // Once an order is accepted, the button and its pulse are left alone, so a rebuild cannot
    // enable them again. The flag belongs to the whole view and not to one order: selecting
    // another tab keeps the button off until the panel's Build resets the flag.
    if (!IsOrderAccepted) {
        const bool canAccept = !isTooLarge && !isShort;
        m_AcceptButton->SetInteractable(canAccept);
        if (m_ActionButtonPulse) {
            if (canAccept)
                m_ActionButtonPulse->Play();
            else
                m_ActionButtonPulse->Pause();
        }
    }
    m_NotEnoughExportCapaticyWarning->SetActive(isTooLarge);
    m_NotEnoughResourceWarning->SetActive(isShort);
    // Asking 200 at a multiplier of 1.5 puts 300 in this label and 200 in the button's.
    m_RewardAmountTM->SetText(LargeNumberCalculator::FormatNumber(asked * resource.ValueMultiplier, "{0:0.00}{1}"));
    m_BtnRewardAmountTM->SetText(LargeNumberCalculator::FormatNumber(asked, "{0:0.00}{1}"));
    m_CustomerIconInOrderDetail->SetSprite(m_Panel->TraderSprite(orderIndex));
    m_ResourceIcon->SetSprite(TovakSDK::Currency->GetCurrencySprite(resource.Currency));
}

// ShowInformationOnly matches neither test below, so the accept and collect buttons and the trader
// tabs are all hidden and the order's details remain.
void ExportOrderInfoUI::ShowUI(ExportOrderUIState state) {
    Object().SetActive(true);
    const bool actions = state == ExportOrderUIState::ShowActionButtons;
    m_AcceptBtn->SetActive(actions);
    m_CustomerTabParent->SetActive(actions);
    m_CollectBtn->SetActive(state == ExportOrderUIState::ShowCollectButtons);
}

void ExportOrderInfoUI::HideUI() {
    Object().SetActive(false);
}

// The flag is set and the button disabled before the panel is told, so a callback that rebuilds
// this order already finds it accepted.
void ExportOrderInfoUI::HandleOrderAcceptBtnClick() {
    IsOrderAccepted = true;
    m_AcceptButton->SetInteractable(false);
    if (m_ActionButtonPulse)
        m_ActionButtonPulse->Pause();
    m_Panel->OnOrderAccepted(m_OrderIndex);
}

// Declining leaves the accepted flag and the view as they are; what follows is up to the config's
// callback.
void ExportOrderInfoUI::HandleOrderDeclineBtnClick() {
    m_Panel->OnOrderDeclined(m_OrderIndex);
}

void ExportOrderInfoUI::HandleOrderCollectBtnClick() {
    m_Panel->OnOrderCollected(m_OrderIndex);
}

// A trader's tab

void ExportOrderIngressUI::Describe(Fields& fields) {
    fields.Required("m_CustomerImage", m_CustomerImage);
    fields.Method("HandleBtnClick", [this] { HandleBtnClick(); });
}

// The tab remembers its place in the order list, and a click sends that index back to the panel.
// Clicks before this call are ignored, since there is no panel to tell.
void ExportOrderIngressUI::Initialize(Ref<ExportsPanelUI> panel, int orderIndex) {
    m_Panel = panel;
    m_OrderIndex = orderIndex;
    m_CustomerImage->SetSprite(panel->TraderSprite(orderIndex));
    Object().SetActive(true);
}

void ExportOrderIngressUI::HandleBtnClick() {
    if (m_Panel)
        m_Panel->OnOrderSelected(m_OrderIndex);
}

void ExportOrderIngressUI::Hide() {
    Object().SetActive(false);
}

// Delivery and cooldown

void ExportOrderInProgressUI::Describe(Fields& fields) {
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_ProgressText", m_ProgressText);
}

// Progress is a fraction, so 0.42 reads as 42%. At 1 or more the bar goes but the text stays, and
// a finished delivery still shows its percentage.
void ExportOrderInProgressUI::ShowUI(float progress) {
    m_ProgressText->SetText(Format("{0:N0}%", progress * 100));
    m_ProgressBar->SetProgressTo(progress);
    Object().SetActive(true);
    if (progress < 1)
        ShowProgressBar();
    else
        HideProgressBar();
}

void ExportOrderInProgressUI::ShowProgressBar() {
    m_ProgressBar->Object().SetActive(true);
}

void ExportOrderInProgressUI::HideProgressBar() {
    m_ProgressBar->Object().SetActive(false);
}

void ExportOrderInProgressUI::HideUI() {
    Object().SetActive(false);
}

void ExportOrderCooldownUI::Describe(Fields& fields) {
    fields.Required("m_CoolDownTimeTM", m_CoolDownTimeTM);
}

void ExportOrderCooldownUI::ShowUI(float coolDownTime) {
    m_CoolDownTimeTM->SetText(Helper::FormatTime(coolDownTime));
    Object().SetActive(true);
}

void ExportOrderCooldownUI::HideUI() {
    Object().SetActive(false);
}

// The panel

void ExportsPanelUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PanelParent", m_PanelParent);
    fields.Required("m_ExportHeaderInfoUI", m_ExportHeaderInfoUI);
    fields.Required("m_ExportOrderInfoUI", m_ExportOrderInfoUI);
    fields.Required("m_ExportOrderInProgressUI", m_ExportOrderInProgressUI);
    fields.Required("m_ExportOrderCooldownUI", m_ExportOrderCooldownUI);
    fields("m_ExportOrderRequestIngressUIs", m_ExportOrderRequestIngressUIs);
    fields("TraderSprites", TraderSprites);
    fields.Method("HandleCloseBtnClicked", [this] { HandleCloseBtnClicked(); });
}

void ExportsPanelUI::Init(Ref<UIPanelManager> panelManager) {
    m_UIPanelManager = panelManager;
    m_ExportOrderInfoUI->Init(this);
    m_ExportHeaderInfoUI->Init(this);
}

// An index that is negative or past the end gives an empty reference, so the sprite list may be
// shorter than the order list.
Ref<Sprite> ExportsPanelUI::TraderSprite(int orderIndex) const {
    return orderIndex >= 0 && orderIndex < static_cast<int>(TraderSprites.size())
               ? TraderSprites[static_cast<std::size_t>(orderIndex)]
               : Ref<Sprite>();
}

// Takes a whole new config, callbacks included, and starts on its accepted order. The cast is to a
// reference, so a config of another type throws std::bad_cast.
void ExportsPanelUI::Build(const IPanelConfig& config) {
    m_Config = dynamic_cast<const ExportsPanelUIConfig&>(config);
    m_CurrentSelectedOrder = m_Config.AcceptedOrderIndex;
    m_ExportHeaderInfoUI->Build(m_Config.ExportCapacity, m_Config.ExportProducts);
    // The flag is cleared before the order is built, because the order view leaves its accept
    // button untouched while the flag is set. The config is stored earlier still, as that same
    // build reads the capacity from it.
    m_ExportOrderInfoUI->ResetIsOrderAccepted();
    BuildSelectedOrder();
}

// Copies the values that change while the panel is in use; the title, products and callbacks stay
// those of the last Build. The header is redrawn at once, but the other views take up the new
// values when they are next built or shown. The selected order does not move, even if the accepted
// index does.
void ExportsPanelUI::UpdatePanel(const IPanelConfig& config) {
    const auto& update = dynamic_cast<const ExportsPanelUIConfig&>(config);
    m_Config.RemainingCoolDownTime = update.RemainingCoolDownTime;
    m_Config.OrderProgress = update.OrderProgress;
    m_Config.ExportHubOrderUIConfigs = update.ExportHubOrderUIConfigs;
    m_Config.ExportCapacity = update.ExportCapacity;
    m_Config.AcceptedOrderIndex = update.AcceptedOrderIndex;
    m_ExportHeaderInfoUI->Build(m_Config.ExportCapacity, m_Config.ExportProducts);
}

void ExportsPanelUI::Show() {
    m_Canvas->SetEnabled(true);
    m_PanelParent->SetActive(true);
}

void ExportsPanelUI::Hide() {
    // The panel manager counts a panel as open while its canvas is on.
    m_Canvas->SetEnabled(false);
    m_PanelParent->SetActive(false);
    // Runs on every Hide, whether from the close button or another caller, and comes last so that
    // the callback finds the panel already off.
    m_Config.OnPanelClosed();
}

// The bounds check covers an empty order list and an index such as -1; the detail then keeps its
// earlier content.
void ExportsPanelUI::BuildSelectedOrder() {
    const auto& orders = m_Config.ExportHubOrderUIConfigs;
    if (m_CurrentSelectedOrder >= 0 && m_CurrentSelectedOrder < static_cast<int>(orders.size()))
        m_ExportOrderInfoUI->Build(m_CurrentSelectedOrder, orders[static_cast<std::size_t>(m_CurrentSelectedOrder)]);
}

void ExportsPanelUI::SelectOrder(int orderIndex) {
    m_CurrentSelectedOrder = orderIndex;
    BuildSelectedOrder();
}

void ExportsPanelUI::OnOrderAccepted(int orderIndex) {
    m_Config.OnOrderAccepted(orderIndex);
}

void ExportsPanelUI::OnOrderDeclined(int orderIndex) {
    m_Config.OnOrderRejected(orderIndex);
}

void ExportsPanelUI::OnOrderCollected(int orderIndex) {
    m_Config.OnCollectReward(orderIndex);
}

// Ties tabs to orders by position. With 2 orders and 4 tabs, tabs 0 and 1 get their orders and
// tabs 2 and 3 are hidden; orders beyond the last tab get none.
void ExportsPanelUI::BuildOrderSeletionPanel() {
    const int orders = static_cast<int>(m_Config.ExportHubOrderUIConfigs.size());
    for (int i = 0; i < static_cast<int>(m_ExportOrderRequestIngressUIs.size()); ++i) {
        const Ref<ExportOrderIngressUI>& tab = m_ExportOrderRequestIngressUIs[static_cast<std::size_t>(i)];
        if (i < orders)
            tab->Initialize(this, i);
        else
            tab->Hide();
    }
    // Selecting the same index again rebuilds the detail from the current orders, which
    // UpdatePanel may have replaced.
    SelectOrder(m_CurrentSelectedOrder);
    m_ExportOrderInfoUI->ShowUI(ExportOrderUIState::ShowActionButtons);
    m_ExportOrderCooldownUI->HideUI();
    m_ExportOrderInProgressUI->HideUI();
}

// The order detail is not rebuilt here, so it keeps the order that was last built into it.
void ExportsPanelUI::BuildOrderInProgressPanel() {
    m_ExportOrderInfoUI->ShowUI(ExportOrderUIState::ShowInformationOnly);
    m_ExportOrderCooldownUI->HideUI();
    m_ExportOrderInProgressUI->ShowUI(m_Config.OrderProgress);
}

void ExportsPanelUI::BuildOrderCompletedPanel() {
    m_ExportOrderInfoUI->ShowUI(ExportOrderUIState::ShowCollectButtons);
    // The bar alone is hidden, so a percentage text already on view stays there with the collect
    // button.
    m_ExportOrderInProgressUI->HideProgressBar();
    m_ExportOrderCooldownUI->HideUI();
}

void ExportsPanelUI::BuildCoolDownPanel() {
    m_ExportOrderInfoUI->HideUI();
    m_ExportOrderInProgressUI->HideUI();
    // The time is written once per call, so a countdown needs UpdatePanel and then this method
    // again.
    m_ExportOrderCooldownUI->ShowUI(m_Config.RemainingCoolDownTime);
}

// The billboard

void ExportBillboardUI::Describe(Fields& fields) {
    fields.Required("m_CoolDownTimeTM", m_CoolDownTimeTM);
    fields.Required("m_FillImage", m_FillImage);
    fields.Required("m_ExportAvailableUI", m_ExportAvailableUI);
    fields.Required("m_DeliverInProgressUI", m_DeliverInProgressUI);
    fields.Required("m_DeliveredUI", m_DeliveredUI);
    fields.Required("m_OnCooldownUI", m_OnCooldownUI);
}

void ExportBillboardUI::Show() {
    Object().SetActive(true);
    // A routine left from an earlier Show is stopped first, so repeated calls leave one refresh
    // running and not several.
    m_Refresh.Stop();
    m_Refresh = StartRoutine(RefreshEverySecond());
}

void ExportBillboardUI::Hide() {
    m_Refresh.Stop();
    Object().SetActive(false);
}

// Refreshing before the wait sets the look at the start and not a second later. The loop has no
// end of its own; Hide or another Show stops it.
Routine ExportBillboardUI::RefreshEverySecond() {
    while (true) {
        HandleUI();
        co_await Seconds(k_BillboardRefreshSeconds);
    }
}

void ExportBillboardUI::Only(const Ref<GameObject>& look) {
    for (const Ref<GameObject>& each : {m_ExportAvailableUI, m_DeliverInProgressUI, m_DeliveredUI, m_OnCooldownUI})
        SetActive(each, each == look);
}

// Progress is judged before cooldown. A progress of 0.4 shows the delivery with its fill at 0.4,
// and 1 shows it as delivered even if a cooldown remains. At 0 the cooldown time decides between
// cooling down and available. Until a user is set, the looks stay as they are.
void ExportBillboardUI::HandleUI() {
    if (!m_User)
        return;
    const float progress = m_User->GetOrderProgress();
    if (progress > 0 && progress < 1) {
        m_FillImage->SetFillAmount(progress);
        Only(m_DeliverInProgressUI);
    } else if (progress >= 1) {
        Only(m_DeliveredUI);
    } else if (const float cooldown = m_User->GetRemainingCoolDownTime(); cooldown > 0) {
        m_CoolDownTimeTM->SetText(Helper::FormatTime(cooldown));
        Only(m_OnCooldownUI);
    } else {
        Only(m_ExportAvailableUI);
    }
}

} // namespace Tovak
