/*
 * Passes sheaves along a chain on two timers: Tick gathers a load from the station's rack and
 * moves items from an open cart to the stall, and Serve hands the stall's items to the front of
 * the queue. m_Taken, m_Cart and m_IsCartOpen carry the state of a load from one tick to the next.
 * The station's panel is fed from the same tick, with a config made afresh each time.
 */
#include "game/dev/FieldsRig.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/production/collectors/dormant/GoodsFieldStation.h"
#include "game/production/items/dormant/StockingSystem.h"
#include "game/production/trucks/dormant/ProductCart.h"
#include "game/production/trucks/dormant/Transports.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/ui/panels/dormant/OneActionButtonPanelUI.h"

#include <fmt/format.h>

namespace Tovak {

REGISTER_CLASS(QueueWalker);
REGISTER_CLASS(FieldsRig);

void QueueWalker::PositionUpdated(QueueSystem&, const PosRot& newPosRot) {
    // Ends the walk that may still be running, so that a walker given a new place on the way heads
    // there from where he is and is not pulled two ways.
    Tween::Kill(Object());
    Tween::Move(Object(), newPosRot.LocalPos, k_StepSeconds).Ease(Ease::Linear);
    Tween::Rotate(Object(), newPosRot.LocalRot, k_StepSeconds);
}

void FieldsRig::Describe(Fields& fields) {
    fields.Required("m_Station", m_Station);
    fields.Required("m_Transport", m_Transport);
    fields.Required("m_Stall", m_Stall);
    fields.Required("m_Queue", m_Queue);
    fields("m_Customers", m_Customers);
    fields.Required("m_Exit", m_Exit);
    fields("m_Status", m_Status);
    fields("m_CartLoad", m_CartLoad);
    fields.Required("m_Panel", m_Panel);
    fields("m_OpenPanelButton", m_OpenPanelButton);
    fields("m_ActionIcon", m_ActionIcon);
    fields.Method("ShowPanel", [this] { ShowPanel(); });
}

OneActionButtonPanelUIConfig FieldsRig::PanelConfig() {
    LocalizationManager& texts = *TovakSDK::Localization;
    OneActionButtonPanelUIConfig config;
    // The station's texts are keys, with a line break after the first.
    std::string action = m_Station->ActionText();
    // Trims the end of the key, so that "KEY\n" is looked up as "KEY". The cast is needed because
    // isspace is undefined for a negative char.
    while (!action.empty() && std::isspace(static_cast<unsigned char>(action.back())))
        action.pop_back();
    config.ActionText = texts.GetText(action);
    config.ActionUnavailableText = texts.GetText(m_Station->ActionUnavailableText());
    config.ActionRemainingTime = m_Station->GetActionTime();
    config.Icon = m_Station->ActionIcon() ? m_Station->ActionIcon() : m_ActionIcon;
    config.IsActionEnabled = m_Station->IsActionEnabled();
    config.OnActionStart = {this, [this] { m_Station->OnStationActionStart(); }};
    config.OnActionEnd = {this, [this] { m_Station->OnStationActionEnd(); }};
    // Brings back the button that ShowPanel hid, so that the panel can be opened again.
    config.OnClosePanel = {this, [this] {
                               if (m_OpenPanelButton)
                                   m_OpenPanelButton->SetActive(true);
                           }};
    return config;
}

void FieldsRig::ShowPanel() {
    if (m_OpenPanelButton)
        m_OpenPanelButton->SetActive(false);
    m_Panel->Build(PanelConfig());
    m_Panel->UpdatePanel(PanelConfig());
    m_Panel->Show();
}

void FieldsRig::Start() {
    // PanelConfig reads its texts, time and state from the station, so the station is initialised
    // before ShowPanel asks for a config.
    m_Station->Initialize(nullptr);
    m_Panel->Init(nullptr);
    ShowPanel();
    for (const Ref<QueueWalker>& customer : m_Customers) {
        const PosRot place = m_Queue->EnqueueAndGetPosRot(customer);
        // At the start the customers are set down on their places; they walk only when the queue
        // moves later.
        customer->Object().SetPositionAndRotation(place.LocalPos, place.LocalRot);
    }
    Every(k_TickSeconds, k_TickSeconds, [this] { Tick(); });
    Every(k_ServeSeconds, k_ServeSeconds, [this] { Serve(); });
    ShowStatus();
}

void FieldsRig::Tick() {
    if (m_Panel->GetCanvas()->IsEnabled())
        m_Panel->UpdatePanel(PanelConfig());
    // Nothing in this class clears m_Cart, so the next load waits until the reference itself turns
    // false.
    if (!m_Cart)
        SendCart();
    // At most one item moves per tick, so four items take four ticks, about 1.6 seconds, and a
    // full stall leaves the rest on the cart.
    if (m_Cart && m_IsCartOpen && m_Cart->HasItemForPickup() && !m_Stall->IsStockFull())
        m_Stall->AddItem(m_Cart->GetItem());
    ShowStatus();
}

// The sheaves are taken from the rack as they land there, and go back to the pool, from which the cart is filled once
// a whole load has been taken.
void FieldsRig::SendCart() {
    // m_Taken outlives the call. With a load of 4 and 3 sheaves on the rack, this call takes 3 and
    // returns, and a later tick takes the fourth and sends the cart.
    while (m_Taken < m_CartLoad)
        if (const Ref<Item> sheaf = m_Station->TryConsumeFromCapacity()) {
            GameManager::Instance()->GetManager<LevelPool>()->ReturnItemToPool(sheaf);
            ++m_Taken;
        } else {
            return;
        }
    m_Taken = 0;
    // Cleared before the new cart is asked for, so that the last cart's flag does not let Tick
    // unload this one before it is ready.
    m_IsCartOpen = false;
    m_Cart = m_Transport->BringProductCartOfType(Item::Type::WheatCollectable, 2);
    m_Cart->OnProductCartReady.Connect(this, [this] { m_IsCartOpen = true; });
}

// The front customer takes the top sheaf, walks off, and joins the back of the line again.
void FieldsRig::Serve() {
    // Both ends are checked before either is touched, so no sheaf leaves the stall without a
    // customer to take it.
    if (m_Stall->IsStockEmpty() || m_Queue->ElementsInQueue() == 0)
        return;
    GameManager::Instance()->GetManager<LevelPool>()->ReturnItemToPool(m_Stall->RemoveItem());
    const Ref<QueueWalker> customer = m_Queue->DequeueAndNotifyOthers().As<QueueWalker>();
    ++m_Served;
    // The exit is given to him as if it were a place in the queue, which reuses the same walk.
    customer->PositionUpdated(*m_Queue, {m_Exit->Position(), m_Exit->Rotation()});
    // The walk out takes 0.6 seconds and this runs after 1.2, so he stands at the exit for the
    // other 0.6. He is out of the queue until then, which is shorter than the 1.5 seconds between
    // servings. The reference is checked because he may be gone by that time.
    After(QueueWalker::k_StepSeconds * 2, [this, customer] {
        if (customer)
            customer->PositionUpdated(*m_Queue, m_Queue->EnqueueAndGetPosRot(customer));
    });
    ShowStatus();
}

void FieldsRig::ShowStatus() const {
    if (m_Status)
        m_Status->SetText(fmt::format("Rack {}   Stall {}   Served {}", m_Station->ResourceAvailableAtWarehouse(),
                                      m_Stall->ItemsInStock(), m_Served));
}

} // namespace Tovak
