#pragma once

#include "engine/data/OrderedSet.h"
#include "game/production/items/Item.h"
#include "game/town/TownManager.h"

namespace Tovak {

class IResourceZone;
class MiningArea;

// Builds and starts the town's resource zones, and knows which kinds their converters make.
class TownResourceSystem : public Component, public ITownSystem {
public:
    void Describe(Fields& fields) override;
    void Build(Ref<TownManager> townManager) override;
    void Initialize() override;
    void Execute() override {}

    // The town's own zone, the first. Both are empty in a town without one.
    Ref<IResourceZone> ResourceZone() const;
    Ref<MiningArea> miningArea() const;
    const OrderedSet<Item::Type>& ActiveResourceTypes() const { return m_ActiveResourceTypes; }
    void AddToActiveResources(Item::Type type) { m_ActiveResourceTypes.Add(type); }

    // Lists the scene's resource zones.
    void Cache();

private:
    std::vector<Ref<IResourceZone>> m_ResourceZones; // all of the scene, unless content lists some
    Ref<TownManager> m_TownManager;
    OrderedSet<Item::Type> m_ActiveResourceTypes;
};

} // namespace Tovak
