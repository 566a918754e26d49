#pragma once

#include "game/Game.h"

#include <unordered_map>

namespace Tovak {

class BridgeBuilderManager;
class BridgeJunction;
class CameraSwitcher;

// Counts down each frame, shows minutes and seconds, and calls back at 0.
class BridgeTimer : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupTimerFor(float seconds, Action callback);
    float RemainingSeconds() const { return m_TotalSeconds; }
    static std::string TimeText(float seconds);

protected:
    void Update() override;

private:
    Ref<Engine::Label> m_TimerText;
    bool m_RunTimer = false;
    float m_TotalSeconds = 0;
    Action m_Callback;
};

// The button over one junction on the placement map.
class BridgePlacementUIItem : public Component {
public:
    bool HasBridge = false;
    Ref<BridgeJunction> AssignedJunction;

    void Describe(Fields& fields) override;

    void Setup(Ref<BridgeJunction> junction);
    void Btn_OnPressed();
    void Clear() { HasBridge = false; }

private:
    Ref<Engine::Button> m_Button;
};

// The entry, the choice of what to build, and the map with a button over every junction that can take a bridge.
class BridgeBuilderUIManager : public Component {
public:
    Signal<bool> onBridgePlacementUIInteractionEvent; // true as the map opens, false as it closes

    void Describe(Fields& fields) override;
    void INIT(Ref<BridgeBuilderManager> manager);

    void ShowUIPanel();
    void OpenMap();
    void CloseMap();

    void ShowIngress(bool isShown) { m_IngressHolder->SetActive(isShown); }
    const std::vector<Ref<BridgePlacementUIItem>>& PlacementItems() const { return m_PlacementItemsList; }
    Ref<BridgePlacementUIItem> PlacementItemFor(const Ref<BridgeJunction>& junction) const;

private:
    Routine ShowPlacementItems();

    Ref<Engine::Button> m_ShowUIPanelButton;
    Ref<Engine::Button> m_BuildBridgeButton;
    Ref<Engine::Button> m_CloseMapButton;
    Ref<GameObject> m_IngressHolder;
    Ref<GameObject> m_SelectionPanelHolder;
    Ref<GameObject> m_PlacementMapPanelHolder;
    Ref<GameObject> m_PlacementItemTemplate;
    Ref<GameObject> m_PlacementItemParent;
    float m_CamTransitionTime = 1.1f;
    float m_PlacementUIItemScale = 0.45f;
    Ref<Engine::Camera> m_MainCam;
    std::vector<Ref<BridgePlacementUIItem>> m_PlacementItemsList;
    std::unordered_map<Ref<BridgeJunction>, Ref<BridgePlacementUIItem>> m_PlacementUIItemsDictionary;
    Ref<BridgeBuilderManager> m_BridgeBuilderManager;
    Ref<CameraSwitcher> m_CamSwitcher;
    RoutineHandle m_ShowRoutine;
};

// The entry's three faces: available, bridges standing, cooling down.
class BridgeBuilderIngressManager : public Component {
public:
    enum class State { AVAILABLE = 0, ACTIVE = 1, COOLDOWN = 2 };

    void Describe(Fields& fields) override;
    void INIT(Ref<BridgeBuilderManager> manager);
    void ChangeState(State state);
    State CurrentState() const { return m_CurrentState; }

private:
    void Show(bool available, bool active, bool cooldown, bool timer);

    Ref<GameObject> m_AvailableUIHolder;
    Ref<GameObject> m_ActiveUIHolder;
    Ref<GameObject> m_CooldownUIHolder;
    Ref<BridgeTimer> m_Timer;
    State m_CurrentState = State::AVAILABLE;
    Ref<BridgeBuilderManager> m_BridgeBuilderManager;
};

} // namespace Tovak
