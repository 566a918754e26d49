/*
 * Lets a wagon act as a receiver by passing the calls on to its stock, so the wagon keeps no item
 * count of its own.
 */
#pragma once

#include "game/production/items/ProceduralStockSystem.h"
#include "game/trains/core/TrainWagon.h"
#include "game/trains/goods/IResourceLoader.h"

namespace Tovak {

// A wagon that trucks fill. It holds as much as its pile.
class ResourceWagonV3 : public TrainWagon, public IResourceReceiver {
public:
    void Describe(Fields& fields) override;

    void AddResource(Ref<Item> item) override { m_Stock->AddItemWithJump(item); }
    Ref<Item> GetResource() override { return m_Stock->RemoveItemFromStock(); }
    bool IsFull() const override { return m_Stock->IsStockFull(); }
    bool IsEmpty() const override { return m_Stock->IsStockEmpty(); }

    Ref<ProceduralStockSystem> Stock() const { return m_Stock; }

private:
    // Used without a null check, so it must be set before any receiver call.
    Ref<ProceduralStockSystem> m_Stock;
};

} // namespace Tovak
