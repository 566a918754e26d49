#pragma once

#include "engine/core/Scenes.h"
#include "engine/nav/NavMesh.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/core/Singletons.h"
#include "game/sdk/palettes/PaletteManager.h"
#include "game/templates/levels/IGameController.h"

namespace Tovak {

class DBManager;
class EventManager;
class HCLevelConfig;

// What the second level controllers of the level templates have in common. There is one, it outlives scenes, and when
// one of its scenes loads it picks the level (the saved one, or an override), colours it and builds it. An override
// level set in content comes first, then one of the list that the cheat menu has noted, then an override number.
//
// T1 is the controller's own class, and T2 the class of its levels.
template <class T1, class T2>
class BaseGameController : public SingletonInstance<T1>, public IGameController {
public:
    using PaletteWorld = PaletteManager::PaletteWorld;

    void Describe(Fields& fields) override;

    Ref<T2> CurrentLevelConfig;
    virtual PaletteWorld GetPaletteWorld() const { return m_PaletteWorld; }
    const std::vector<Ref<T2>>& LevelConfigList() const { return m_LevelConfigs; }
    int OverrideLevelIndex() const { return m_OverrideLevelIndex; }
    int LevelsToLoopFrom() const { return m_LevelsToLoopFrom; }
    Ref<Tovak::GameConfig> GameConfig() const override { return m_GameConfig; }
    Ref<Tovak::DBManager> DBManager() const { return m_DBManager; }
    void LoadConfiguration() {}

protected:
    static constexpr int k_NoOverride = -1;

    void Setup() override;
    void Start() override;
    void OnEnable() override { Scenes::Get().OnLoaded.Connect(this, &BaseGameController::OnSceneLoaded); }
    void OnDisable() override { Scenes::Get().OnLoaded.Disconnect(this, &BaseGameController::OnSceneLoaded); }

    virtual void OnBeforeBuildingLevel() = 0;
    virtual void OnAfterBuildingLevel() {}

    // The list's entry for a level number, after the repeat; empty for an empty list.
    Ref<T2> LevelConfigFor(int levelNumber) const;

    // The level of the list that the cheat menu has noted to be played in place of the saved one, if any.
    Ref<T2> ChosenInCheatMenu() const;

    Ref<Tovak::GameConfig> m_GameConfig;
    int m_OverrideLevelIndex = k_NoOverride;
    Ref<T2> m_OverrideLevelConfig;
    int m_LevelsToLoopFrom = 2;
    std::vector<std::string> m_ScenesToHandleLoad;
    std::vector<Ref<T2>> m_LevelConfigs;
    Ref<Tovak::DBManager> m_DBManager;
    Ref<Tovak::EventManager> m_EventManager;
    Ref<PaletteManager> m_PaletteManager;
    bool m_IsPaletteManagerAvailable = false;
    PaletteWorld m_PaletteWorld = PaletteWorld::DefaultLevels;

private:
    void OnSceneLoaded();
    void HandleSceneLoadInternal();
};

// The controller of levels made of pieces. It keeps the level number in a record of its own, and holds the spline
// that runs through a level built along a path.
class HCController : public BaseGameController<HCController, HCLevelConfig> {
public:
    static constexpr std::string_view DEFAULT_HC_CONTROLLER_PAYLOAD_KEY = "DEFAULT_HC_CONTROLLER_PAYLOAD_KEY";

    struct Payload {
        int CurrentLevelNumber = 1;

        void Describe(Fields& fields);
    };

    Ref<Engine::Spline> LevelSpline;

    void Describe(Fields& fields) override;

    // Setting the number changes the record in memory only.
    int CurrentLevelNumber() const override { return m_Payload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int levelNumber) override { m_Payload.CurrentLevelNumber = levelNumber; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }

    // A win saves the next level number and calls back; a loss changes nothing.
    void CompleteLevel(bool success, int currencyCollected, Action callback) override;

    // This controller has no level list asset: asking for one throws.
    Ref<LevelListSO> GetLevelListSO() const override;

    static std::string_view DBKey() { return DEFAULT_HC_CONTROLLER_PAYLOAD_KEY; }
    static Payload GetDefaultPayload() { return {}; }

protected:
    void OnBeforeBuildingLevel() override;

private:
    Payload m_Payload;
    int m_CurrencyCollectedInLevel = 0;
};

// The same, for levels whose walkers need ground: before each build it takes every navigation mesh away and puts the
// saved level's in its place, when the object database asks for navigation meshes. The override levels do not choose
// the mesh, as it is chosen before they apply.
class HCControllerWithNavmesh : public HCController {
public:
    NavMeshHandle NavMeshDataInstance() const { return m_NavMeshDataInstance; }

protected:
    void OnBeforeBuildingLevel() override;
    void OnDestroy() override;

private:
    NavMeshHandle m_NavMeshDataInstance;
};

} // namespace Tovak
