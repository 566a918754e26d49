/*
 * Reads the saved level number when a scene loads and, in the scenes it is set to handle, builds
 * the matching level from the list, or a fixed override level instead. Init fetches the managers
 * that the later steps use. A finished level changes the record and stores it, and the next scene
 * load reads it back. The new level is announced through ShowLevel once it is built.
 */
#include "game/templates/levels/GameLevelManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/config/GameConfig.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/palettes/PaletteManager.h"
#include "game/sdk/scenes/ScreenManager.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "game/templates/levels/HCLevelConfig.h"
#include "platform/Device.h"
#include "platform/Host.h"

namespace Tovak {

REGISTER_CLASS(GameLevelManager);

void GameLevelManager::Payload::Describe(Fields& fields) {
    fields("CurrentLevelNumber", CurrentLevelNumber);
    fields("AtteptNumber", AtteptNumber);
}

void GameLevelManager::Describe(Fields& fields) {
    fields("m_ScreenManager", m_ScreenManager);
    fields("m_GameConfig", m_GameConfig);
    fields("m_OverrideLevelConfig", m_OverrideLevelConfig);
    fields("m_LevelsToLoopFrom", m_LevelsToLoopFrom);
    fields("m_ScenesToHandleLoad", m_ScenesToHandleLoad);
    fields("m_LevelListSO", m_LevelListSO);
}

void GameLevelManager::Init() {
    m_DBManager = TovakSDK::Instance()->GetManager<DBManager>();
    m_EventManager = TovakSDK::Instance()->GetManager<Tovak::EventManager>();
    m_PaletteManager = TovakSDK::Instance()->GetManager<PaletteManager>();
    // Needs m_DBManager from above, or it falls back to TovakSDK::DB.
    ReadPayload();
    if (m_GameConfig)
        m_GameConfig->Init();

    // The plain refresh rate, also below the SDK object's least.
    Platform::Device& device = World::Current().Host().GetDevice();
    device.SetTargetFrameRate(device.RefreshRate());
    device.SetKeepAwake(false);
    device.SetKeepAwake(true);

    // The static value is set again together with the engine's step, because code that changes the
    // speed of time scales from it. At 0.02 seconds there are 50 fixed steps in a second.
    FixedUpdateTimeStep = 0.02f;
    Time::SetFixedStep(FixedUpdateTimeStep);
}

void GameLevelManager::OnEnable() {
    Scenes::Get().OnLoaded.Connect(this, &GameLevelManager::OnSceneLoaded);
}

void GameLevelManager::OnDisable() {
    Scenes::Get().OnLoaded.Disconnect(this, &GameLevelManager::OnSceneLoaded);
}

// With no database to be had, the record stays as it was, which at first means level 1 and attempt
// 1.
void GameLevelManager::ReadPayload() {
    if (const Ref<DBManager> db = m_DBManager ? m_DBManager : Ref<DBManager>(TovakSDK::DB.Get()))
        m_CurrentPayload = db->GetPayload<Payload>(DB_KEY, DefaultPayload());
}

void GameLevelManager::OnSceneLoaded() {
    // Read before the scene check, so the level number is also current in scenes where no level is
    // built.
    ReadPayload();
    if (std::ranges::find(m_ScenesToHandleLoad, Scenes::Get().CurrentName()) != m_ScenesToHandleLoad.end())
        HandleSceneLoadInternal();
}

void GameLevelManager::HandleSceneLoadInternal() {
    // The override is built at once and skips LoadLevel, so m_CurrentLevelIndex stays as it was
    // and the screen manager gets no LevelLoadComplete.
    if (m_OverrideLevelConfig) {
        m_OverrideLevelConfig->BuildLevel(*this);
        CurrentLevelConfig = m_OverrideLevelConfig;
        ShowLevel(m_OverrideLevelConfig);
        return;
    }
    ReadPayload();
    Helper::ExecuteAfter(1, {this, [this] { LoadLevel(); }});
}

// Positions count from 1 and 0 means an empty list, so position 3 reads entry 2. The level list
// must be set; LoadLevel makes sure of that by counting a missing list as empty.
Ref<HCLevelConfig> GameLevelManager::ConfigForLevel(int levelNumber) const {
    const std::vector<Ref<ILevelConfig>>& levels = m_LevelListSO->Levels;
    const int position = Constants::GetLoopingNumber(levelNumber, static_cast<int>(levels.size()), m_LevelsToLoopFrom);
    if (position == 0)
        return nullptr;
    return levels.at(static_cast<std::size_t>(position - 1)).As<HCLevelConfig>();
}

void GameLevelManager::LoadLevel() {
    const int count = m_LevelListSO ? static_cast<int>(m_LevelListSO->Levels.size()) : 0;
    m_CurrentLevelIndex = Constants::GetLoopingNumber(CurrentLevelNumber(), count, m_LevelsToLoopFrom);
    if (m_CurrentLevelIndex == 0) {
        Log::Error("[GameLevelManager] The level list is empty, so there is no level to build");
        return;
    }
    CurrentLevelConfig = ConfigForLevel(CurrentLevelNumber());
    CurrentLevelConfig->BuildLevel(*this);
    ShowLevel(CurrentLevelConfig);
    if (m_ScreenManager)
        m_ScreenManager->LevelLoadComplete();
}

// Runs after BuildLevel. The palette and the controller are set before the event, so its listeners
// already find both in place.
void GameLevelManager::ShowLevel(Ref<HCLevelConfig> config) {
    if (m_PaletteManager && config->Palette)
        m_PaletteManager->ApplyPalette(config->Palette);
    TovakSDK::Instance()->Controller = this;
    m_EventManager->TriggerEvent(Bindings::Events::OnLevelLoaded, config);
}

// From level 4 and attempt 2, a win gives level 5 and attempt 2, and a loss gives level 4 and
// attempt 3. The record is stored before the callback, so a scene loaded from there starts with
// the new number.
void GameLevelManager::CompleteLevel(bool success, int, Action callback) {
    if (success)
        ++m_CurrentPayload.CurrentLevelNumber;
    else
        ++m_CurrentPayload.AtteptNumber;
    TovakSDK::DB->SetPayload(DB_KEY, m_CurrentPayload);
    if (success)
        callback();
}

Ref<HCLevelConfig> GameLevelManager::NextLevelConfig() const {
    return ConfigForLevel(CurrentLevelNumber() + 1);
}

} // namespace Tovak
