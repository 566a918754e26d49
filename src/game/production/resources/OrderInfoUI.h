#pragma once

#include "game/production/trucks/ResourceOrder.h"
#include "game/sdk/core/IManager.h"

namespace Tovak {

class TovakPool;

// One kind of goods in an order bubble.
class OrderInfoUIEntry : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(Item::Type itemType, int quantity);

private:
    Ref<Image> m_IconBG;
    Ref<Image> m_Icon;
    Ref<Label> m_ValueTM;
};

// The bubble that shows what a goods train waits for.
class OrderInfoUI : public Component {
public:
    void Describe(Fields& fields) override;

    // One entry for each kind, with the sum of its orders. Kinds beyond the last entry are not shown.
    void Setup(const std::vector<ResourceOrder>& orders);
    void SetCustomerIcon(Ref<Sprite> sprite);

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool isShown);

    Ref<Image> m_CustomerIcon;
    Ref<Canvas> m_Canvas;
    std::vector<Ref<OrderInfoUIEntry>> m_OrderInfoUIEntries;
};

// Lends out order bubbles. One comes hidden, for the caller to show.
class OrderInfoUIManager : public Component, public IManager {
public:
    static constexpr std::string_view Pool_Id = "OrderInfoUI_Pool_Key";

    void Describe(Fields& fields) override;
    void OnAwake() override;

    Ref<OrderInfoUI> GetOrderInfoUI();
    void ReturnOrderInfoUI(Ref<OrderInfoUI> orderInfoUI);

private:
    Ref<TovakPool> m_Pool;
    Ref<OrderInfoUI> m_BubbleTemplate;
};

} // namespace Tovak
