#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

// What a collector can ask of the thing it sweeps up: its collider, its visible model, and what it turns into.
class IResource {
public:
    virtual ~IResource() = default;

    virtual Ref<Collider> GetCollider() const = 0;
};

class IResourceWithDisplay : public IResource {
public:
    virtual Ref<GameObject> GetDisplayHolderTM() const = 0;
};

class IProducedItem {
public:
    virtual ~IProducedItem() = default;

    virtual Item::Type CollectibleItemType() const = 0;
};

// A good as it stands in its field.
class GrownItem : public Item, public IResourceWithDisplay {
public:
    Ref<Engine::Collider> Collider;
    Ref<GameObject> DisplayHolderTM;

    void Describe(Fields& fields) override;

    Ref<Engine::Collider> GetCollider() const override { return Collider; }
    Ref<GameObject> GetDisplayHolderTM() const override { return DisplayHolderTM; }

    // Makes it ready to be harvested, and lets its model grow evenly from nothing. Finishing cuts that short.
    virtual void Grow(Vec3 fullScale, float seconds);
    void FinishGrowing(Vec3 fullScale);
};

template <Item::Type Kind, Item::Type Collectible>
class ProducedItem : public ItemOfKind<Kind, GrownItem>, public IProducedItem {
public:
    Item::Type CollectibleItemType() const final { return Collectible; }
};

// A good that can fall and tumble.
class LooseItem : public Item {
public:
    Ref<Engine::Collider> Collider;
    Ref<Rigidbody> RB;

    void Describe(Fields& fields) override;
};

// A crop that can do so, once it has grown in its place.
class LooseCrop : public GrownItem {
public:
    Ref<Rigidbody> RB;

    void Describe(Fields& fields) override;
    void Grow(Vec3 fullScale, float seconds) override;
};

class Passenger : public ItemOfKind<Item::Type::Passenger> {};

// Goods that have been collected.
class Fish : public ItemOfKind<Item::Type::Fish> {};
class Shrimp : public ItemOfKind<Item::Type::Shrimp> {};
class WheatCollectable : public ItemOfKind<Item::Type::WheatCollectable> {};
class WatermelonCollectable : public ItemOfKind<Item::Type::WatermelonCollectable> {};
class CottonCollectable : public ItemOfKind<Item::Type::CottonCollectable> {};
class OatsCollectable : public ItemOfKind<Item::Type::OatsPacket> {};
class CarScrapCollectible : public ItemOfKind<Item::Type::CarScrapCollectible> {};
class OilCollectible : public ItemOfKind<Item::Type::OilCollectible> {};
class WoodCollectible : public ItemOfKind<Item::Type::WoodCollectible> {};
class ComputerCollectable : public ItemOfKind<Item::Type::ComputerCollectible> {};
class CellphoneCollectible : public ItemOfKind<Item::Type::CellphoneCollectible> {};
class WeedCollectable : public ItemOfKind<Item::Type::WeedCollectible> {};
class StrawberryCollectable : public ItemOfKind<Item::Type::StrawberryCollectable, LooseItem> {};
class TreeWoodLog : public ItemOfKind<Item::Type::TreeCollectible, LooseItem> {};

// Crops.
class Wheat : public ItemOfKind<Item::Type::Wheat, LooseCrop> {};
class Orange : public ItemOfKind<Item::Type::Orange, LooseCrop> {};
class Oats : public ItemOfKind<Item::Type::Oats, GrownItem> {};
class Strawberry : public ItemOfKind<Item::Type::Strawberry, GrownItem> {};
class WeedPlant : public ItemOfKind<Item::Type::WeedCrop, GrownItem> {};
class Cotton : public ItemOfKind<Item::Type::Cotton, GrownItem> {};
class Watermelon : public ItemOfKind<Item::Type::Watermelon, GrownItem> {};

// The products of works.
class CarScrapProduced : public ProducedItem<Item::Type::CarScrapProduced, Item::Type::CarScrapCollectible> {};
class OilProduced : public ProducedItem<Item::Type::OilProduced, Item::Type::OilCollectible> {};
class WoodProduced : public ProducedItem<Item::Type::WoodProduced, Item::Type::WoodCollectible> {};
class ComputerProduced : public ProducedItem<Item::Type::ComputerProduced, Item::Type::ComputerCollectible> {};
class CellphoneProduced : public ProducedItem<Item::Type::CellphoneProduced, Item::Type::CellphoneCollectible> {};

// A standing tree, which shakes while it is cut and leaves its stump.
class TreeWoodLogProduced : public ItemOfKind<Item::Type::TreeProduced, GrownItem> {
public:
    Ref<GameObject> WoodCuttingMachineLocation;

    void Describe(Fields& fields) override;

    void Grow(Vec3 fullScale, float seconds) override;
    void Setup();
    void StartCutting();
    void OnChopped();

private:
    void ShowCrown(bool isShown);

    Ref<Animator> m_Animator;
    std::vector<Ref<GameObject>> m_DisplayToTurnOffPostCutting;
    Ref<ParticleSystem> m_ChoppedVFX;
};

} // namespace Tovak
