/*
 * Opens bridge building once a certain zone is unlocked, and builds bridges at the junction the
 * player picks. A transaction event saves the unlock and shows the way in; a placement event
 * closes the map and starts a routine that moves the camera, builds the bridges and returns the
 * camera. Each bridge gets its own removal routine, which runs on after the building is over. The
 * saved flag, not a member, tells whether the feature is open.
 */
#include "game/trains/bridge/BridgeBuilderManager.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/support/Helper.h"
#include "game/trains/bridge/BridgeBuilderUI.h"
#include "game/trains/bridge/BridgeConnection.h"
#include "platform/Preferences.h"

namespace Tovak {

REGISTER_CLASS(BridgeBuilderManager);

namespace {
constexpr float k_FocusSeconds = 1;
constexpr float k_AdmireSeconds = 2;
} // namespace

void BridgeBuilderManager::Describe(Fields& fields) {
    fields("BridgeAvailableForTimeSeconds", BridgeAvailableForTimeSeconds);
    fields("CooldownPeriodTimeSeconds", CooldownPeriodTimeSeconds);
    fields.Required("m_JunctionParent", m_JunctionParent);
    fields.Required("m_UIManager", m_UIManager);
    fields.Required("m_IngressManager", m_IngressManager);
    fields("m_BridgeHeightMultiplier", m_BridgeHeightMultiplier);
    fields.Required("m_BridgeTemplate", m_BridgeTemplate);
}

// A missing entry counts as 0, so the feature stays closed until OnTransaction has written 1.
bool BridgeBuilderManager::IsAvailable() {
    return Helper::Preferences().GetInt(KEY_BRIDGE_PLAYERPREF, 0) == 1;
}

// The event bus must be fetched before Listen, which does nothing without it, and both UI managers
// get their INIT before CheckGameProgress uses one of them.
void BridgeBuilderManager::OnAwake() {
    m_EventManager = TovakSDK::EventManager;
    m_CamSwitcher = GameManager::Instance()->GetManager<CameraSwitcher>();
    m_JunctionsInLevel.clear();
    for (int index = 0; index < m_JunctionParent->ChildCount(); ++index)
        m_JunctionsInLevel.push_back(m_JunctionParent->Child(index).GetComponent<BridgeJunction>());
    m_UIManager->INIT(this);
    m_IngressManager->INIT(this);
    Listen(IsActiveAndEnabled());
    CheckGameProgress();
}

// Before OnAwake there is no bus to listen to; OnAwake starts listening then.
void BridgeBuilderManager::OnEnable() {
    Listen(true);
}

void BridgeBuilderManager::OnDisable() {
    Listen(false);
}

// Acts just on a change of state. If OnAwake has started listening and OnEnable asks again, the
// second call returns and each handler stays registered once.
void BridgeBuilderManager::Listen(bool isListening) {
    if (!m_EventManager || isListening == m_IsListening)
        return;
    m_IsListening = isListening;
    if (isListening) {
        m_EventManager->StartListening(Bindings::Events::OnBridgePlacementSelected, this,
                                       &BridgeBuilderManager::OnBridgePlacementSelected);
        m_EventManager->StartListening(Bindings::Events::OnTransaction, this, &BridgeBuilderManager::OnTransaction);
    } else {
        m_EventManager->StopListening(Bindings::Events::OnBridgePlacementSelected, this,
                                      &BridgeBuilderManager::OnBridgePlacementSelected);
        m_EventManager->StopListening(Bindings::Events::OnTransaction, this, &BridgeBuilderManager::OnTransaction);
    }
}

void BridgeBuilderManager::CheckGameProgress() {
    m_UIManager->ShowIngress(IsAvailable());
}

// Waits for Service_Passenger_3 to reach level 1 exactly. Once the flag is set, later transactions
// return at the first check.
void BridgeBuilderManager::OnTransaction(const std::any& data) {
    if (IsAvailable())
        return;
    const auto* upgrade = TransactionEvent::DataOf<Transaction::Data::ZoneUpgraded>(data);
    if (!upgrade || upgrade->ServiceType != ServiceType::Service_Passenger_3 || upgrade->ZoneLevel != 1)
        return;
    // Saved first, because CheckGameProgress reads the flag back to decide what to show.
    Helper::Preferences().SetInt(KEY_BRIDGE_PLAYERPREF, 1);
    CheckGameProgress();
}

void BridgeBuilderManager::OnBridgePlacementSelected(const std::any& data) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, and an
    // empty reference is turned away as well.
    const auto* junction = std::any_cast<Ref<BridgeJunction>>(&data);
    if (!junction || !*junction)
        return;
    m_UIManager->CloseMap();
    m_IngressManager->ChangeState(BridgeBuilderIngressManager::State::ACTIVE);
    StartRoutine(BuildBridges(*junction));
}

