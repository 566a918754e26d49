/*
 * Moves a loading bar towards a target that the rest of the class sets. A switch shows the panel,
 * unless a pre-switch has done so, and starts a routine that loads the scene and then raises the
 * target. Update moves the fill every frame and closes the switch when it reaches 1. A switch by
 * index raises the target to 1 itself; one by name waits at the cap for LevelLoadComplete.
 */
#include "game/sdk/scenes/ScreenManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"

namespace Tovak {

REGISTER_CLASS(ScreenManager);

namespace {

// Shares of the bar, and such shares a second.
constexpr float k_LoadingCap = 0.9f;
constexpr float k_PreSwitchTarget = 0.3f;
constexpr float k_SwitchSpeed = 2;
// From empty to the pre-switch target of 0.3 the bar takes 1.2 seconds at this speed.
constexpr float k_PreSwitchSpeed = 0.25f;

// Lets the panel be drawn before the load holds up a frame.
constexpr float k_LoadDelaySeconds = 0.01f;

} // namespace

void ScreenManager::Describe(Fields& fields) {
    fields.Required("m_LoadingPanel", m_LoadingPanel);
    fields.Required("m_LoadingBar", m_LoadingBar);
}

void ScreenManager::SwitchScene(int sceneNumber, bool hadPreSwitch) {
    BeginSwitch(hadPreSwitch);
    OnBeforeSwitchScene();
    // A pre-switch may have filled the bar up to 0.3. Keeping that as the target stops Update from
    // drawing it backwards during the load.
    StartRoutine(LoadByIndex(sceneNumber, hadPreSwitch ? k_PreSwitchTarget : 0));
}

void ScreenManager::SwitchScene(std::string sceneName, bool hadPreSwitch) {
    BeginSwitch(hadPreSwitch);
    StartRoutine(LoadByName(std::move(sceneName)));
}

void ScreenManager::PreSwitchScene() {
    // Neither flag is ever cleared here, so after the first switch this does nothing.
    if (m_SwitchSceneCalled || m_LevelCompleteCalled)
        return;
    ShowPanel(k_PreSwitchTarget);
    m_TargetProgressSpeed = k_PreSwitchSpeed;
    m_ShoudlShowProgress = true;
}

void ScreenManager::LevelLoadComplete() {
    m_LevelCompleteCalled = true;
    // The maximum is raised as well, because FollowLoad copies it into the target when the load
    // ends. Otherwise a call made during the load would be undone and the bar would stop at 0.9.
    m_TargetProgress = m_MaxTarget = 1;
}

void ScreenManager::ShowPanel(float target) {
    m_TargetProgress = target;
    m_MaxTarget = k_LoadingCap;
    m_LoadingBar->SetFillAmount(0);
    m_LoadingPanel->SetActive(true);
}

void ScreenManager::BeginSwitch(bool hadPreSwitch) {
    m_SwitchSceneCalled = true;
    if (!hadPreSwitch)
        ShowPanel(0);
    m_TargetProgressSpeed = k_SwitchSpeed;
    m_ShoudlShowProgress = true;
}

Routine ScreenManager::LoadByIndex(int sceneNumber, float leastTarget) {
    co_await RealSeconds(k_LoadDelaySeconds);
    Scenes::Get().Load(sceneNumber);
    co_await FollowLoad(leastTarget);
    LevelLoadComplete();
}

Routine ScreenManager::LoadByName(std::string sceneName) {
    co_await RealSeconds(k_LoadDelaySeconds);
    Scenes::Get().Load(std::move(sceneName));
    co_await FollowLoad(0);
}

// A scene loads within one frame, so its progress is all or nothing.
Routine ScreenManager::FollowLoad(float leastTarget) {
    m_TargetProgress = leastTarget;
    co_await While([] { return Scenes::Get().IsLoading(); });
    m_TargetProgress = m_MaxTarget;
}

void ScreenManager::Update() {
    if (!m_ShoudlShowProgress)
        return;
    const float step = Time::Delta() * m_TargetProgressSpeed;
    m_LoadingBar->SetFillAmount(MoveTowards(m_LoadingBar->FillAmount(), m_TargetProgress, step));
    if (m_LoadingBar->FillAmount() < 1)
        return;
    // Cleared before the signal, so that its listeners already get false from IsSwitching. The
    // panel still covers the scene while they run.
    m_ShoudlShowProgress = false;
    OnAfterSwitchScene();
    m_LoadingPanel->SetActive(false);
    m_LoadingBar->SetFillAmount(0);
}

} // namespace Tovak
