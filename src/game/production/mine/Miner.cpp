/*
 * Drives a miner that walks by joystick, gathers resource items into its own pile and trades them
 * at pickup and drop points. The states decide whether it is shown and steered. Once control has
 * started, each late update looks for colliders around the agent, turns them into a set of
 * contacts and compares it with the active set. A contact that begins starts a routine, and one
 * that ends stops it. The routines work from the colliders and points that the check last stored,
 * so they follow the miner without being restarted.
 */
#include "game/production/mine/Miner.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/items/ResourceItems.h"
#include "game/production/mine/ResourceJobSelector.h"
#include "game/production/resources/ResourceZone.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"

namespace Tovak {

REGISTER_CLASS(Miner);
REGISTER_CLASS(ResourcePickupPoint);
REGISTER_CLASS(ResourceDropPoint);
REGISTER_CLASS(MinerMaxUI);

namespace {

// The pace of the collecting, dropping and picking up loops: one item per step, so about ten a
// second.
constexpr double k_StepSeconds = 0.1;
constexpr float k_DropSeconds = 0.3f;
constexpr int k_MostContacts = 10;
// High enough to finish a turn within a frame: at 60 frames a second it allows over 3000 degrees,
// and no turn needs more than 180.
constexpr float k_TurnDegreesPerSecond = 200000;

// Takes an item that lies in a pile out of that pile, so that it is never in two.
void TakeOutOfItsPile(const Ref<Item>& item) {
    // A pile makes its own object the parent of its items, so the parent leads to the pile. An
    // item may still have that parent after being taken out, which is why the list is searched
    // too.
    const Ref<GameObject> parent = item->Object().Parent();
    if (!parent)
        return;
    if (const Ref<ProceduralStockSystem> pile = parent->GetComponent<ProceduralStockSystem>())
        if (std::ranges::find(pile->Items(), item) != pile->Items().end())
            pile->RemoveItemFromStock(item);
}

} // namespace

void Miner::Describe(Fields& fields) {
    StateMachine::Describe(fields);
    fields("m_MoveSpeed", m_MoveSpeed);
    fields("m_CollisionRadius", m_CollisionRadius);
    fields("m_UniqueId", m_UniqueId);
    fields("m_DefaultAvailabilityState", m_DefaultAvailabilityState);
    fields.Required("DisplayGO", DisplayGO);
    fields.Required("ResourceZone", ResourceZone);
    fields.Required("Agent", Agent);
    fields("Animator", Animator);
    fields("m_ResourcePiecesLayer", m_ResourcePiecesLayer);
    fields.Required("m_Stock", m_Stock);
}

StateMap Miner::CreateStates() {
    return MakeStates<MinerHidden, MinerUnlocked, MinerIdle, MinerManuallyControlled, MinerAutomated>();
}

void Miner::Initialize(Ref<Tovak::ResourceZone> zone) {
    InitializeStateBehaviour();
    m_MainCamera = Camera::Main();
    m_ResourceZoneInstance = zone;
    // NONE means that no state has been set yet, so the default from content applies; a state set
    // earlier is kept.
    if (m_CurrentAvailabilityState == IBAvailabilityState::NONE)
        m_CurrentAvailabilityState = m_DefaultAvailabilityState;
    // A miner that is already available goes straight to idle, without the effect and the wait
    // that MinerUnlocked brings. Other states cause no change here.
    if (m_CurrentAvailabilityState == IBAvailabilityState::HIDDEN)
        ChangeState<MinerHidden>();
    else if (m_CurrentAvailabilityState == IBAvailabilityState::AVAILABLE)
        ChangeState<MinerIdle>();
}

void Miner::ManuallyControlFarmer() {
    ChangeState<MinerManuallyControlled>();
}

void Miner::AutomateFarmer() {
    ChangeState<MinerAutomated>();
}

void Miner::ChangeAvailabilityState(IBAvailabilityState state) {
    if (state == m_CurrentAvailabilityState)
        return;
    m_CurrentAvailabilityState = state;
    // Listeners hear of the change before the state machine moves to MinerUnlocked.
    OnAvailabilityStateChange(this, m_DefaultAvailabilityState, state);
    if (state == IBAvailabilityState::AVAILABLE)
        ChangeState<MinerUnlocked>();
}

Routine Miner::Appear() {
    if (TovakSDK::FX)
        TovakSDK::FX->PlayFX(Bindings::Particles::UnlockSmall, Object().Position());
    // The miner stays hidden for this second, as MinerUnlocked has switched its display off and
    // MinerIdle switches it on.
    co_await Seconds(1);
    ChangeState<MinerIdle>();
}

void Miner::StartControl() {
    m_DoWork = true;
    // Steer turns the body itself, so the agent must not turn it as well.
    Agent->SetUpdateRotation(false);
}

// The stick reads relative to the camera's heading.
void Miner::Steer() {
    const Vec3 direction = m_ResourceZoneInstance ? m_ResourceZoneInstance->JoystickDirection : Vec3(0);
    // The squared length is compared, so a stick shorter than 0.00001 counts as released. This
    // also keeps a zero vector away from LookRotation.
    if (glm::dot(direction, direction) < 1e-10f) {
        // The flag is written only when it differs, here and at the end of the method.
        if (Animator && Animator->GetBool("Walk"))
            Animator->SetBool("Walk", false);
        return;
    }
    float yaw = 0;
    if (m_MainCamera) {
        const Vec3 forward = m_MainCamera->Object().Forward();
        // Only the heading is taken, so a camera that looks down doesn't tilt the movement. With
        // the camera facing +X the yaw is 90, and a stick pushed along +Z moves the miner along
        // +X. Without a camera the stick follows the world's axes.
        yaw = glm::degrees(std::atan2(forward.x, forward.z));
    }
    const Vec3 heading = AngleAxis(yaw, Axis::Up) * direction;
    GameObject& body = Agent->Object();
    body.SetRotation(RotateTowards(body.Rotation(), LookRotation(heading), k_TurnDegreesPerSecond * Time::Delta()));
    // The length of the stick's vector isn't normalised, so half a push gives half the speed.
    Agent->Move(heading * Time::Delta() * m_MoveSpeed);
    if (Animator && !Animator->GetBool("Walk"))
        Animator->SetBool("Walk", true);
}

void Miner::OnLateUpdate() {
    if (m_DoWork)
        CollisionCheck();
}

void Miner::CollisionCheck() {
    // Kept in a member because Collect picks its items from this list between checks.
    m_HitColliders =
        Physics::OverlapSphere(Agent->Object().Position(), m_CollisionRadius, m_ResourcePiecesLayer, k_MostContacts);
    OrderedSet<CollisionState> touching;
    for (const Ref<Collider>& hit : m_HitColliders) {
        GameObject& object = hit->Object();
        // The first match decides, so an object that has several of these components counts as one
        // kind of contact. If two drop points are touched at once, the later one in the list is
        // remembered.
        if (object.GetComponent<IResourceItem>()) {
            touching.Add(CollisionState::CollidingResource);
        } else if (const Ref<ResourceJobSelector> board = object.GetComponent<ResourceJobSelector>()) {
            touching.Add(CollisionState::CollidingJobSelector);
            m_ResourceJobSelector = board;
        } else if (const Ref<ResourceDropPoint> drop = object.GetComponent<ResourceDropPoint>()) {
            touching.Add(CollisionState::ResourceDropPoint);
            m_LastResourceDropPoint = drop;
        } else if (const Ref<ResourcePickupPoint> pickup = object.GetComponent<ResourcePickupPoint>()) {
            touching.Add(CollisionState::ResourcePickupPoint);
            m_LastResourcePickupPoint = pickup;
        }
    }
    // Going through every state, not only the touched ones, is what finds the contacts that have
    // ended. A contact that merely continues does nothing, so its routine keeps running.
    for (const CollisionState state : EnumValues<CollisionState>()) {
        const bool isTouching = touching.Contains(state);
        if (isTouching && !ActiveCollisionStates.Contains(state))
            StartContact(state);
        else if (!isTouching && ActiveCollisionStates.Contains(state))
            EndContact(state);
    }
}

void Miner::StartContact(CollisionState state) {
    ActiveCollisionStates.Add(state);
    switch (state) {
    case CollisionState::CollidingResource:
        // The old routine is stopped before its handle is replaced, or two loops could run for one
        // contact. The other cases do the same.
        m_CollectResourceRoutine.Stop();
        m_CollectResourceRoutine = StartRoutine(Collect());
        break;
    case CollisionState::CollidingJobSelector:
        m_JobSelectorRoutine.Stop();
        m_JobSelectorRoutine = StartRoutine(OpenJobBoard());
        break;
    case CollisionState::ResourceDropPoint:
        m_ResourceDropRoutine.Stop();
        m_ResourceDropRoutine = StartRoutine(Drop());
        break;
    case CollisionState::ResourcePickupPoint:
        m_ResourcePickupRoutine.Stop();
        m_ResourcePickupRoutine = StartRoutine(Pickup());
        break;
    }
}

void Miner::EndContact(CollisionState state) {
    ActiveCollisionStates.Remove(state);
    switch (state) {
    case CollisionState::CollidingResource: m_CollectResourceRoutine.Stop(); break;
    case CollisionState::CollidingJobSelector:
        m_JobSelectorRoutine.Stop();
        // Stopping the routine covers a board that hasn't opened yet, and Hide covers one that
        // has.
        if (m_ResourceJobSelector)
            m_ResourceJobSelector->Hide();
        break;
    case CollisionState::ResourceDropPoint: m_ResourceDropRoutine.Stop(); break;
    case CollisionState::ResourcePickupPoint: m_ResourcePickupRoutine.Stop(); break;
    }
}

Routine Miner::Collect() {
    while (true) {
        // The wait stays outside this loop because CollisionCheck replaces the list, which would
        // invalidate the iterators of a suspended loop.
        for (const Ref<Collider>& hit : m_HitColliders) {
            if (!hit || m_Stock->IsStockFull())
                break;
            const Ref<IResourceItem> item = hit->Object().GetComponent<IResourceItem>();
            if (!item || !item->CanCollect())
                continue;
            // Must come before the item joins the miner's pile, since that changes its parent and
            // the old pile could no longer be found through it.
            TakeOutOfItsPile(item->ThisItem());
            // Ends the item's collectable state, so the next step passes over it although its
            // collider may still be in the list.
            item->MarkCollected();
            m_Stock->AddItemWithJump(item->ThisItem());
            break;
        }
        co_await Seconds(k_StepSeconds);
    }
}

Routine Miner::OpenJobBoard() {
    // EndContact stops this routine, so a miner that brushes past within a tenth of a second
    // doesn't open the board.
    co_await Seconds(k_StepSeconds);
    if (m_ResourceJobSelector)
        m_ResourceJobSelector->Show();
}

Routine Miner::Drop() {
    while (true) {
        if (!m_Stock->IsStockEmpty() && m_LastResourceDropPoint && m_LastResourceDropPoint->CanDropResource()) {
            // The point is read anew at each step, so a miner that moves from one drop point to
            // the next without a gap serves the new one.
            const OrderedSet<Bindings::Currency> eligible = m_LastResourceDropPoint->EligibleResources();
            // The search runs from the top for the first item the point takes. With coal, steel,
            // coal and only steel eligible, index 1 goes and the upper coal moves down to place 1.
            for (int index = m_Stock->OccupiedCapacity() - 1; index >= 0; --index) {
                const Ref<IResourceItem> item = m_Stock->Items()[static_cast<std::size_t>(index)].As<IResourceItem>();
                if (item && eligible.Contains(item->Currency())) {
                    // Taken out before it flies off, so the miner's pile forgets any flight the
                    // item was still on.
                    m_Stock->RemoveItemAtIndex(index);
                    m_LastResourceDropPoint->DropItem(item);
                    break;
                }
            }
        }
        co_await Seconds(k_StepSeconds);
    }
}

Routine Miner::Pickup() {
    while (true) {
        // Room is checked first because Pickup takes the item out of the point's pile at once.
        if (m_LastResourcePickupPoint && m_LastResourcePickupPoint->CanPickup() && !m_Stock->IsStockFull())
            if (const Ref<IResourceItem> item = m_LastResourcePickupPoint->Pickup()) {
                item->MarkCollected();
                m_Stock->AddItemWithJump(item->ThisItem());
            }
        co_await Seconds(k_StepSeconds);
    }
}

void MinerHidden::OnEnter() {
    SO<Miner>()->DisplayGO->SetActive(false);
}

void MinerUnlocked::OnEnter() {
    SO<Miner>()->DisplayGO->SetActive(false);
    // The routine is started on the miner, whose Appear then moves the state machine on to idle.
    SO<Miner>()->StartRoutine(SO<Miner>()->Appear());
}

void MinerIdle::OnEnter() {
    SO<Miner>()->DisplayGO->SetActive(true);
}

void MinerManuallyControlled::OnEnter() {
    SO<Miner>()->DisplayGO->SetActive(true);
    SO<Miner>()->StartControl();
}

void MinerManuallyControlled::OnUpdate() {
    // Called from this state alone, so the joystick moves the miner only under manual control.
    SO<Miner>()->Steer();
}

void MinerAutomated::OnEnter() {
    SO<Miner>()->DisplayGO->SetActive(true);
}

void ResourcePickupPoint::Describe(Fields& fields) {
    fields.Required("m_IResourcePickupUserGO", m_IResourcePickupUserGO);
    fields.Required("m_Stock", m_Stock);
}

void ResourcePickupPoint::Awake() {
    // Content names an object, and the interface is looked up on it once. Pickup does without a
    // user if the object has none.
    m_IResourcePickupUser = m_IResourcePickupUserGO->GetComponent<IResourcePickupUser>();
}

bool ResourcePickupPoint::CanPickup() const {
    return !m_Stock->IsStockEmpty();
}

Ref<IResourceItem> ResourcePickupPoint::Pickup() {
    const Ref<Item> item = m_Stock->RemoveItemFromStock();
    const Ref<IResourceItem> resource = item ? item.As<IResourceItem>() : nullptr;
    // The user hears of the item after it has left the pile.
    if (resource && m_IResourcePickupUser)
        m_IResourcePickupUser->OnResourcePickedUp(resource);
    return resource;
}

void ResourceDropPoint::Describe(Fields& fields) {
    fields.Required("m_ResourceDropUserGO", m_ResourceDropUserGO);
    fields.Required("m_EligibleResources", m_EligibleResources);
}

void ResourceDropPoint::Awake() {
    m_ResourceDropUser = m_ResourceDropUserGO->GetComponent<IResourceDropUser>();
}

OrderedSet<Bindings::Currency> ResourceDropPoint::EligibleResources() const {
    // Built as a set for quick lookup by the miner; a currency listed twice counts once.
    OrderedSet<Bindings::Currency> eligible;
    for (const Bindings::Currency currency : m_EligibleResources)
        eligible.Add(currency);
    return eligible;
}

// The user counts the item as coming from now on, so that it is never offered more than it has room for.
void ResourceDropPoint::DropItem(Ref<IResourceItem> item) {
    const Ref<IResourceDropUser> user = m_ResourceDropUser;
    ++user->IncomingCount;
    // The zero point and rotation are those of the drop point itself. A flight lasts 0.3 seconds
    // and the miner drops one item every 0.1, so about three can be in the air together.
    item->ThisItem()->LocalMoveToWithY({}, {}, user->DropPoint(),
                                       {this,
                                        [user, item] {
                                            // Lowered before the item is handed over, so that
                                            // AcceptResource doesn't see it as both arrived and
                                            // still coming.
                                            --user->IncomingCount;
                                            user->AcceptResource(item);
                                        }},
                                       k_DropSeconds);
}

void MinerMaxUI::Describe(Fields& fields) {
    fields.Required("m_Stock", m_Stock);
    fields.Required("m_Canvas", m_Canvas);
}

void MinerMaxUI::OnEnable() {
    // The pile raises this signal after its list has changed, so in a pile of ten the tenth item
    // turns the canvas on and the next removal turns it off.
    m_Stock->OnStockCapacityChange.Connect(
        this, [this](Change, Item::Type) { m_Canvas->SetEnabled(m_Stock->IsStockFull()); });
}

void MinerMaxUI::OnDisable() {
    // Pairs with OnEnable, so a disabled label no longer reacts and enabling it again doesn't
    // leave two connections.
    m_Stock->OnStockCapacityChange.Disconnect(this);
}

} // namespace Tovak