// The junction is taken by value, as the routine goes on after the event's data may be gone.
Routine BridgeBuilderManager::BuildBridges(Ref<BridgeJunction> junction) {
    m_CamSwitcher->SetVCamTarget(Bindings::Cameras::BridgeFocusCam, junction->Object());
    m_CamSwitcher->SwitchCameraPermanent(Bindings::Cameras::BridgeFocusCam);
    co_await Seconds(k_FocusSeconds);

    // This is a local copy, so erasing from it below leaves the junction's own connections alone.
    std::vector<BridgeJunction::Connection> connections = junction->UsableConnections();
    // The camera was switched permanently, so leaving early has to switch it back too.
    if (connections.size() <= 1) {
        m_CamSwitcher->SwitchCameraPermanent(Bindings::Cameras::Default);
        co_return;
    }
    const Ref<BridgePlacementUIItem> item = m_UIManager->PlacementItemFor(junction);
    // Stops with one connection left over: four connections give three bridges, at levels 1, 2 and
    // 3.
    for (int level = 1; connections.size() > 1; ++level) {
        // The upper bound is exclusive, so three connections give a pick of 0, 1 or 2.
        const std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(connections.size())));
        const BridgeJunction::Connection& connection = connections[pick];
        const Ref<GameObject> made = Instantiate(m_BridgeTemplate, nullptr);
        made->SetPosition(junction->Object().Position());
        const Ref<BridgeConnection> bridge = made->GetComponent<BridgeConnection>();
        // A PointIndex of 5 gives front 3, middle 4 and back 5, so the index should be at least 2.
        // Each level raises the bridge further: a multiplier of 0.5 gives 0.5, 1 and 1.5 along the
        // up axis.
        bridge->Build({.Spline = connection.Spline,
                       .ConnectionJunction = junction,
                       .PlacementUIItem = item,
                       .FrontPointIndex = connection.PointIndex - 2,
                       .MidPointIndex = connection.PointIndex - 1,
                       .BackPointIndex = connection.PointIndex,
                       .HeightMultiplier = Axis::Up * (m_BridgeHeightMultiplier * static_cast<float>(level))});
        OnBridgeConstructed(bridge);
        StartRoutine(RemoveAfter(bridge));
        // Removed last, since connection refers into this vector and is no longer valid after the
        // erase. It also keeps a connection from being picked twice.
        connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(pick));
    }

    co_await Seconds(k_AdmireSeconds);
    m_CamSwitcher->SwitchCameraPermanent(Bindings::Cameras::Default);
}

Routine BridgeBuilderManager::RemoveAfter(Ref<BridgeConnection> bridge) {
    // The wait is one second shorter than the configured time: 30 gives 29.
    co_await Seconds(BridgeAvailableForTimeSeconds - 1);
    // The bridge may have gone during the wait, and then no removal is reported.
    if (!bridge)
        co_return;
    // Reported before ClearBridge, so whoever hears of it can still look at the bridge as it
    // stood.
    OnBridgeDestroyed(bridge);
    bridge->ClearBridge();
}

} // namespace Tovak
