/*
 * Shows a stock's content as a label with item icons, and repaints it when the stock signals a
 * capacity change. Setup binds the counter to one stock at a time and can be called again to move
 * it to another. Visibility is separate from the content: SetShown switches the canvas and the
 * object together.
 */
#include "game/ui/world/stock/CounterUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/production/items/IStock.h"
#include "game/ui/world/stock/CounterUIManager.h"

namespace Tovak {

REGISTER_CLASS(CounterUI);

void CounterUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_CounterTM", m_CounterTM);
    fields.Required("m_BGCounterIconImg", m_BGCounterIconImg);
    fields.Required("m_CounterIconImg", m_CounterIconImg);
    fields.Required("m_EmptyIconImg", m_EmptyIconImg);
    fields.Required("m_AvailableUI", m_AvailableUI);
    fields.Required("m_EmptyUI", m_EmptyUI);
}

void CounterUI::Setup(const CounterUIManager& counterUIManager, const Settings& settings) {
    // A counter set up before is still connected to its earlier stock, whose changes would go on
    // repainting it. This has to come before the settings are replaced, because they are what
    // leads to that stock.
    if (m_Settings.Stock)
        m_Settings.Stock->OnStockCapacityChange.Disconnect(this);
    m_Settings = settings;
    m_Canvas->SetEnabled(true);

    if (settings.ParentTM) {
        Object().SetParent(settings.ParentTM);
        Object().SetLocalPosition(settings.Position);
    } else {
        Object().SetPosition(settings.Position);
    }
    Object().SetLocalScale(settings.Scale);

    for (const Ref<Image>& icon : {m_BGCounterIconImg, m_CounterIconImg, m_EmptyIconImg})
        icon->SetSprite(counterUIManager.GetItemImage(settings.ItemType));
    Paint();
    settings.Stock->OnStockCapacityChange.Connect(this, &CounterUI::OnStockCapacityChanged);
}

void CounterUI::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
    Object().SetActive(isShown);
}

void CounterUI::Paint() {
    const IStock& stock = *m_Settings.Stock;
    m_EmptyUI->SetActive(false);
    m_AvailableUI->SetActive(true);
    // With 3 held of 10 this reads 3 / 10, or just 3 when the total is not wanted.
    m_CounterTM->SetText(m_Settings.ShowTotalCapacity
                             ? Format("{0} / {1}", stock.OccupiedCapacity(), stock.TotalCapacity())
                             : Format("{0}", stock.OccupiedCapacity()));
}

} // namespace Tovak
