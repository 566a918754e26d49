/*
 * Chooses and builds a level when a handled scene loads, with the shared steps in a template and
 * the saved record in HCController. Setup registers the controller and fetches the managers before
 * a level is built. OnBeforeBuildingLevel then reads the record and picks the saved level, which
 * an override may replace before the build. The navigation mesh variant extends that same hook, so
 * its mesh belongs to the saved level.
 */
#include "game/templates/levels/HCController.h"

#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/config/GameConfig.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/support/Constants.h"
#include "game/sdk/support/Helper.h"
#include "game/templates/levels/HCLevelConfig.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(HCController);
REGISTER_CLASS(HCControllerWithNavmesh);

template <class T1, class T2>
void BaseGameController<T1, T2>::Describe(Fields& fields) {
    // Required because HandleSceneLoadInternal uses it without a check.
    fields.Required("m_GameConfig", m_GameConfig);
    fields("m_OverrideLevelIndex", m_OverrideLevelIndex);
    fields("m_OverrideLevelConfig", m_OverrideLevelConfig);
    fields("m_LevelsToLoopFrom", m_LevelsToLoopFrom);
    fields("m_ScenesToHandleLoad", m_ScenesToHandleLoad);
    fields("m_LevelConfigs", m_LevelConfigs);
    fields("PaletteWorld", m_PaletteWorld);
}

template <class T1, class T2>
void BaseGameController<T1, T2>::Setup() {
    SingletonInstance<T1>::Setup();
    // Set ahead of the build, since HCLevelConfig looks here for the controller that is to receive
    // the level's spline.
    TovakSDK::Instance()->Controller = this;
    m_DBManager = TovakSDK::Instance()->GetManager<Tovak::DBManager>();
    m_EventManager = TovakSDK::Instance()->GetManager<Tovak::EventManager>();
    m_IsPaletteManagerAvailable = TovakSDK::Instance()->TryGetManager(m_PaletteManager);
}

template <class T1, class T2>
void BaseGameController<T1, T2>::Start() {
    Platform::Device& device = World::Current().Host().GetDevice();
    device.SetTargetFrameRate(device.RefreshRate());
}

template <class T1, class T2>
Ref<T2> BaseGameController<T1, T2>::LevelConfigFor(int levelNumber) const {
    // The position counts from 1, with 0 for an empty list, so position 1 reads entry 0.
    const int position =
        Constants::GetLoopingNumber(levelNumber, static_cast<int>(m_LevelConfigs.size()), m_LevelsToLoopFrom);
    if (position == 0)
        return nullptr;
    return m_LevelConfigs.at(static_cast<std::size_t>(position - 1));
}

// A noted name that is not in this controller's list counts as no choice, and the next kind of
// override gets its turn. If two levels share the name, the first one wins.
template <class T1, class T2>
Ref<T2> BaseGameController<T1, T2>::ChosenInCheatMenu() const {
    const std::string chosen = Helper::Preferences().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING);
    if (chosen.empty())
        return nullptr;
    const auto found =
        std::ranges::find_if(m_LevelConfigs, [&](const Ref<T2>& level) { return level && level->Name() == chosen; });
    return found == m_LevelConfigs.end() ? nullptr : *found;
}

template <class T1, class T2>
void BaseGameController<T1, T2>::OnSceneLoaded() {
    if (std::ranges::find(m_ScenesToHandleLoad, Scenes::Get().CurrentName()) != m_ScenesToHandleLoad.end())
        HandleSceneLoadInternal();
}

template <class T1, class T2>
void BaseGameController<T1, T2>::HandleSceneLoadInternal() {
    m_GameConfig->Init();
    // Must come first: it sets the level number and CurrentLevelConfig, which the overrides below
    // replace. Listeners to OnLevelLoaded therefore run before an override applies and before the
    // level is built.
    OnBeforeBuildingLevel();
    m_EventManager->TriggerEvent(Bindings::Events::OnLevelLoaded);
    if (m_OverrideLevelConfig) {
        CurrentLevelConfig = m_OverrideLevelConfig;
    } else if (const Ref<T2> chosen = ChosenInCheatMenu()) {
        CurrentLevelConfig = chosen;
    } else if (m_OverrideLevelIndex != k_NoOverride) {
        // This override also changes the number in memory, unlike the two above. With an override
        // of 7 the palette is picked for level 7 and a win saves 8, whereas a level chosen by
        // asset or by name leaves the saved number in use.
        SetCurrentLevelNumber(m_OverrideLevelIndex);
        CurrentLevelConfig = LevelConfigFor(CurrentLevelNumber());
    }
    if (m_IsPaletteManagerAvailable)
        m_PaletteManager->ApplyPaletteBasedOnWorldNumber(GetPaletteWorld(), CurrentLevelNumber());
    if (!CurrentLevelConfig) {
        Log::Error("[{}] The level list is empty, so there is no level to build", TypeName(typeid(T1)));
        return;
    }
    CurrentLevelConfig->BuildLevel(*this);
    OnAfterBuildingLevel();
}

void HCController::Payload::Describe(Fields& fields) {
    fields("CurrentLevelNumber", CurrentLevelNumber);
}

void HCController::Describe(Fields& fields) {
    BaseGameController::Describe(fields);
}

void HCController::OnBeforeBuildingLevel() {
    // The record is read first, because CurrentLevelNumber takes its value from it.
    m_Payload = m_DBManager->GetPayload<Payload>(DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, GetDefaultPayload());
    CurrentLevelConfig = LevelConfigFor(CurrentLevelNumber());
}

void HCController::CompleteLevel(bool success, int currencyCollected, Action callback) {
    if (!success)
        return;
    // Everything is updated before the callback, so it sees the finished state: winning level 5
    // with 30 collected saves level 6 and keeps the 30 in memory only.
    ++m_Payload.CurrentLevelNumber;
    m_CurrencyCollectedInLevel = currencyCollected;
    m_DBManager->SetPayload(DEFAULT_HC_CONTROLLER_PAYLOAD_KEY, m_Payload);
    callback();
}

Ref<LevelListSO> HCController::GetLevelListSO() const {
    // The levels are held by the controller itself; LevelConfigList gives them.
    throw std::logic_error("not implemented");
}

void HCControllerWithNavmesh::OnBeforeBuildingLevel() {
    // The base call picks CurrentLevelConfig, whose mesh is used below.
    HCController::OnBeforeBuildingLevel();
    if (!m_GameConfig->NeedNavmeshInLevelGeneration)
        return;
    NavSystem& navigation = NavSystem::Get();
    if (m_NavMeshDataInstance.IsValid())
        navigation.Remove(m_NavMeshDataInstance);
    navigation.RemoveAll();
    // Clearing the handle keeps OnDestroy from removing the old mesh a second time when the new
    // level has none. The level itself is still built in that case.
    m_NavMeshDataInstance = {};
    if (!CurrentLevelConfig || !CurrentLevelConfig->NavMeshData) {
        Log::Error("[HCControllerWithNavmesh] The level has no navigation mesh to walk on");
        return;
    }
    m_NavMeshDataInstance = navigation.Add(*CurrentLevelConfig->NavMeshData);
}

void HCControllerWithNavmesh::OnDestroy() {
    if (m_NavMeshDataInstance.IsValid())
        NavSystem::Get().Remove(m_NavMeshDataInstance);
    HCController::OnDestroy();
}

// The template's member functions are defined in this source file, so another pair of controller
// and level classes needs its own instantiation here to link.
template class BaseGameController<HCController, HCLevelConfig>;

} // namespace Tovak
