/*
 * Takes shaken oranges, one routine for each: the orange is cut loose from its parent and left to
 * physics, then counted, stored and settled by the base class. Every orange is stored itself, with
 * no interval in between.
 */
#include "game/production/collectors/OrangeGoodsCollector.h"

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "game/production/goods_zones/GoodsZoneOrangeTree.h"
#include "game/production/items/GoodsItems.h"

namespace Tovak {

REGISTER_CLASS(OrangeGoodsCollector);

namespace {

constexpr double k_FallSeconds = 2;

} // namespace

void OrangeGoodsCollector::Describe(Fields& fields) {
    GoodsCollector::Describe(fields);
    fields.Required("m_OrangeTree", m_OrangeTree);
}

void OrangeGoodsCollector::PickupOrange(Ref<Orange> orange) {
    StartRoutine(GiveRewardForOrange(orange));
}

Routine OrangeGoodsCollector::GiveRewardForOrange(Ref<Orange> orange) {
    orange->Object().SetParent(nullptr);
    orange->RB->SetKinematic(false);
    co_await Seconds(k_FallSeconds);

    // Physics must be off before the jump, or gravity would pull against it.
    orange->RB->SetKinematic(true);
    ++m_TotalItemsCollected;
    Store(orange, Arrival::Jump);
    co_await Settle(Item::Type::Orange);
}

} // namespace Tovak
