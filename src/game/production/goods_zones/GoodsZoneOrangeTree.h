#pragma once

#include "game/Game.h"

#include <deque>

namespace Tovak {

class GoodsZoneV2;
class Orange;
class OrangeGoodsCollector;

// What an orange zone has in place of a field. One orange grows at each of its spawn points.
class GoodsZoneOrangeTree : public Component {
public:
    void Describe(Fields& fields) override;

    void GrowOranges(float time);
    void MarkGrown();

    // While it is shaken the oranges drop one by one, for the collector to pick up. Both may be called every frame.
    void StartShaking();
    void StopShaking();

private:
    Routine DropOranges();
    void ShowShaking(bool isShaking);

    Ref<GoodsZoneV2> m_GoodsZone;
    Ref<OrangeGoodsCollector> m_OrangeGoodsCollector;
    std::vector<Ref<GameObject>> m_SpawnPoints;
    Ref<ParticleSystem> m_LeavesVFX;
    Ref<ParticleSystem> m_ChopVFX;
    float m_DropInterval = 0.1f;
    Ref<GameObject> m_ParentTM;
    Ref<Animator> m_Animator;

    std::deque<Ref<Orange>> m_Oranges;
    RoutineHandle m_ShakeRoutine;
};

} // namespace Tovak
