#pragma once

#include "game/production/items/Item.h"
#include "game/templates/business/EmployeeData.h"
#include "game/town/upgrades/IBUpgrade.h"

namespace Tovak {

class GameConfig;
class HCLevelObject;
class IBSecondaryUpgradeListSO;
class IGameController;
class IStation;
class Palette;
class ZoneSO;

// The special requests that a level may upsell. There are none yet, so a list of them is always empty.
enum class SpecialRequestType {};

// A level of the level templates: something that can build itself into the scene.
class ILevelConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    Ref<Tovak::GameConfig> GameConfig() const { return m_GameConfig; }
    void LoadConfiguration() {}

    // Builds the level for the controller in charge, and gives the level's root.
    virtual Ref<GameObject> BuildLevel(IGameController& controller) = 0;

protected:
    Ref<Tovak::GameConfig> m_GameConfig;
};

// The levels, in the order they are played.
class LevelListSO : public Asset {
public:
    std::vector<Ref<ILevelConfig>> Levels;

    void Describe(Fields& fields) override;
};

// A level made of pieces. With splines in the object database the pieces are chained end to start along their own
// splines, and one spline through all of them is made for the level; otherwise each piece stands where it is told.
class HCLevelConfig : public ILevelConfig {
public:
    // The name of the object that holds a built level. Building removes the one before.
    static constexpr std::string_view k_LevelObjectName = "Level";

    // One piece. The station settings are for levels that are towns.
    struct Configuration {
        Ref<HCLevelObject> LevelObject;
        Vec3 Position;
        Vec3 Rotation;
        Vec3 Scale{1};
        Ref<IStation> StationPrefab;
        bool AutoUnlockFirstZone = false;
        bool AutoUnlockFirstZoneWithDelay = false;
        Vec3 UpgradePanelLocalOffset;
        Vec3 UpgradeButtonLocalOffset;
        Vec3 UnlockUILocalOffset;
        Vec3 UpgradePanelScale{1};
        Vec3 UnlockUIScale{1};
        Vec3 UpgradeButtonScale{1};
        std::string ZoneName;
        Ref<ZoneSO> UpgradeZoneSO;
        IBUpgrade Time_Upgrade = IBUpgrade::SERVICE_1_CUSTOMER;
        IBUpgrade Multiplier_Upgrade = IBUpgrade::SERVICE_1_CUSTOMER;

        void Describe(Fields& fields);
    };

    // Settings of the level that the builder does not read.
    std::string SalonName;
    Ref<Sprite> SalonSprite;
    std::vector<Item::Type> LevelPoolItems;
    Vec3 WorldCenterPosition{0, -5, 17};
    Vec2 WorldBounds{15, 40};
    float CamDistance = 90;
    float CamRotation = 35;
    bool DisableGround = false;
    bool DisableCars = false;
    EmployeeData PlayerData;
    EmployeeData Stylist1Data;
    EmployeeData Stylist2Data;
    EmployeeData Stylist3Data;
    PosRot ReceptionistUnlockPosRot;
    PosRot SpecialRequestPosRot;
    std::vector<SpecialRequestType> UpsellSpecialRequests;
    bool IsScriptableLevel = false;
    Ref<IBSecondaryUpgradeListSO> IBSecondaryUpgradeListSO;

    // Read by the level managers, and by the builder.
    Ref<Tovak::Palette> Palette;
    std::vector<Configuration> LevelObjectConfigurations;

    // The ground that the level's walkers walk on, which a controller with navigation meshes puts in place.
    Ref<Engine::NavMeshData> NavMeshData;

    void Describe(Fields& fields) override;

    Ref<GameObject> BuildLevel(IGameController& controller) override;
    virtual Ref<GameObject> _BuildLevel(Ref<Tovak::GameConfig> gameConfig);

private:
    void BuildFreeLayout(GameObject& level, const Tovak::GameConfig& gameConfig) const;
    void BuildPathLayout(GameObject& level, const Tovak::GameConfig& gameConfig) const;
};

} // namespace Tovak
