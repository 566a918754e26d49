#pragma once

#include "game/sdk/core/IManager.h"

#include <any>

namespace Tovak {

class BridgeBuilderIngressManager;
class BridgeBuilderUIManager;
class BridgeConnection;
class BridgeJunction;
class CameraSwitcher;
class EventManager;

// Lifts tracks over each other at a junction for a while. It opens once the third passenger line is built; the player
// picks a junction on the placement map, all but one of its tracks rise into arches, and after their time they sink
// and the entry cools down.
class BridgeBuilderManager : public Component, public IManager {
public:
    static constexpr std::string_view KEY_BRIDGE_PLAYERPREF = "KEY_BRIDGE_PLAYERPREF";

    float BridgeAvailableForTimeSeconds = 30;
    float CooldownPeriodTimeSeconds = 30;

    Signal<Ref<BridgeConnection>> OnBridgeConstructed;
    Signal<Ref<BridgeConnection>> OnBridgeDestroyed;

    void Describe(Fields& fields) override;
    void OnAwake() override;

    static bool IsAvailable();
    void CheckGameProgress();

    const std::vector<Ref<BridgeJunction>>& GetJunctions() const { return m_JunctionsInLevel; }
    Ref<BridgeBuilderIngressManager> IngressManager() const { return m_IngressManager; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen(bool isListening);
    void OnTransaction(const std::any& data);
    void OnBridgePlacementSelected(const std::any& data);
    Routine BuildBridges(Ref<BridgeJunction> junction);
    Routine RemoveAfter(Ref<BridgeConnection> bridge);

    Ref<GameObject> m_JunctionParent;
    Ref<BridgeBuilderUIManager> m_UIManager;
    Ref<BridgeBuilderIngressManager> m_IngressManager;
    float m_BridgeHeightMultiplier = 14;
    Ref<GameObject> m_BridgeTemplate;
    std::vector<Ref<BridgeJunction>> m_JunctionsInLevel;
    Ref<Tovak::EventManager> m_EventManager;
    Ref<CameraSwitcher> m_CamSwitcher;
    bool m_IsListening = false;
};

} // namespace Tovak
