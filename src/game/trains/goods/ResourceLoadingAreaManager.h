#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/OrderedSet.h"
#include "game/sdk/core/IManager.h"
#include "game/trains/goods/IResourceLoader.h"

namespace Tovak {

// Where trucks meet wagons. Every 0.3 s each loader gives one item to the receiver that has waited longest for its
// kind.
class ResourceLoadingAreaManager : public Component, public IManager {
public:
    void OnAwake() override { StartRoutine(LoadingRoutine()); }

    // A receiver leaves by itself when it is full, and a loader when it is empty.
    void AddReceiver(Item::Type type, Ref<IResourceReceiver> receiver) { m_ReceiversDict[type].push_back(receiver); }
    void RemoveReceiver(Item::Type type, Ref<IResourceReceiver> receiver);
    void AddLoader(Ref<IResourceLoader> loader) { m_ActiveResourceLoaders.Add(loader); }

private:
    Routine LoadingRoutine();
    void HandOver(IResourceLoader& loader);

    OrderedMap<Item::Type, std::vector<Ref<IResourceReceiver>>> m_ReceiversDict;
    OrderedSet<Ref<IResourceLoader>> m_ActiveResourceLoaders;
};

// On the trigger at which a goods train stops for its trucks.
class ResourceLoadingAreaTrigger : public Component {
public:
    Ref<ResourceLoadingAreaManager> Manager;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
