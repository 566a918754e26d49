#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

class ProceduralStockSystem;

// A harvester that rides its field along a spline, for a field station that does not care whether it reaps a field or
// fishes a pond. It gathers into its own pile and tells when it has reached either end of its way.
class IResourceCollector : public Component {
public:
    Signal<> OnEndReached;
    Signal<> OnBeginningReached;

    virtual bool IsCollectionComplete() const = 0;
    virtual void SkipResourceCollectorWaitTime() = 0;
    virtual void AutomateCollector() {}
    virtual void Init() = 0;
    virtual Item::Type GetGrowingItem() const = 0;
    virtual void GrowResource(float time) = 0;
    virtual void GoBackToBase() {}
    virtual void TryMoveResourceCollector() {}
    virtual void StopResourceCollector() {}
    virtual Ref<ProceduralStockSystem> ResourceStock() const = 0;
};

} // namespace Tovak
