#pragma once

#include "game/production/mine/MiningArea.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/ServiceType.h"

#include <any>

namespace Tovak {

class IResourceZone;
class ITransportVehicle;

// Opens the resource zone and its parts as the goods zones grow: for each goods service, the steps of the levels its
// zone has reached. It also shows the goods train the first time one orders resources.
class ResourceZoneUnlocker : public Component, public IGameStateUpdateListener {
public:
    struct Config {
        int LevelNumber = 1;
        Ref<IResourceZoneComponent> ResourceZoneComponent; // may be empty
        Ref<ITransportVehicle> ResourceTransportVehicle;   // may be empty
        std::vector<MiningArea::UnlockConfig> UnlockConfigs;

        void Describe(Fields& fields);
    };

    struct ConfigList {
        std::vector<Config> Configs;

        void Describe(Fields& fields);
    };

    // The steps of each goods service.
    using ResourceUnlockerConfigDict = SerializedDictionary<ServiceType, ConfigList>;

    void Describe(Fields& fields) override;
    void Initialize();
    void OnGameStateUpdate(GameStates state) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTransaction(const std::any& data);
    void CheckForUnlock();
    Routine OnboardingRoutine();

    ResourceUnlockerConfigDict m_ConfigDict;
    Ref<IResourceZone> m_ResourceZone;
    Ref<GameObject> m_SubStation;
    Ref<GameObject> m_GoodsTrainCameraTarget;
    bool m_IsInitialized = false;
};

} // namespace Tovak
