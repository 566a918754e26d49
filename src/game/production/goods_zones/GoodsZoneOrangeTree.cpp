/*
 * Hangs an orange at each spawn point and, while the tree is shaken, hands them to the collector
 * one by one. GrowOranges fills the queue that DropOranges empties from the front, and MarkGrown
 * brings what hangs there to full size in between. StopShaking breaks the dropping off but keeps
 * the queue, so the next StartShaking goes on with the oranges that are left.
 */
#include "game/production/goods_zones/GoodsZoneOrangeTree.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/production/collectors/OrangeGoodsCollector.h"
#include "game/production/goods_zones/GoodsZoneV2.h"
#include "game/production/items/GoodsItems.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(GoodsZoneOrangeTree);

void GoodsZoneOrangeTree::Describe(Fields& fields) {
    fields.Required("m_GoodsZone", m_GoodsZone);
    fields.Required("m_OrangeGoodsCollector", m_OrangeGoodsCollector);
    fields.Required("m_SpawnPoints", m_SpawnPoints);
    fields.Required("m_LeavesVFX", m_LeavesVFX);
    fields.Required("m_ChopVFX", m_ChopVFX);
    fields("m_DropInterval", m_DropInterval);
    fields.Required("m_ParentTM", m_ParentTM);
    fields.Required("m_Animator", m_Animator);
    fields.Check(std::ssize(m_SpawnPoints) >= GoodsCollector::k_OrangesPerRun, "m_SpawnPoints", "at least 12");
}

void GoodsZoneOrangeTree::GrowOranges(float time) {
    m_Oranges.clear();
    for (const Ref<GameObject>& point : m_SpawnPoints) {
        const auto orange = m_GoodsZone->StateDoc.LevelPool->Spawn(Item::Type::Orange, point->Position()).As<Orange>();
        orange->Object().SetRotation(Euler(Axis::Up * Random::Range(-180.0f, 180.0f)));
        orange->Object().SetParent(m_ParentTM);
        orange->Grow(Vec3(1), time);
        m_Oranges.push_back(orange);
    }
}

// The oranges stay queued, since DropOranges still has to take them from there.
void GoodsZoneOrangeTree::MarkGrown() {
    for (const Ref<Orange>& orange : m_Oranges)
        orange->FinishGrowing(Vec3(1));
}

void GoodsZoneOrangeTree::StartShaking() {
    // Repeated calls during a shake must not start a second routine, which would drain the same
    // queue twice as fast.
    if (m_ShakeRoutine || m_Oranges.empty())
        return;
    ShowShaking(true);
    m_ShakeRoutine = StartRoutine(DropOranges());
}

void GoodsZoneOrangeTree::StopShaking() {
    if (!m_ShakeRoutine)
        return;
    m_ShakeRoutine.Stop();
    ShowShaking(false);
}

Routine GoodsZoneOrangeTree::DropOranges() {
    while (!m_Oranges.empty()) {
        // The wait comes before the orange is taken, so a shake stopped within the interval drops
        // nothing, and the next one waits the full interval again.
        co_await Seconds(m_DropInterval);
        const Ref<Orange> orange = m_Oranges.front();
        m_Oranges.pop_front();
        m_ChopVFX->Object().SetPosition(orange->Object().Position());
        m_ChopVFX->Play();
        m_OrangeGoodsCollector->PickupOrange(orange);
    }
    // When the queue runs out, the routine ends the show itself, without a call to StopShaking.
    ShowShaking(false);
}

void GoodsZoneOrangeTree::ShowShaking(bool isShaking) {
    m_Animator->SetBool("Shake", isShaking);
    if (isShaking)
        m_LeavesVFX->Play();
    else
        m_LeavesVFX->Stop();
}

} // namespace Tovak
