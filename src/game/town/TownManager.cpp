/*
 * Collects the town's systems from the object tree and runs them through Build, Initialize and
 * Execute, finishing each phase for all of them before the next. The first two phases run on
 * waking and the third in Start. The same pass fills the type index that GetTownSystem searches.
 */
#include "game/town/TownManager.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/touch/TouchManager.h"
#include "game/templates/business/IBCustomer.h"
#include "game/town/MapInputManager.h"
#include "game/town/stations/StationManager.h"
#include "game/town/upgrades/IBUpgradeManager.h"

namespace Tovak {

REGISTER_CLASS(TownManager);

void TownManager::Describe(Fields& fields) {
    fields.Required("m_StationManager", m_StationManager);
    fields.Required("m_MapInputManager", m_MapInputManager);
    fields.Required("m_TouchManager", m_TouchManager);
    fields.Required("m_IBUpgradeManager", m_IBUpgradeManager);
    fields("m_CustomerManager", m_CustomerManager);
}

void TownManager::OnAwake() {
    Build();
    Initialize();
    TovakSDK::RegisterGameManagerComponent(this);
}

void TownManager::Start() {
    // Must come before Execute, which promises the systems that the upgrades are ready.
    m_IBUpgradeManager->Initialize(this);
    Execute();
}

void TownManager::OnDestroy() {
    TovakSDK::UnRegisterGameManagerComponent(this);
}

void TownManager::Build() {
    m_TownSystems = Object().GetComponentsInChildren<ITownSystem>();
    for (const Ref<ITownSystem>& handle : m_TownSystems) {
        ITownSystem& system = *handle;
        // The typeid of a dereferenced system is its concrete class, which is why lookups need the
        // exact type. Adding it before its Build lets a system find itself and those before it.
        m_TownSystemDict.Add(typeid(system), handle);
        system.Build(this);
    }
}

void TownManager::Initialize() {
    for (const Ref<ITownSystem>& system : m_TownSystems)
        system->Initialize();
}

void TownManager::Execute() {
    for (const Ref<ITownSystem>& system : m_TownSystems)
        system->Execute();
}

Ref<CameraSwitcher> TownManager::CameraSwitcher() {
    return TovakSDK::Cam;
}

Ref<DBManager> TownManager::DBManager() {
    return TovakSDK::DB;
}

Ref<GameLevelManagerV2> TownManager::GameLevelManagerV2() {
    return TovakSDK::GameLevel;
}

} // namespace Tovak
