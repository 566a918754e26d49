#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/core/IManager.h"

#include <typeindex>

namespace Tovak {

class IBCustomerManager;
class MapInputManager;
class StationManager;
class TouchManager;

// One part of the town's workings, such as its railway. Every system passes a phase before any begins the next.
class ITownSystem {
public:
    virtual ~ITownSystem() = default;

    // These two come while the scene's managers wake. In the first only the systems listed earlier can be found.
    virtual void Build(Ref<TownManager> townManager) = 0;
    virtual void Initialize() = 0;

    // The town starts to run, and the secondary upgrades are ready.
    virtual void Execute() = 0;
};

// The root of the town. It takes the systems on and below its object through their phases, in the order of the tree.
//
//     TovakSDK::Town->GetTownSystem<TownTrainSystem>();
class TownManager : public Component, public IManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override;

    // The first throws for a class of system that comes twice.
    void Build();
    void Initialize();
    void Execute();

    // Empty for a class that no system has exactly.
    template <class T>
    Ref<T> GetTownSystem() const {
        return m_TownSystemDict.GetOr(typeid(T)).template As<T>();
    }

    // A town without a walk-in business has no customer manager.
    Ref<Tovak::IBCustomerManager> IBCustomerManager() const { return m_CustomerManager; }
    Ref<Tovak::StationManager> StationManager() const { return m_StationManager; }
    Ref<Tovak::IBUpgradeManager> IBUpgradeManager() const { return m_IBUpgradeManager; }
    Ref<Tovak::MapInputManager> MapInputManager() const { return m_MapInputManager; }
    Ref<Tovak::TouchManager> TouchManager() const { return m_TouchManager; }
    static Ref<Tovak::CameraSwitcher> CameraSwitcher();
    static Ref<Tovak::DBManager> DBManager();
    static Ref<Tovak::GameLevelManagerV2> GameLevelManagerV2();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Tovak::StationManager> m_StationManager;
    Ref<Tovak::MapInputManager> m_MapInputManager;
    Ref<Tovak::TouchManager> m_TouchManager;
    Ref<Tovak::IBUpgradeManager> m_IBUpgradeManager;
    Ref<Tovak::IBCustomerManager> m_CustomerManager;

    std::vector<Ref<ITownSystem>> m_TownSystems;
    OrderedMap<std::type_index, Ref<ITownSystem>> m_TownSystemDict;
};

} // namespace Tovak
