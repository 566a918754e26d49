#pragma once

#include "game/production/collectors/GoodsCollector.h"

namespace Tovak {

class GoodsZoneOrangeTree;
class Orange;

// A collector that gathers what is shaken from a tree.
class OrangeGoodsCollector : public GoodsCollector {
public:
    void Describe(Fields& fields) override;

    Ref<GoodsZoneOrangeTree> GetOrangeTree() const { return m_OrangeTree; }

    // Lets the orange fall, and takes it from the ground two seconds later.
    void PickupOrange(Ref<Orange> orange);

private:
    Routine GiveRewardForOrange(Ref<Orange> orange);

    Ref<GoodsZoneOrangeTree> m_OrangeTree;
};

} // namespace Tovak
