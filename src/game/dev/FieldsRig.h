#pragma once

#include "game/production/items/dormant/QueueSystem.h"

namespace Tovak {

class GoodsFieldStation;
class ITransportManager;
class OneActionButtonPanelUI;
struct OneActionButtonPanelUIConfig;
class ProductCart;
class StockingSystem;

// Somebody in a queue, who walks to each place he is given.
class QueueWalker : public Component, public IQueueElement {
public:
    static constexpr float k_StepSeconds = 0.6f;

    void PositionUpdated(QueueSystem& queueSystem, const PosRot& newPosRot) override;
};

// What the older goods pieces need around them to work together, and nothing else: it sets the field station up
// without a train zone, builds the station's one-button panel and keeps it up to date, sends the rack's sheaves off in
// a product cart, stocks the stall from the cart and serves the queue from the stall.
class FieldsRig : public Component {
public:
    static constexpr double k_TickSeconds = 0.4;
    static constexpr double k_ServeSeconds = 1.5;

    void Describe(Fields& fields) override;

    int Served() const { return m_Served; }

    // The panel again, after its close button.
    void ShowPanel();

protected:
    void Start() override;

private:
    void Tick();
    void Serve();
    void SendCart();
    void ShowStatus() const;
    OneActionButtonPanelUIConfig PanelConfig();

    Ref<GoodsFieldStation> m_Station;
    Ref<ITransportManager> m_Transport;
    Ref<StockingSystem> m_Stall;
    Ref<QueueSystem> m_Queue;
    std::vector<Ref<QueueWalker>> m_Customers;
    Ref<GameObject> m_Exit;
    Ref<Label> m_Status;
    Ref<OneActionButtonPanelUI> m_Panel;
    Ref<GameObject> m_OpenPanelButton;
    // For a station without a zone, whose icon it would be.
    Ref<Sprite> m_ActionIcon;
    int m_CartLoad = 4;

    Ref<ProductCart> m_Cart;
    bool m_IsCartOpen = false;
    int m_Taken = 0;
    int m_Served = 0;
};

} // namespace Tovak
