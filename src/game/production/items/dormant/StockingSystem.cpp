/*
 * Puts each new item on the point whose index is the number of items already held, and gives them
 * back in reverse order. An item counts as held as soon as its flight starts.
 */
#include "game/production/items/dormant/StockingSystem.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(StockingSystem);

void StockingSystem::Describe(Fields& fields) {
    fields.Required("m_StockingOriginTransform", m_StockingOriginTransform);
    fields("m_ItemLocalRotation", m_ItemLocalRotation);
    fields("m_StockingPoints", m_StockingPoints);
}

// The item keeps no parent once it has landed, as every item does that flies through the world.
void StockingSystem::AddItem(Ref<Item> item) {
    if (!HasRoom())
        return;
    const Vec3 point = m_StockingPoints[m_ItemsStock.size()];
    // This flight leaves the parent and aims at the world, so the point is converted from the
    // origin's space first.
    item->MoveToWithY(m_StockingOriginTransform->TransformPoint(point), m_ItemLocalRotation);
    m_ItemsStock.push_back(item);
}

void StockingSystem::AddItemWithoutTween(Ref<Item> item) {
    if (!HasRoom())
        return;
    const Vec3 point = m_StockingPoints[m_ItemsStock.size()];
    // Here the origin becomes the parent, so the point is used as it is.
    item->LocalSpawnAt(point, m_ItemLocalRotation, m_StockingOriginTransform);
    m_ItemsStock.push_back(item);
}

Ref<Item> StockingSystem::RemoveItem() {
    if (m_ItemsStock.empty())
        return nullptr;
    const Ref<Item> top = m_ItemsStock.back();
    m_ItemsStock.pop_back();
    return top;
}

} // namespace Tovak
