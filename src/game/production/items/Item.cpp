/*
 * Moves items between places and tells which currency an item type counts as. The moves share one
 * pattern: set the parent, turn the item, then send it straight or over an arc, with the callback
 * tied to the movement and not to the turn. Spawning skips the tweens and does it all at once.
 */
#include "game/production/items/Item.h"

#include "engine/tween/Tween.h"

namespace Tovak {

namespace {

constexpr float k_WorldArcHeight = 30;
constexpr float k_WorldArcSeconds = 0.5f;
constexpr float k_LocalArcHeight = 50;

} // namespace

// Without a parent, local space is the world's.
void Item::MoveTo(Vec3 point, Vec3 rotation, Action onComplete) {
    LocalMoveTo(point, rotation, nullptr, std::move(onComplete));
}

void Item::MoveToWithY(Vec3 point, Vec3 rotation, Action onComplete) {
    // Unparented first, so that the local path and rotation below are in world space.
    Object().SetParent(nullptr);
    Tween::LocalRotate(Object(), rotation, k_MoveSeconds);
    ArcTo(point, k_WorldArcHeight, k_WorldArcSeconds, std::move(onComplete));
}

void Item::LocalMoveTo(Vec3 point, Vec3 rotation, Ref<GameObject> parent, Action onComplete) {
    // The parent comes first because the point and rotation are given in its space.
    Object().SetParent(parent);
    Tween::LocalRotate(Object(), rotation, k_MoveSeconds);
    Tween::LocalMove(Object(), point, k_MoveSeconds).OnComplete(std::move(onComplete));
}

void Item::LocalMoveToWithY(Vec3 point, Vec3 rotation, Ref<GameObject> parent, Action onComplete, float duration) {
    Object().SetParent(parent);
    // The turn and the arc share the caller's duration here, so they end together.
    Tween::LocalRotate(Object(), rotation, duration);
    ArcTo(point, k_LocalArcHeight, duration, std::move(onComplete));
}

void Item::LocalMoveToWithCustomY(Vec3 point, Vec3 rotation, Ref<GameObject> parent, Action onComplete, float y) {
    Object().SetParent(parent);
    Tween::LocalRotate(Object(), rotation, k_MoveSeconds);
    ArcTo(point, y, k_MoveSeconds, std::move(onComplete));
}

void Item::LocalSpawnAt(Vec3 point, Vec3 rotation, Ref<GameObject> parent, const Action& onComplete) {
    Object().SetParent(parent);
    Object().SetLocalPosition(point);
    Object().SetLocalRotation(Euler(rotation));
    // Called before this method returns, with the item already in place.
    onComplete();
}

void Item::ArcTo(Vec3 point, float height, float seconds, Action onComplete) {
    // The summit lies halfway and is raised by the height: from (0, 0, 0) to (10, 0, 0) with
    // height 30 it is (5, 30, 0). The height is added to the midpoint, not to the higher end. The
    // start is read after the callers have set the parent, so both ends are in the same space.
    const Vec3 summit = (Object().LocalPosition() + point) / 2.0f + Axis::Up * height;
    Tween::LocalPath(Object(), {summit, point}, seconds).OnComplete(std::move(onComplete));
}

// A good counts as the same currency in the field and once collected, so its forms share a case.
Bindings::Currency ItemTypeExtentions::Currency(Item::Type itemType) {
    using enum Item::Type;
    using Counted = Bindings::Currency;
    // clang-format off
    switch (itemType) {
    case Wheat: case WheatCollectable:                 return Counted::Wheat;
    case Fish:                                         return Counted::Fish;
    case Coal:                                         return Counted::Coal;
    case Charcoal:                                     return Counted::Charcoal;
    case Steel:                                        return Counted::Steel;
    case Briquette:                                    return Counted::Briquette;
    case Oil: case OilProduced: case OilCollectible:   return Counted::Oil;
    case Tar:                                          return Counted::Tar;
    case Iron:                                         return Counted::Iron;
    case CastIron:                                     return Counted::CastIron;
    case Nail:                                         return Counted::Nails;
    case Watermelon: case WatermelonCollectable:       return Counted::Watermelon;
    case Cotton: case CottonCollectable:               return Counted::Cotton;
    case Orange:                                       return Counted::Orange;
    case Oats: case OatsPacket:                        return Counted::Oats;
    case Strawberry: case StrawberryCollectable:       return Counted::Strawberry;
    case CarScrapProduced: case CarScrapCollectible:   return Counted::CarScrap;
    case WoodProduced: case WoodCollectible:           return Counted::Wood;
    case ComputerProduced: case ComputerCollectible:   return Counted::Computer;
    case WeedCrop: case WeedCollectible:               return Counted::Weed;
    case Shrimp:                                       return Counted::Shrimp;
    case CellphoneProduced: case CellphoneCollectible: return Counted::Cellphone;
    case TreeProduced: case TreeCollectible:           return Counted::Tree;
    // Types not listed count as coins, so a new good needs a case above to have a currency of its
    // own.
    default:                                           return Counted::Coin;
    }
    // clang-format on
}

} // namespace Tovak
