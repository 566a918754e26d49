#pragma once

#include "engine/nav/NavMesh.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/templates/levels/IGameController.h"

namespace Tovak {

class DBManager;
class EventManager;
class HCLevelConfig;
class PaletteManager;
class ScreenManager;

// The first level manager of the level templates: it keeps the level number and the attempts in one record, and when
// one of its scenes loads it builds the level of that number from a list that repeats from some level on.
//
// The railway game builds no levels, but reads two members: the physics step, and the level number.
class GameLevelManager : public Component, public ITovakManager, public IGameController {
public:
    // Seconds of a fixed step at normal speed. Whoever changes the speed of time scales the step by it.
    static inline float FixedUpdateTimeStep = 0.02f;
    static constexpr std::string_view DB_KEY = "GameLevelManager_DB_Key";

    struct Payload {
        int CurrentLevelNumber = 1;
        int AtteptNumber = 1;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init() override;

    // The level number is the record's; setting it does nothing. A level always brings in 100.
    int CurrentLevelNumber() const override { return m_CurrentPayload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int) override {}
    int CurrencyCollectedInLevel() const override { return 100; }
    void SetCurrencyCollectedInLevel(int) override {}
    int CurrentLevelIndex() const { return m_CurrentLevelIndex; }
    NavMeshHandle NavMeshDataInstance() const { return m_NavMeshDataInstance; }
    int AttemptNumber() const { return m_CurrentPayload.AtteptNumber; }

    // A win moves on to the next level and calls back; a loss counts one more attempt and does not.
    void CompleteLevel(bool success, int currencyCollected, Action callback) override;

    // The level after this one, or none when that entry is not a level of pieces.
    Ref<HCLevelConfig> NextLevelConfig() const;

    Ref<HCLevelConfig> CurrentLevelConfig;
    Ref<Tovak::GameConfig> GameConfig() const override { return m_GameConfig; }
    Ref<LevelListSO> GetLevelListSO() const override { return m_LevelListSO; }
    int GetLevelsToLoopFrom() const { return m_LevelsToLoopFrom; }

    static std::string_view DBKey() { return DB_KEY; }
    static Payload DefaultPayload() { return {}; }
    void LoadConfiguration() {}
    void IncrementPalette() {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded();
    void HandleSceneLoadInternal();
    void LoadLevel();
    void ReadPayload();
    void ApplyPalette(const HCLevelConfig& config);
    // Takes every navigation mesh away and puts the level's in their place.
    void ReplaceNavMesh(const HCLevelConfig& config);
    void AnnounceLevel(Ref<HCLevelConfig> config);
    Ref<HCLevelConfig> ConfigForLevel(int levelNumber) const;

    Ref<Tovak::ScreenManager> m_ScreenManager;
    Ref<Tovak::GameConfig> m_GameConfig;
    Ref<HCLevelConfig> m_OverrideLevelConfig;
    int m_LevelsToLoopFrom = 4;
    std::vector<std::string> m_ScenesToHandleLoad;
    Ref<LevelListSO> m_LevelListSO;

    Payload m_CurrentPayload;
    Ref<DBManager> m_DBManager;
    Ref<Tovak::EventManager> m_EventManager;
    Ref<PaletteManager> m_PaletteManager;
    int m_CurrentLevelIndex = 0;
    NavMeshHandle m_NavMeshDataInstance;
};

} // namespace Tovak
