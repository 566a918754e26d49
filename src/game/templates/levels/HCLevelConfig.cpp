/*
 * Turns a level asset into scene objects: the asset lists its pieces, and building creates them
 * under one root object named "Level". A flag in the controller's game config picks one of two
 * layouts, free placement or a chain along splines. The chain also yields one spline for the
 * level, which is handed to the current HCController if there is one. Building again replaces the
 * level that stands.
 */
#include "game/templates/levels/HCLevelConfig.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/nav/NavMesh.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/config/GameConfig.h"
#include "game/sdk/palettes/Palette.h"
#include "game/templates/levels/HCController.h"
#include "game/templates/levels/HCLevelObject.h"
#include "game/town/economy/ZoneSO.h"
#include "game/town/stations/IStation.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"

namespace Tovak {

REGISTER_CLASS(LevelListSO);
REGISTER_CLASS(HCLevelConfig);

void ILevelConfig::Describe(Fields& fields) {
    fields("m_GameConfig", m_GameConfig);
}

void LevelListSO::Describe(Fields& fields) {
    fields("Levels", Levels);
}

void HCLevelConfig::Configuration::Describe(Fields& fields) {
    fields("LevelObject", LevelObject);
    fields("Position", Position);
    fields("Rotation", Rotation);
    fields("Scale", Scale);
    fields("StationPrefab", StationPrefab);
    fields("AutoUnlockFirstZone", AutoUnlockFirstZone);
    fields("AutoUnlockFirstZoneWithDelay", AutoUnlockFirstZoneWithDelay);
    fields("UpgradePanelLocalOffset", UpgradePanelLocalOffset);
    fields("UpgradeButtonLocalOffset", UpgradeButtonLocalOffset);
    fields("UnlockUILocalOffset", UnlockUILocalOffset);
    fields("UpgradePanelScale", UpgradePanelScale);
    fields("UnlockUIScale", UnlockUIScale);
    fields("UpgradeButtonScale", UpgradeButtonScale);
    fields("ZoneName", ZoneName);
    fields("UpgradeZoneSO", UpgradeZoneSO);
    fields("Time_Upgrade", Time_Upgrade);
    fields("Multiplier_Upgrade", Multiplier_Upgrade);
}

void HCLevelConfig::Describe(Fields& fields) {
    ILevelConfig::Describe(fields);
    fields("SalonName", SalonName);
    fields("SalonSprite", SalonSprite);
    fields("LevelPoolItems", LevelPoolItems);
    fields("WorldCenterPosition", WorldCenterPosition);
    fields("WorldBounds", WorldBounds);
    fields("CamDistance", CamDistance);
    fields("CamRotation", CamRotation);
    fields("Palette", Palette);
    fields("DisableGround", DisableGround);
    fields("DisableCars", DisableCars);
    fields("PlayerData", PlayerData);
    fields("Stylist1Data", Stylist1Data);
    fields("Stylist2Data", Stylist2Data);
    fields("Stylist3Data", Stylist3Data);
    fields("ReceptionistUnlockPosRot", ReceptionistUnlockPosRot);
    fields("SpecialRequestPosRot", SpecialRequestPosRot);
    fields("IsScriptableLevel", IsScriptableLevel);
    fields("IBSecondaryUpgradeListSO", IBSecondaryUpgradeListSO);
    fields("LevelObjectConfigurations", LevelObjectConfigurations);
    fields("NavMeshData", NavMeshData);
}

// The config comes from the controller, not from the level's own m_GameConfig. Subclasses can
// replace _BuildLevel and keep this entry point.
Ref<GameObject> HCLevelConfig::BuildLevel(IGameController& controller) {
    return _BuildLevel(controller.GameConfig());
}

Ref<GameObject> HCLevelConfig::_BuildLevel(Ref<Tovak::GameConfig> gameConfig) {
    // The old root is found by name, so another scene object called "Level" would be taken for it.
    // It has to go before the new root is created, or two objects would share the name.
    if (const Ref<GameObject> earlier = Scenes::Get().Find(k_LevelObjectName))
        earlier->DestroyNow();
    const Ref<GameObject> level = GameObject::Create(std::string(k_LevelObjectName));
    if (gameConfig->NeedSplinesInLevelGeneration)
        BuildPathLayout(*level, *gameConfig);
    else
        BuildFreeLayout(*level, *gameConfig);
    return level;
}

void HCLevelConfig::BuildFreeLayout(GameObject& level, const Tovak::GameConfig& gameConfig) const {
    for (const Configuration& entry : LevelObjectConfigurations) {
        const Ref<HCLevelObject> piece = Instantiate(entry.LevelObject, level);
        // The piece is placed before Build, so Build can rely on its final position, rotation and
        // scale. The path layout does these in the other order.
        piece->Object().SetPosition(entry.Position);
        piece->Object().SetRotation(Euler(entry.Rotation));
        piece->Object().SetLocalScale(entry.Scale);
        piece->Build(gameConfig, entry);
    }
}

// The entry's Position, Rotation and Scale are not applied here, as the chain decides where a
// piece stands. A piece needs a spline with at least one point.
void HCLevelConfig::BuildPathLayout(GameObject& level, const Tovak::GameConfig& gameConfig) const {
    std::vector<Vec3> points;
    std::optional<SplineSample> end;
    for (const Configuration& entry : LevelObjectConfigurations) {
        const Ref<HCLevelObject> piece = Instantiate(entry.LevelObject, level);
        piece->Build(gameConfig, entry);
        // The first piece has no predecessor and stays where Instantiate put it. Later ones start
        // at the last point of the piece before and face the way its spline ends.
        if (end)
            piece->Object().SetPositionAndRotation(end->Position, LookRotation(end->Forward));
        // Read after the piece has been moved, because its end places the next piece. All points
        // are kept, so pieces with 4 and 3 points give a path of 7, and the end of the first is
        // taken at point index 3.
        const Engine::Spline& own = *piece->Spline();
        std::ranges::copy(own.Points(), std::back_inserter(points));
        end = own.EvaluateAtPoint(own.PointCount() - 1);
    }

    // An empty piece list still gets a spline, with no points. It is a component of the level
    // root, so it goes when the next build destroys that root.
    const Ref<Engine::Spline> path = level.AddComponent<Engine::Spline>(
        [&](Engine::Spline& spline) { spline.SetShape({.Type = CurveType::BSpline}); });
    path->SetPoints(std::move(points));

    // Under another kind of controller, such as GameLevelManager, the cast gives nothing and the
    // spline is reached through the level object alone.
    if (const Ref<HCController> controller =
            TovakSDK::Instance() ? TovakSDK::Instance()->Controller.As<HCController>() : nullptr)
        controller->LevelSpline = path;
}

} // namespace Tovak
