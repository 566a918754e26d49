/*
 * Runs the player's side of bridge building: an entry with three states, a choice panel, and a map
 * with buttons over junctions. INIT must run before either manager is used, as it stores the
 * bridge manager and, for the map, creates one hidden button per junction. Opening the map
 * switches the camera, waits, then pops the buttons up one by one; pressing one sends its junction
 * out as an event. The entry's active and cooldown states share one timer, whose callback moves
 * the entry on to the next state.
 */
#include "game/trains/bridge/BridgeBuilderUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/support/Helper.h"
#include "game/trains/bridge/BridgeBuilderManager.h"
#include "game/trains/bridge/BridgeConnection.h"

namespace Tovak {

REGISTER_CLASS(BridgeTimer);
REGISTER_CLASS(BridgePlacementUIItem);
REGISTER_CLASS(BridgeBuilderUIManager);
REGISTER_CLASS(BridgeBuilderIngressManager);

namespace {
// Longer than the gap between items, so about three buttons are growing at once.
constexpr float k_ItemPopSeconds = 0.3f;
constexpr float k_ItemGapSeconds = 0.1f;
} // namespace

// The timer

void BridgeTimer::Describe(Fields& fields) {
    fields.Required("m_TimerText", m_TimerText);
}

std::string BridgeTimer::TimeText(float seconds) {
    return Helper::Countdown(seconds);
}

void BridgeTimer::SetupTimerFor(float seconds, Action callback) {
    m_TotalSeconds = seconds;
    m_Callback = std::move(callback);
    m_RunTimer = true;
    m_TimerText->SetText(TimeText(m_TotalSeconds));
}

void BridgeTimer::Update() {
    if (!m_RunTimer)
        return;
    // The frame that passes 0 still returns here, so the callback comes one frame later: with 0.01
    // s left and a frame of 0.02 s the time goes to -0.01, and the next Update finishes.
    if (m_TotalSeconds > 0) {
        m_TotalSeconds -= static_cast<float>(Time::Delta());
        m_TimerText->SetText(TimeText(m_TotalSeconds));
        return;
    }
    // Stopped before the callback, which may start the timer again: the end of ACTIVE leads to
    // SetupTimerFor for the cooldown, and clearing the flag afterwards would halt that new
    // countdown.
    m_RunTimer = false;
    m_TotalSeconds = 0;
    m_TimerText->SetText(TimeText(0));
    m_Callback();
}

// One junction's button

void BridgePlacementUIItem::Describe(Fields& fields) {
    fields("m_Button", m_Button);
}

void BridgePlacementUIItem::Setup(Ref<BridgeJunction> junction) {
    AssignedJunction = junction;
    if (!m_Button)
        m_Button = GetComponent<Button>();
    m_Button->OnClick.Connect(this, &BridgePlacementUIItem::Btn_OnPressed);
}

void BridgePlacementUIItem::Btn_OnPressed() {
    TovakSDK::EventManager->TriggerEvent(Bindings::Events::OnBridgePlacementSelected, AssignedJunction);
    // Keeps ShowPlacementItems from offering this junction again until BridgeConnection calls
    // Clear as its bridge goes.
    HasBridge = true;
}

// The panels and the map

void BridgeBuilderUIManager::Describe(Fields& fields) {
    fields.Required("m_ShowUIPanelButton", m_ShowUIPanelButton);
    fields.Required("m_BuildBridgeButton", m_BuildBridgeButton);
    fields.Required("m_CloseMapButton", m_CloseMapButton);
    fields.Required("m_IngressHolder", m_IngressHolder);
    fields.Required("m_SelectionPanelHolder", m_SelectionPanelHolder);
    fields.Required("m_PlacementMapPanelHolder", m_PlacementMapPanelHolder);
    fields.Required("m_PlacementItemTemplate", m_PlacementItemTemplate);
    fields.Required("m_PlacementItemParent", m_PlacementItemParent);
    fields("m_CamTransitionTime", m_CamTransitionTime);
    fields("m_PlacementUIItemScale", m_PlacementUIItemScale);
}

void BridgeBuilderUIManager::INIT(Ref<BridgeBuilderManager> manager) {
    m_BridgeBuilderManager = manager;
    m_CamSwitcher = GameManager::Instance()->GetManager<CameraSwitcher>();
    m_MainCam = m_CamSwitcher->MainCamera;
    for (const Ref<BridgeJunction>& junction : manager->GetJunctions()) {
        const Ref<BridgePlacementUIItem> item =
            Instantiate(m_PlacementItemTemplate, m_PlacementItemParent)->GetComponent<BridgePlacementUIItem>();
        item->Object().SetActive(false);
        item->Object().SetLocalScale(Vec3{0});
        item->Setup(junction);
        m_PlacementItemsList.push_back(item);
        m_PlacementUIItemsDictionary[junction] = item;
    }
    m_ShowUIPanelButton->OnClick.Connect(this, &BridgeBuilderUIManager::ShowUIPanel);
    m_BuildBridgeButton->OnClick.Connect(this, &BridgeBuilderUIManager::OpenMap);
    m_CloseMapButton->OnClick.Connect(this, &BridgeBuilderUIManager::CloseMap);
}

Ref<BridgePlacementUIItem> BridgeBuilderUIManager::PlacementItemFor(const Ref<BridgeJunction>& junction) const {
    const auto found = m_PlacementUIItemsDictionary.find(junction);
    return found == m_PlacementUIItemsDictionary.end() ? nullptr : found->second;
}

void BridgeBuilderUIManager::ShowUIPanel() {
    m_SelectionPanelHolder->SetActive(true);
    m_IngressHolder->SetActive(false);
}

void BridgeBuilderUIManager::OpenMap() {
    m_SelectionPanelHolder->SetActive(false);
    m_IngressHolder->SetActive(false);
    m_PlacementMapPanelHolder->SetActive(true);
    m_CamSwitcher->SwitchCameraPermanent(Bindings::Cameras::BridgePlacementCam);
    onBridgePlacementUIInteractionEvent(true);
    // A routine left from an earlier opening would run beside the new one and pop the items twice.
    m_ShowRoutine.Stop();
    m_ShowRoutine = StartRoutine(ShowPlacementItems());
}

void BridgeBuilderUIManager::CloseMap() {
    // Stopped first, or the routine would go on switching buttons on after the map has closed.
    m_ShowRoutine.Stop();
    m_IngressHolder->SetActive(true);
    m_PlacementMapPanelHolder->SetActive(false);
    m_CamSwitcher->SwitchCameraPermanent(Bindings::Cameras::Default);
    for (const Ref<BridgePlacementUIItem>& item : m_PlacementItemsList) {
        item->Object().SetActive(false);
        item->Object().SetLocalScale(Vec3{0});
    }
    onBridgePlacementUIInteractionEvent(false);
}

Routine BridgeBuilderUIManager::ShowPlacementItems() {
    // Button positions come from where the main camera sees each junction, so they are worked out
    // only after the switch has had its time.
    co_await Seconds(m_CamTransitionTime);
    for (const Ref<BridgePlacementUIItem> item : m_PlacementItemsList) {
        // One track stays down, so a junction needs two usable tracks before there is anything to
        // lift. This is asked afresh at each opening, as tracks may have been built since.
        if (item->AssignedJunction->UsableConnections().size() <= 1)
            continue;
        if (!item->HasBridge) {
            const Vec3 seen = m_MainCam->WorldToScreen(item->AssignedJunction->Object().Position());
            const Ref<RectTransform> parent = m_PlacementItemParent->GetComponent<RectTransform>();
            if (const std::optional<Vec2> local = parent ? parent->ScreenToLocal(Vec2(seen)) : std::nullopt)
                item->Object().SetLocalPosition({local->x, local->y, 0});
            item->Object().SetActive(true);
            Tween::Scale(item->Object(), m_PlacementUIItemScale, k_ItemPopSeconds).Ease(Ease::OutBack);
        }
        // A junction that already has a bridge still takes its gap, while one skipped for too few
        // tracks takes none. With the second of three occupied, the first pops at 1.1 s and the
        // third at 1.3 s.
        co_await Seconds(k_ItemGapSeconds);
    }
}

// The entry

void BridgeBuilderIngressManager::Describe(Fields& fields) {
    fields.Required("m_AvailableUIHolder", m_AvailableUIHolder);
    fields.Required("m_ActiveUIHolder", m_ActiveUIHolder);
    fields.Required("m_CooldownUIHolder", m_CooldownUIHolder);
    fields.Required("m_Timer", m_Timer);
}

void BridgeBuilderIngressManager::INIT(Ref<BridgeBuilderManager> manager) {
    m_BridgeBuilderManager = manager;
    // Set directly, as ChangeState ignores a change to the state it is already in, and AVAILABLE
    // is the initial one.
    m_CurrentState = State::AVAILABLE;
    m_AvailableUIHolder->SetActive(true);
}

void BridgeBuilderIngressManager::Show(bool available, bool active, bool cooldown, bool timer) {
    m_AvailableUIHolder->SetActive(available);
    m_ActiveUIHolder->SetActive(active);
    m_CooldownUIHolder->SetActive(cooldown);
    m_Timer->Object().SetActive(timer);
}

void BridgeBuilderIngressManager::ChangeState(State state) {
    // Asking for ACTIVE again while it is active does not restart the countdown.
    if (state == m_CurrentState)
        return;
    m_CurrentState = state;
    switch (state) {
    case State::AVAILABLE: Show(true, false, false, false); break;
    case State::ACTIVE:
        Show(false, true, false, true);
        // Nothing in this class enters ACTIVE by itself; from here the timer drives the rest. With
        // the default 30 s for each state, the entry is available again after about 60 s.
        m_Timer->SetupTimerFor(m_BridgeBuilderManager->BridgeAvailableForTimeSeconds,
                               {this, [this] { ChangeState(State::COOLDOWN); }});
        break;
    case State::COOLDOWN:
        Show(false, false, true, true);
        m_Timer->SetupTimerFor(m_BridgeBuilderManager->CooldownPeriodTimeSeconds,
                               {this, [this] { ChangeState(State::AVAILABLE); }});
        break;
    }
}

} // namespace Tovak
