/*
 * Moves a resource item through its collection states. The public calls of IResourceItem set the
 * state first and then run a protected hook, in which the derived classes switch the collider,
 * activate the object or change its scale. Because of that order, a hook or an OnCollected
 * listener already sees the new state.
 */
#include "game/production/items/ResourceItems.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/Tween.h"

namespace Tovak {

REGISTER_CLASS(Coal);
REGISTER_CLASS(Iron);
REGISTER_CLASS(Briquette);
REGISTER_CLASS(Charcoal);
REGISTER_CLASS(Oil);
REGISTER_CLASS(Steel);
REGISTER_CLASS(CastIron);
REGISTER_CLASS(Nail);
REGISTER_CLASS(Tar);

namespace {

constexpr float k_WaitingScale = 4;
constexpr float k_CollectedScale = 2;
constexpr float k_PopSeconds = 0.5f;

} // namespace

void IResourceItem::Initialize() {
    CollectionState = State::CanNotBeCollected;
    OnInitialize();
}

void IResourceItem::MarkToBeCollected() {
    LeaveConveyor(State::ToBeCollected);
    OnMarkedForCollection();
}

void IResourceItem::Collect() {
    LeaveConveyor(State::Collected);
    OnCollect();
}

void IResourceItem::MarkCollected() {
    LeaveConveyor(State::Collected);
    OnAllreadyCollected();
}

void IResourceItem::LeaveConveyor(State state) {
    // The follower is optional, since content need not give one; an item without it just changes
    // state.
    if (const Ref<Engine::SplineFollower> follower = SplineFollower())
        follower->SetEnabled(false);
    CollectionState = state;
}

void ResourceItem::Describe(Fields& fields) {
    fields("m_Follower", m_Follower);
    fields.Required("m_Collider", m_Collider);
}

void ResourceItem::OnCollect() {
    SetTouchable(false);
    OnCollected(this);
}

void ResourceItem::Show(bool isTouchable) {
    // The flag reaches only the collider. The object becomes active either way, so Show(false)
    // gives a visible item that can't be touched.
    SetTouchable(isTouchable);
    Object().SetActive(true);
}

void ResourceItem::SetTouchable(bool isTouchable) {
    m_Collider->SetEnabled(isTouchable);
}

void MinedItem::Describe(Fields& fields) {
    ResourceItem::Describe(fields);
    fields.Required("m_DisplayObject", m_DisplayObject);
}

void MinedItem::OnMarkedForCollection() {
    SetTouchable(true);
    Object().SetLocalScale(Vec3(1));
    m_DisplayObject->SetLocalScale(Vec3(k_WaitingScale));
}

void MinedItem::OnCollect() {
    ResourceItem::OnCollect();
    // The display drops from the waiting scale of 4 to 0 and grows to 2 in half a second; OutBack
    // overshoots 2 slightly before it settles.
    m_DisplayObject->SetLocalScale(Vec3(0));
    Tween::Scale(m_DisplayObject, k_CollectedScale, k_PopSeconds).Ease(Ease::OutBack);
}

} // namespace Tovak
