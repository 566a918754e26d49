#pragma once

#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// Switches scenes behind the loading panel, whose bar follows the load.
class ScreenManager : public Component, public ITovakManager {
public:
    // The first comes as a switch by index begins; the second when the bar is full, with the new scene awake.
    Signal<> OnBeforeSwitchScene;
    Signal<> OnAfterSwitchScene;

    void Describe(Fields& fields) override;
    void Init() override {}

    // An era's scene has the era's number. After a pre-switch the bar goes on from where it is.
    void SwitchScene(int sceneNumber, bool hadPreSwitch = false);

    // This form is not announced beforehand, and its bar stops short until LevelLoadComplete is called.
    void SwitchScene(std::string sceneName, bool hadPreSwitch = false);
    void LevelLoadComplete();

    // Lets the bar creep ahead of the very first switch.
    void PreSwitchScene();

    bool IsSwitching() const { return m_ShoudlShowProgress; }

private:
    void Update() override;

    void ShowPanel(float target);
    void BeginSwitch(bool hadPreSwitch);
    Routine LoadByIndex(int sceneNumber, float leastTarget);
    Routine LoadByName(std::string sceneName);
    Routine FollowLoad(float leastTarget);

    Ref<GameObject> m_LoadingPanel;
    Ref<Image> m_LoadingBar;

    float m_TargetProgress = 0;
    float m_MaxTarget = 0;
    float m_TargetProgressSpeed = 0.5f;
    bool m_ShoudlShowProgress = false;
    bool m_SwitchSceneCalled = false;
    bool m_LevelCompleteCalled = false;
};

} // namespace Tovak
