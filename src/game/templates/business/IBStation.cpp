/*
 * Supports the stations of a business with saved availability, an unlock button, a base for things
 * with a state, touch handling and the collecting of income. The availability handler loads a
 * payload, applies it to the components it is given, and writes it again whenever one announces a
 * change. The touch controller decides on finger down whether a press selects a cart, picks a
 * station or starts a camera pan. A pan's movement is gathered by the finger events and applied
 * once in Update.
 */
#include "game/templates/business/IBStation.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/production/trucks/dormant/ProductCart.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/support/Helper.h"
#include "game/ui/world/income/IncomeCollectionUI.h"
#include "game/ui/world/income/IncomeCollector.h"

namespace Tovak {

REGISTER_CLASS(IBComponentAvailabilityStateHandler);
REGISTER_CLASS(IBStationUnlocker);
REGISTER_CLASS(IBTouchController);
REGISTER_CLASS(IBManager);

// Takes the world position and rotation, not those relative to a parent.
PosRot WorldPosRotOf(const GameObject& transform) {
    return {transform.Position(), transform.Rotation()};
}

void IBComponentAvailabilityStateHandler::Payload::Describe(Fields& fields) {
    fields("ComponentIdsToStatesDict", ComponentIdsToStatesDict);
}

// Has to run before HandleAvailability, which looks up the payload read here. An empty payload is
// the fallback, and with it the components get their defaults.
void IBComponentAvailabilityStateHandler::Init(std::string dbKey, Ref<DBManager> dBManager) {
    m_DBKey = std::move(dbKey);
    m_DBManager = dBManager;
    m_CurrentPayload = m_DBManager->GetPayload<Payload>(m_DBKey, Payload{});
}

void IBComponentAvailabilityStateHandler::HandleAvailability(const std::vector<Ref<IIBComponent>>& iBComponents) {
    for (const Ref<IIBComponent>& component : iBComponents) {
        component->OnAvailabilityStateChange.Connect(
            this, &IBComponentAvailabilityStateHandler::OnIBComponentAvailabilityStateChange);
        // A saved state wins over the default: a component that starts HIDDEN but was saved as
        // AVAILABLE comes back AVAILABLE. A component that has no entry yet uses its default.
        const IBAvailabilityState* saved = m_CurrentPayload.ComponentIdsToStatesDict.Find(component->UniqueId());
        component->SetAvailabilityState(saved ? *saved : component->DefaultAvailabilityState());
    }
}

void IBComponentAvailabilityStateHandler::InitAndSetStates(const Config& config) {
    Init(config.dbKey, config.dbManager);
    HandleAvailability(config.ibComponents);
}

// Updates one entry and saves the whole payload at once. Entries are keyed by UniqueId, so two
// components with the same id would share one state.
void IBComponentAvailabilityStateHandler::OnIBComponentAvailabilityStateChange(Ref<IIBComponent> component,
                                                                               IBAvailabilityState /*oldState*/,
                                                                               IBAvailabilityState newState) {
    m_CurrentPayload.ComponentIdsToStatesDict.Set(component->UniqueId(), newState);
    m_DBManager->SetPayload(m_DBKey, m_CurrentPayload);
}

void IBStationUnlocker::Describe(Fields& fields) {
    fields("m_StationToUnlock", m_StationToUnlock);
    fields("m_Animator", m_Animator);
}

void IBStationUnlocker::OnSelect() {
    UnlockStation();
}

// Works once, and only while m_CheckForUnlock is set. The done flag is set before the delay, so
// further taps during the animation are ignored.
void IBStationUnlocker::UnlockStation() {
    if (m_IsUnlockDone || !m_CheckForUnlock)
        return;
    m_IsUnlockDone = true;
    if (m_Animator)
        m_Animator->SetTrigger("Open");
    Helper::ExecuteAfter(k_UnlockSeconds, {this, [this] {
                                               TovakSDK::Haptic->PlayHaptic(HapticPreset::HeavyImpact);
                                               Object().SetActive(false);
                                           }});
}

void AStateBehaviour::Describe(Fields& fields) {
    fields("UniqueId", UniqueId);
    fields("StartingState", StartingState);
}

// Setting the state it already has does nothing. Otherwise the object handles the change itself
// before listeners hear of it, and both find m_CurrentState already new.
void AStateBehaviour::ChangeState(State state) {
    if (state == m_CurrentState)
        return;
    const State oldState = std::exchange(m_CurrentState, state);
    HandleStateChanged(oldState, state);
    OnStateChange(Ref<AStateBehaviour>(this), oldState, state);
}

// Like ChangeState, but without telling listeners. HandleStateChanged still runs, so the object
// itself follows the new state.
void AStateBehaviour::SetState(State state) {
    if (state == m_CurrentState)
        return;
    const State oldState = std::exchange(m_CurrentState, state);
    HandleStateChanged(oldState, state);
}

void IBTouchController::Describe(Fields& fields) {
    fields.Required("m_WorldCenter", m_WorldCenter);
    fields("m_WorldBounds", m_WorldBounds);
    fields("m_PickableLayer", m_PickableLayer);
    fields("m_PickupStationLayer", m_PickupStationLayer);
    fields("m_UnlockableLayer", m_UnlockableLayer);
    fields("m_StationZoneLayer", m_StationZoneLayer);
}

void IBTouchController::OnAwake() {
    CanMoveWorldCenter = true;
}

void IBTouchController::OnEnable() {
    Input::Get().OnFingerDown.Connect(this, &IBTouchController::OnFingerDown);
    Input::Get().OnFingerUpdate.Connect(this, &IBTouchController::OnFingerUpdate);
    Input::Get().OnFingerUp.Connect(this, &IBTouchController::OnFingerUp);
}

// Mirrors OnEnable: a handler connected there has to be disconnected here, or it would still be
// called while the controller is disabled.
void IBTouchController::OnDisable() {
    Input::Get().OnFingerDown.Disconnect(this, &IBTouchController::OnFingerDown);
    Input::Get().OnFingerUpdate.Disconnect(this, &IBTouchController::OnFingerUpdate);
    Input::Get().OnFingerUp.Disconnect(this, &IBTouchController::OnFingerUp);
}

// The bounds limit z, with x as the lowest value and y as the highest. x must not exceed y, as
// std::clamp in Update requires. The starting position itself is not clamped here.
void IBTouchController::SetWorldCenter(Vec3 startingPos, Vec2 worldBounds) {
    m_WorldCenter->SetPosition(startingPos);
    m_WorldBounds = worldBounds;
}

// Drops the selection without calling OnDeselected. An empty cart that is not the selected one
// changes nothing.
void IBTouchController::OnProductCartEmpty(Ref<IBPickable> data) {
    if (data && data == m_ActivePickable)
        m_ActivePickable = nullptr;
}

// Tries the uses of a press in order: a pickable, then a pickup station for the selected pickable,
// then something to unlock or a station zone. A press that none of them takes starts a pan and
// clears the selection.
void IBTouchController::OnFingerDown(const Finger& finger) {
    if (finger.IsOverUi)
        return;
    std::optional<RaycastHit> hit;
    if (const Ref<Camera> camera = Camera::Main()) {
        LayerMask layers{m_PickableLayer.Bits | m_UnlockableLayer.Bits | m_StationZoneLayer.Bits};
        // Pickup stations can be hit only while something is selected. At other times the ray
        // ignores them and can reach what lies behind.
        if (m_ActivePickable)
            layers.Bits |= m_PickupStationLayer.Bits;
        hit = Physics::Raycast(camera->ScreenToRay(finger.Position), k_RaycastDistance, layers);
    }
    if (hit) {
        const GameObject& touched = hit->Collider->Object();
        const int layer = touched.Layer();
        if (m_PickableLayer.Contains(layer))
            if (const Ref<IBPickable> pickable = touched.GetComponent<IBPickable>()) {
                TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
                UpdateActivePickable(pickable);
                return;
            }
        if (m_ActivePickable && m_PickupStationLayer.Contains(layer)) {
            if (const Ref<IBPickupStation> station = touched.GetComponent<IBPickupStation>()) {
                // The station is recorded only if the pickable has an item left. Either way the
                // press ends here, so it neither pans nor deselects.
                if (m_ActivePickable->HasItemForPickup())
                    m_ActivePickupStation = station;
                return;
            }
            if (m_StationZoneLayer.Contains(layer) && touched.GetComponent<ITouchReceiver>()) {
                TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
                ClearActivePickable();
                return;
            }
        }
        // The press is kept from becoming a pan, and the selection stays as it was. The receiver
        // is only looked for here, not called.
        if ((m_UnlockableLayer.Contains(layer) || m_StationZoneLayer.Contains(layer)) &&
            touched.GetComponent<ITouchReceiver>()) {
            TovakSDK::Haptic->PlayHaptic(HapticPreset::LightImpact);
            return;
        }
    }
    m_Finger = finger.Index;
    // Starts from zero so that movement gathered earlier does not shift the camera at the start of
    // this pan.
    m_FingerMovement = 0;
    m_IsFingerDown = true;
    ClearActivePickable();
}

void IBTouchController::OnFingerUpdate(const Finger& finger) {
    // Adds up the movement, since several events may come between two updates. Other fingers are
    // ignored, so a second touch does not disturb the pan.
    if (m_Finger == finger.Index)
        m_FingerMovement += finger.ScaledDelta().y;
}

void IBTouchController::OnFingerUp(const Finger& finger) {
    if (m_Finger == finger.Index)
        m_IsFingerDown = false;
}

void IBTouchController::UpdateActivePickable(Ref<IBPickable> pickable) {
    // Pressing the selected pickable again deselects it. For a different one, the old is told that
    // it is deselected before the new is told that it is selected.
    if (pickable == m_ActivePickable) {
        ClearActivePickable();
        return;
    }
    if (m_ActivePickable)
        m_ActivePickable->OnDeselected();
    m_ActivePickable = pickable;
    m_ActivePickable->OnSelected();
}

void IBTouchController::ClearActivePickable() {
    if (m_ActivePickable)
        m_ActivePickable->OnDeselected();
    m_ActivePickable = nullptr;
}

void IBTouchController::Update() {
    // The movement is taken and reset before the checks. Movement made while panning is not
    // allowed is thus dropped, and does not cause a jump once it is allowed again.
    const float movement = std::exchange(m_FingerMovement, 0.0f);
    if (!m_IsFingerDown || !m_CanPanCamera || !CanMoveWorldCenter)
        return;
    Vec3 center = m_WorldCenter->Position();
    // Positive movement lowers z. With bounds of -5 and 5, a result of 5.3 is held at 5.
    center.z = std::clamp(center.z - k_PanSpeed * movement * Time::Delta(), m_WorldBounds.x, m_WorldBounds.y);
    m_WorldCenter->SetPosition(center);
}

void IBManager::Describe(Fields& fields) {
    fields("m_CollectionCanvas", m_CollectionCanvas);
    fields("m_IncomeCollector", m_IncomeCollector);
}

// A collector set in the fields is kept, and the game's own is looked up only when there is none.
void IBManager::Start() {
    if (!m_IncomeCollector)
        m_IncomeCollector = GameManager::Instance()->GetManager<IncomeCollector>();
}

// Income adds up in one display until it is collected. Adding 10 opens a display showing 10, and
// adding 5 more updates the same one to 15.
void IBManager::AddToCollection(double value, bool isBoostAvailable) {
    m_CurrentValue += value;
    if (!m_CurrentCollectionUI)
        m_CurrentCollectionUI = m_IncomeCollector->CollectIncomeAt(Object().Position(), m_CurrentValue,
                                                                   {this, &IBManager::OnCollected}, isBoostAvailable);
    m_CurrentCollectionUI->UpdateValueToCollect(m_CurrentValue);
}

// Forgets the display and resets the total, so the next income opens a new display that counts
// from zero.
void IBManager::OnCollected(double /*value*/) {
    m_CurrentCollectionUI = nullptr;
    m_CurrentValue = 0;
}

} // namespace Tovak
