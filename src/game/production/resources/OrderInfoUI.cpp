/*
 * Shows the contents of orders in pooled bubbles. The manager sets up the pool when it awakes,
 * then lends bubbles out and takes them back; a bubble's Setup adds up the orders by kind and
 * spreads the sums over its fixed set of entries.
 */
#include "game/production/resources/OrderInfoUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(OrderInfoUIEntry);
REGISTER_CLASS(OrderInfoUI);
REGISTER_CLASS(OrderInfoUIManager);

namespace {

constexpr int k_PoolSize = 3;

} // namespace

void OrderInfoUIEntry::Describe(Fields& fields) {
    fields.Required("m_IconBG", m_IconBG);
    fields.Required("m_Icon", m_Icon);
    fields.Required("m_ValueTM", m_ValueTM);
}

void OrderInfoUIEntry::Setup(Item::Type itemType, int quantity) {
    // Items have no sprite lookup of their own here: the kind is mapped to its currency, and that
    // sprite serves both images.
    const Ref<Sprite> sprite = TovakSDK::Currency->GetCurrencySprite(ItemTypeExtentions::Currency(itemType));
    m_IconBG->SetSprite(sprite);
    m_Icon->SetSprite(sprite);
    m_ValueTM->SetText(std::to_string(quantity));
}

void OrderInfoUI::Describe(Fields& fields) {
    fields.Required("m_CustomerIcon", m_CustomerIcon);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_OrderInfoUIEntries", m_OrderInfoUIEntries);
}

void OrderInfoUI::Setup(const std::vector<ResourceOrder>& orders) {
    // Orders for 2 coal, 1 charcoal and 3 coal become two sums, coal 5 and charcoal 1, so a kind
    // takes up one entry however often it is ordered.
    OrderedMap<Item::Type, int> sums;
    for (const ResourceOrder& order : orders)
        sums[order.Item] += order.Quantity;

    auto sum = sums.begin();
    // The loop runs over the entries and not the sums, so entries left over from an earlier use of
    // the bubble are switched off. With two sums and three entries, the third is hidden; sums
    // beyond the last entry are not shown.
    for (const Ref<OrderInfoUIEntry>& entry : m_OrderInfoUIEntries) {
        entry->Object().SetActive(sum != sums.end());
        if (sum == sums.end())
            continue;
        entry->Setup(sum->first, sum->second);
        ++sum;
    }
}

void OrderInfoUI::SetCustomerIcon(Ref<Sprite> sprite) {
    m_CustomerIcon->SetSprite(sprite);
}

void OrderInfoUI::SetShown(bool isShown) {
    Object().SetActive(isShown);
    m_Canvas->SetEnabled(isShown);
}

void OrderInfoUIManager::Describe(Fields& fields) {
    fields.Required("m_Pool", m_Pool);
    fields.Required("m_BubbleTemplate", m_BubbleTemplate);
}

void OrderInfoUIManager::OnAwake() {
    // This has to run before the first GetOrderInfoUI, which draws on the pool registered here
    // under the same id.
    m_Pool->SetupPool(Pool_Id, {m_BubbleTemplate, k_PoolSize});
}

Ref<OrderInfoUI> OrderInfoUIManager::GetOrderInfoUI() {
    return m_Pool->GetFromPool<OrderInfoUI>(Pool_Id);
}

void OrderInfoUIManager::ReturnOrderInfoUI(Ref<OrderInfoUI> orderInfoUI) {
    m_Pool->ReturnToPool(orderInfoUI);
}

} // namespace Tovak
