#pragma once

#include "game/sdk/Bindings.h"

namespace Tovak {

// Something that the town shows, stacks and carries: a sheaf, a lump of coal, a passenger. Items come from the
// LevelPool. Their classes are in GoodsItems.h and ResourceItems.h.
class Item : public Component {
public:
    // Saves hold these, so they never change.
    NESTED_NAMED_ENUM(Type, Wheat, Fish, Passenger, Unlocker, UIBasedUnlocker, WheatCollectable, Coal, Charcoal, Steel,
                      Briquette, Oil, Tar, Iron, CastIron, Nail, CoalOre, IronOre, Watermelon, Cotton, Orange,
                      WatermelonCollectable, CottonCollectable, Oats, Strawberry, OatsPacket, StrawberryCollectable,
                      CarScrapProduced, CarScrapCollectible, OilProduced, OilCollectible, WoodProduced, WoodCollectible,
                      ComputerProduced, ComputerCollectible, WeedCrop, WeedCollectible, Shrimp, CellphoneProduced,
                      CellphoneCollectible, TreeProduced, TreeCollectible);

    static constexpr float k_MoveSeconds = 0.3f;

    static int GetDeliveryTimeUpgrade(Type /*itemType*/) { return 3; }

    virtual Type ItemType() const = 0;
    virtual void OnSpawn() {}
    virtual void OnDespawn() {}

    // Leave the parent and fly to a place in the world, straight or in an arc. Rotations are Euler angles.
    void MoveTo(Vec3 point, Vec3 rotation, Action onComplete = {});
    void MoveToWithY(Vec3 point, Vec3 rotation, Action onComplete = {});

    // Join a parent and fly to a place within it: straight, in a high arc, or in an arc of height `y`.
    void LocalMoveTo(Vec3 point, Vec3 rotation, Ref<GameObject> parent, Action onComplete = {});
    void LocalMoveToWithY(Vec3 point, Vec3 rotation, Ref<GameObject> parent, Action onComplete = {},
                          float duration = k_MoveSeconds);
    void LocalMoveToWithCustomY(Vec3 point, Vec3 rotation, Ref<GameObject> parent, Action onComplete = {},
                                float y = 10);

    // The same without a flight; the action has run when this returns.
    void LocalSpawnAt(Vec3 point, Vec3 rotation, Ref<GameObject> parent, const Action& onComplete = {});

private:
    void ArcTo(Vec3 point, float height, float seconds, Action onComplete);
};

// The base of a class whose items are all of one kind.
template <Item::Type Kind, std::derived_from<Item> Base = Item>
class ItemOfKind : public Base {
public:
    Item::Type ItemType() const final { return Kind; }
};

namespace ItemTypeExtentions {

// What a kind is counted in; coins for those that are no goods.
Bindings::Currency Currency(Item::Type itemType);

} // namespace ItemTypeExtentions

} // namespace Tovak
