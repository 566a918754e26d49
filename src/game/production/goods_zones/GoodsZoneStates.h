#pragma once

#include "game/sdk/core/StateMachine.h"

// A goods zone goes round: grow, available, collection in progress, collection complete, loading the warehouse, reset.
namespace Tovak {

class GoodsCollector;
class GoodsZoneOrangeTree;
class GoodsZoneV2;
class Item;

class GoodsZoneState : public IState {
protected:
    GoodsZoneV2& Zone() const;
    GoodsCollector& Collector() const;
    GoodsZoneOrangeTree& OrangeTree() const;
};

// Until the first station opens.
class GoodsZoneIdle : public GoodsZoneState {};

// The produce is grown, and waits for the collect button or for automation.
class GoodsZoneAvailableForCollection : public GoodsZoneState {
public:
    void OnEnter() override;
};

// The collector goes through the field. It ends this state itself, once it has counted a whole harvest.
class GoodsZoneCollectionInProgress : public GoodsZoneState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    void OnReachEnd();
};

// The same for oranges: the collector goes to the tree and shakes it.
class GoodsZoneOrangeCollectionInProgress : public GoodsZoneState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    enum class CurrentState { MOVE_TO_TREE, SHAKE_TREE };

    void OnReachTree() { m_CurrentState = CurrentState::SHAKE_TREE; }

    CurrentState m_CurrentState = CurrentState::MOVE_TO_TREE;
};

// The collector goes on to the warehouse, with or without the button.
class GoodsZoneCollectionComplete : public GoodsZoneState {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void OnReachEnd();
};

// The collector unloads ten items a second, and waits for as long as the warehouse is full. No zone enters this plain
// form.
class GoodsZoneLoadingSecondaryWarehousesState : public GoodsZoneState {
public:
    void OnLateUpdate() override;

protected:
    int FreeRoom() const;
    Ref<Item> TransferItem();

    virtual void Transfer() { TransferItem(); }
    virtual void Finish();

private:
    float m_Timer = 0;
};

// The same, with items brought to the warehouse's size, and a counted harvest moved in ten steps.
class GoodsZoneLoadingWarehouse : public GoodsZoneLoadingSecondaryWarehousesState {
public:
    void OnEnter() override;

protected:
    void Transfer() override;
    void Finish() override;

private:
    void TransferAmount();

    float m_CollectionQuantityPerStep = 1;
};

// The collector goes home, where the next growth begins.
class GoodsZoneReset : public GoodsZoneState {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void OnReachEnd();
};

} // namespace Tovak
