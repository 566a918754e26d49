#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

// An item that travels through the mine: it rides a conveyor, waits to be picked up, and is collected.
class IResourceItem {
public:
    NESTED_NAMED_ENUM(State, CanNotBeCollected, ToBeCollected, Collected, Dropped);

    virtual ~IResourceItem() = default;

    Signal<Ref<IResourceItem>> OnCollected;
    State CollectionState = State::CanNotBeCollected;

    // All but Initialize take it off its conveyor. Collect raises OnCollected, and MarkCollected does not.
    void Initialize();
    void MarkToBeCollected();
    void Collect();
    void MarkCollected();
    bool CanCollect() const { return CollectionState == State::ToBeCollected; }

    virtual Ref<Item> ThisItem() = 0;
    virtual Bindings::Currency Currency() const = 0;
    virtual Ref<Engine::SplineFollower> SplineFollower() const = 0;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnMarkedForCollection() = 0;
    virtual void OnCollect() = 0;
    virtual void OnAllreadyCollected() = 0;

private:
    void LeaveConveyor(State state);
};

// A resource item that no miner picks up by touching it.
class ResourceItem : public Item, public IResourceItem {
public:
    void Describe(Fields& fields) override;

    Ref<Item> ThisItem() override { return this; }
    Bindings::Currency Currency() const override { return ItemTypeExtentions::Currency(ItemType()); }
    Ref<Engine::SplineFollower> SplineFollower() const override { return m_Follower; }

protected:
    void OnInitialize() override { Show(false); }
    void OnMarkedForCollection() override { SetTouchable(false); }
    void OnCollect() override;
    void OnAllreadyCollected() override { Show(false); }

    void Show(bool isTouchable);
    void SetTouchable(bool isTouchable);

private:
    Ref<Engine::SplineFollower> m_Follower;
    Ref<Collider> m_Collider;
};

// One that can be touched until it is collected.
class TouchableResourceItem : public ResourceItem {
protected:
    void OnInitialize() override { Show(true); }
    void OnMarkedForCollection() override { SetTouchable(true); }
};

// What is dug up: large and touchable while it waits, and smaller once it is collected.
class MinedItem : public ResourceItem {
public:
    int Value = 1;

    void Describe(Fields& fields) override;

    void ShowDisplay() { m_DisplayObject->SetActive(true); }
    void HideDisplay() { m_DisplayObject->SetActive(false); }

protected:
    void OnMarkedForCollection() override;
    void OnCollect() override;

private:
    Ref<GameObject> m_DisplayObject;
};

class Coal : public ItemOfKind<Item::Type::Coal, MinedItem> {};
class Iron : public ItemOfKind<Item::Type::Iron, MinedItem> {};
class Briquette : public ItemOfKind<Item::Type::Briquette, TouchableResourceItem> {};
class Charcoal : public ItemOfKind<Item::Type::Charcoal, TouchableResourceItem> {};
class Oil : public ItemOfKind<Item::Type::Oil, TouchableResourceItem> {};
class Steel : public ItemOfKind<Item::Type::Steel, TouchableResourceItem> {};
class CastIron : public ItemOfKind<Item::Type::CastIron, ResourceItem> {};
class Nail : public ItemOfKind<Item::Type::Nail, ResourceItem> {};
class Tar : public ItemOfKind<Item::Type::Tar, ResourceItem> {};

} // namespace Tovak
