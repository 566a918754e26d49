#pragma once

#include "engine/data/OrderedSet.h"
#include "game/trains/core/TownTrainV2.h"

namespace Tovak {

class OrderInfoUI;
class OrderInfoUIManager;
class ResourceLoadingAreaTrigger;
class ResourceWagonV3;
struct GoodsTrainDocument;

// The goods train of the eras with trucks. At its loading area it orders a load for each wagon and waits, however long
// that takes, until all are full. It unloads at the substation.
class GoodsTrainV3 : public TownTrainV2 {
public:
    void Describe(Fields& fields) override;
    void Build(std::shared_ptr<IServiceDocument> serviceDocument) override;

    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onServiceComplete) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onDone) override;

    // While it loads, neither its sensor nor a junction can start it.
    void StartTrain() override;
    bool IsLoading() const { return m_IsLoading; }

    // The first counts once in a service. The second tells the crash reporter of a failure, and throws it on.
    void ReachedLoadingArea(GameObject& trigger) override;
    void EnterResourceLoadingArea(Ref<ResourceLoadingAreaTrigger> trigger);

protected:
    void HandleSubstationAction(Ref<TrainSubStation> subStation) override;

private:
    void BeginLoading(ResourceLoadingAreaTrigger& trigger);
    void ShowOrder();
    void OnWagonStockFull(Ref<ResourceWagonV3> wagon);
    Routine UnloadTo(Ref<GameObject> target);

    Ref<GameObject> m_OrderRequestPosTM;

    std::vector<Ref<ResourceWagonV3>> m_ResourceWagons;
    OrderedSet<Ref<ResourceWagonV3>> m_FullyOccupiedWagons;
    std::shared_ptr<GoodsTrainDocument> m_GoodsTrainDocument;
    Ref<OrderInfoUIManager> m_OrderInfoUIManager;
    Ref<OrderInfoUI> m_OrderInfoUI;
    bool m_IsDueToLoad = false;
    bool m_IsLoading = false;
};

} // namespace Tovak
