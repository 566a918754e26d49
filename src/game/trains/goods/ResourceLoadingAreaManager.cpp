/*
 * A routine moves items from active loaders to waiting receivers, matched by item type. A receiver
 * stays first in its list until it is full, so receivers of one type fill one after another.
 */
#include "game/trains/goods/ResourceLoadingAreaManager.h"

#include "engine/content/Fields.h"

namespace Tovak {

REGISTER_CLASS(ResourceLoadingAreaManager);
REGISTER_CLASS(ResourceLoadingAreaTrigger);

namespace {

constexpr double k_HandOverSeconds = 0.3;

} // namespace

void ResourceLoadingAreaManager::RemoveReceiver(Item::Type type, Ref<IResourceReceiver> receiver) {
    // The lookup creates an empty list for a type not seen before, and a receiver that is not
    // listed is ignored.
    std::vector<Ref<IResourceReceiver>>& receivers = m_ReceiversDict[type];
    if (const auto found = std::ranges::find(receivers, receiver); found != receivers.end())
        receivers.erase(found);
}

Routine ResourceLoadingAreaManager::LoadingRoutine() {
    while (true) {
        // Walks a copy, because emptied loaders are removed from the set inside the loop.
        for (const Ref<IResourceLoader>& loader : m_ActiveResourceLoaders.ToVector()) {
            HandOver(*loader);
            if (loader->IsEmpty())
                m_ActiveResourceLoaders.Remove(loader);
        }
        co_await Seconds(k_HandOverSeconds);
    }
}

void ResourceLoadingAreaManager::HandOver(IResourceLoader& loader) {
    const Item::Type type = loader.GetResourceType();
    // Checked before GetResource, so no item leaves a loader without a receiver to take it.
    if (m_ReceiversDict[type].empty())
        return;
    const Ref<IResourceReceiver> receiver = m_ReceiversDict[type].front();
    const Ref<Item> item = loader.GetResource();
    if (!item)
        return;
    receiver->AddResource(item);
    if (receiver->IsFull())
        RemoveReceiver(type, receiver);
}

void ResourceLoadingAreaTrigger::Describe(Fields& fields) {
    fields.Required("Manager", Manager);
}

} // namespace Tovak
