#pragma once

#include "game/production/goods_zones/GoodsZoneStates.h"
#include "game/production/items/Item.h"

// The states in which a goods zone's produce grows, one for each kind.
namespace Tovak {

class GrownItem;

// A kind that no zone can grow has no state.
StateMap MakeGrowStates();
StateType GrowStateOf(Item::Type produce);

// Fills the field with crops that grow from nothing, and are fully grown when the state is left.
class GoodsZoneGrowCrop : public GoodsZoneState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    virtual Vec3 FullScaleOf(const GrownItem& /*crop*/) const { return Vec3(1); }

private:
    std::vector<Ref<GrownItem>> m_Crops;
    Vec3 m_OriginalScale{1};
};

// The same for crops that grow to the size that their template gives them.
class GoodsZoneGrowOwnScaleCrop : public GoodsZoneGrowCrop {
protected:
    Vec3 FullScaleOf(const GrownItem& crop) const override;
};

class GoodsZoneGrowWheat : public GoodsZoneGrowCrop {};
class GoodsZoneGrowWatermelon : public GoodsZoneGrowCrop {};
class GoodsZoneGrowCotton : public GoodsZoneGrowCrop {};
class GoodsZoneGrowCarScrap : public GoodsZoneGrowCrop {};
class GoodsZoneGrowOil : public GoodsZoneGrowCrop {};
class GoodsZoneGrowWoodState : public GoodsZoneGrowCrop {};
class GoodsZoneGrowComputer : public GoodsZoneGrowCrop {};
class GoodsZoneGrowCellphone : public GoodsZoneGrowCrop {};
class GoodsZoneGrowTree : public GoodsZoneGrowCrop {};
class GoodsZoneGrowOatsState : public GoodsZoneGrowOwnScaleCrop {};
class GoodsZoneGrowStrawberryState : public GoodsZoneGrowOwnScaleCrop {};
class GoodsZoneGrowWeed : public GoodsZoneGrowOwnScaleCrop {};

// Ore does not grow: the field fills when the time is up.
class GoodsZoneGrowOre : public GoodsZoneState {
public:
    void OnExit() override;
};

class GoodsZoneGrowIron : public GoodsZoneGrowOre {};

class GoodsZoneGrowCoal : public GoodsZoneGrowOre {
public:
    void OnEnter() override;
};

// Puts swimmers along the collector's way, and none in the field.
class GoodsZoneGrowSwimmers : public GoodsZoneState {
protected:
    void Release(float percent, float height);
};

class GoodsZoneGrowFish : public GoodsZoneGrowSwimmers {
public:
    void OnEnter() override;
};

class GoodsZoneGrowShrimp : public GoodsZoneGrowSwimmers {
public:
    void OnEnter() override;
};

class GoodsZoneGrowOrangeState : public GoodsZoneState {
public:
    void OnEnter() override;
    void OnExit() override;
};

} // namespace Tovak
