/*
 * Runs export orders through a cycle of phases: an accepted order goes from Selecting to
 * Delivering, a full progress leads to Delivered, a collected reward or a rejection leads to
 * Cooling, and the end of the cooldown leads back to Selecting. Update moves the two timed phases
 * on, and the panel's callbacks move the others. Each change ends in Refresh, which hands an open
 * panel a new config before it builds the view for the current phase.
 */
#include "game/dev/ExportsRig.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/hud/UIMenuManager.h"
#include "game/ui/panels/UIPanelManager.h"

namespace Tovak {

REGISTER_CLASS(ExportsRig);

void ExportsRig::Describe(Fields& fields) {
    fields("m_Billboard", m_Billboard);
    fields.Required("m_RewardOrigin", m_RewardOrigin);
    fields.Required("m_Products", m_Products);
    fields.Required("m_Orders", m_Orders);
    fields("m_ExportCapacity", m_ExportCapacity);
    fields("m_Stock", m_Stock);
    fields("m_DeliverySeconds", m_DeliverySeconds);
    fields("m_CooldownSeconds", m_CooldownSeconds);
    fields.Method("OpenPanel", [this] { OpenPanel(); });
}

void ExportsRig::Start() {
    CurrencyManager& wallet = *TovakSDK::Currency;
    // Products are topped up to m_Stock, not by it: with a stock of 100 and 30 in the wallet, 70
    // is added, and a larger balance is left alone.
    for (const Bindings::Currency product : m_Products)
        if (const double balance = wallet.GetCurrencyCount(product); balance < m_Stock)
            wallet.IncrementCurrencyCountBy(product, m_Stock - balance);
    if (m_Billboard) {
        m_Billboard->Initizalize(this);
        m_Billboard->Show();
    }
}

Ref<ExportsPanelUI> ExportsRig::Panel() const {
    return TovakSDK::UIPanel->GetUpgradePanelUIFor(UIPanelType::ExportsPanel).As<ExportsPanelUI>();
}

ExportsPanelUIConfig ExportsRig::Config() {
    ExportsPanelUIConfig config;
    config.Title = "Exports";
    config.ExportProducts = m_Products;
    config.RemainingCoolDownTime = m_Cooldown;
    config.OrderProgress = m_Progress;
    config.ExportHubOrderUIConfigs = m_Orders;
    config.OnOrderAccepted = {this, &ExportsRig::OnRequestAccepted};
    config.OnOrderRejected = {this, &ExportsRig::OnRequestRejected};
    config.OnCollectReward = {this, &ExportsRig::OnCollectReward};
    // Once this flag is cleared, Refresh does nothing, but Update still runs the delivery and the
    // cooldown to their ends.
    config.OnPanelClosed = {this, [this] { m_IsOpen = false; }};
    config.ExportCapacity = m_ExportCapacity;
    config.AcceptedOrderIndex = m_AcceptedOrder;
    return config;
}

void ExportsRig::OpenPanel() {
    TovakSDK::UIPanel->BuildAndShowPanel(UIPanelType::ExportsPanel, Config());
    // The flag has to be set before Refresh, which returns at once without it.
    m_IsOpen = true;
    Refresh();
}

void ExportsRig::Refresh() {
    const Ref<ExportsPanelUI> panel = Panel();
    // A closed panel also keeps the billboard below from being refreshed.
    if (!m_IsOpen || !panel)
        return;
    TovakSDK::UIPanel->UpdatePanel(UIPanelType::ExportsPanel, Config());
    switch (m_Phase) {
    case Phase::Selecting: panel->BuildOrderSeletionPanel(); break;
    case Phase::Delivering: panel->BuildOrderInProgressPanel(); break;
    case Phase::Delivered: panel->BuildOrderCompletedPanel(); break;
    case Phase::Cooling: panel->BuildCoolDownPanel(); break;
    }
    if (m_Billboard)
        m_Billboard->HandleUI();
}

void ExportsRig::Update() {
    const float step = Time::Delta();
    if (m_Phase == Phase::Delivering) {
        // With a delivery of 6 seconds, a step of 0.03 adds 0.005. The cap holds the progress at
        // exactly 1 however long the last frame was.
        m_Progress = std::min(1.f, m_Progress + step / m_DeliverySeconds);
        Refresh();
        // The delivery shows its end before the collect button comes.
        if (m_Progress >= 1) {
            m_Phase = Phase::Delivered;
            Refresh();
        }
    } else if (m_Phase == Phase::Cooling) {
        m_Cooldown = std::max(0.f, m_Cooldown - step);
        if (m_Cooldown <= 0) {
            m_Phase = Phase::Selecting;
            // This does not look at m_IsOpen, unlike Refresh, so a panel that exists gets its
            // orders built anew even while it is closed.
            if (const Ref<ExportsPanelUI> panel = Panel())
                panel->Build(Config());
        }
        Refresh();
    }
}

void ExportsRig::OnRequestAccepted(int orderIndex) {
    // An index outside the orders, or an acceptance while another order is under way, takes no
    // goods and changes nothing.
    if (m_Phase != Phase::Selecting || orderIndex < 0 || orderIndex >= static_cast<int>(m_Orders.size()))
        return;
    const ExportHubOrderUIConfig& order = m_Orders[static_cast<std::size_t>(orderIndex)];
    // Only the first required resource is taken from the wallet; an order that requires none costs
    // nothing.
    if (!order.ResourcesRequired.empty())
        TovakSDK::Currency->ReduceCurrencyCountBy(order.ResourcesRequired.front().Currency,
                                                  order.ResourcesRequired.front().Value);
    m_AcceptedOrder = orderIndex;
    m_Phase = Phase::Delivering;
    m_Progress = 0;
    Refresh();
}

// The index does not matter: rejecting one order sends the whole list into the cooldown.
void ExportsRig::OnRequestRejected(int) {
    if (m_Phase == Phase::Selecting)
        StartCooldown();
}

void ExportsRig::OnCollectReward(int orderIndex) {
    // StartCooldown leaves the Delivered phase, so a second call for the same delivery stops here
    // and pays nothing.
    if (m_Phase != Phase::Delivered)
        return;
    const ExportHubOrderUIConfig& order = m_Orders[static_cast<std::size_t>(orderIndex)];
    const ExportResourceRequired resource =
        order.ResourcesRequired.empty() ? ExportResourceRequired{} : order.ResourcesRequired.front();
    // The reward is the amount times its multiplier, so 20 goods at 1.5 come to 30 coins.
    TovakSDK::UIMenu->FlyToTopPanel(Bindings::Currency::Coin, m_RewardOrigin,
                                    CollectionData::InTenths(resource.Value * resource.ValueMultiplier));
    StartCooldown();
}

void ExportsRig::StartCooldown() {
    m_Phase = Phase::Cooling;
    m_Progress = 0;
    m_Cooldown = m_CooldownSeconds;
    Refresh();
}

} // namespace Tovak
