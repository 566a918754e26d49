/*
 * Passes the town's build and start calls on to its resource zones, after searching the scene for
 * them if none are listed.
 */
#include "game/production/resources/TownResourceSystem.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "game/production/resources/IResourceZone.h"

namespace Tovak {

REGISTER_CLASS(TownResourceSystem);

void TownResourceSystem::Describe(Fields& fields) {
    fields("m_ResourceZones", m_ResourceZones);
}

void TownResourceSystem::Cache() {
    // Inactive zones count too, so one that is switched off at load still gets built.
    m_ResourceZones = Scenes::Get().FindAll<IResourceZone>(Inactive::Include);
}

void TownResourceSystem::Build(Ref<TownManager> townManager) {
    if (m_ResourceZones.empty())
        Cache();
    // Emptied before the zones build, so kinds added during their build are kept.
    m_ActiveResourceTypes = {};
    m_TownManager = townManager;
    for (const Ref<IResourceZone>& zone : m_ResourceZones)
        zone->Build(townManager);
}

void TownResourceSystem::Initialize() {
    for (const Ref<IResourceZone>& zone : m_ResourceZones)
        zone->Initialize();
}

Ref<IResourceZone> TownResourceSystem::ResourceZone() const {
    return m_ResourceZones.empty() ? nullptr : m_ResourceZones.front();
}

Ref<MiningArea> TownResourceSystem::miningArea() const {
    const Ref<IResourceZone> zone = ResourceZone();
    return zone ? zone->miningArea : nullptr;
}

} // namespace Tovak
