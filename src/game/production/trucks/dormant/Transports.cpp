/*
 * Brings filled product carts by delivery man, scooter or van. BringProductCartOfType makes and
 * fills the cart, then either queues the transport or sends it off at once through
 * MoveAndDeliverProductCart. The transports differ in how they ride, but share Drop and open the
 * cart once it has landed. TruckQueueManager starts the transport at the head of its queue and
 * removes it when onTruckCleared is called, so a queued transport has to clear
 * m_IsTransportDelivering and make that call before the next can start.
 */
#include "game/production/trucks/dormant/Transports.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/spline/Spline.h"
#include "engine/tween/Tween.h"
#include "game/production/trucks/dormant/ProductCart.h"
#include "game/sdk/GameManager.h"

namespace Tovak {

REGISTER_CLASS(HumanTransport);
REGISTER_CLASS(ScooterTransport);
REGISTER_CLASS(TruckManager);
REGISTER_CLASS(TruckQueueManager);

namespace {

constexpr float k_TurnSeconds = 0.3f;
constexpr double k_WalkOffDelay = 0.3;
constexpr float k_HumanLift = 7;
constexpr float k_ScooterLift = 10;
constexpr float k_VanLift = 3;
constexpr double k_ScooterResumeDelay = 0.5;
constexpr float k_FastCallSeconds = 0.5f;
constexpr float k_FastCallMultiplier = 6;
constexpr int k_CarryingLayer = 1;

// Door angles are full local rotations, not steps from the present pose, so repeated deliveries
// reach the same two poses.
const Vec3 k_LeftDoorOpen{-90, 0, -145};
const Vec3 k_RightDoorOpen{0, 145, 0};
const Vec3 k_LeftDoorShut{-90, 0, 0};
const Vec3 k_RightDoorShut{0, 0, 0};

// Searches depth first: a child and its whole subtree come before the next sibling, so of two
// equal names the one in the earlier subtree is returned. Null when there is none.
Ref<GameObject> RecursiveFindChild(const GameObject& parent, std::string_view name) {
    for (const Ref<GameObject>& child : parent.Children()) {
        if (child->Name() == name)
            return child;
        if (const Ref<GameObject> found = RecursiveFindChild(*child, name))
            return found;
    }
    return nullptr;
}

Ref<GameObject> FindDirect(const GameObject& parent, std::string_view name) {
    for (const Ref<GameObject>& child : parent.Children())
        if (child->Name() == name)
            return child;
    return nullptr;
}

} // namespace

// What every transport shares

void ITransportManager::Describe(Fields& fields) {
    fields.Required("ProductCartSpawnPoint", ProductCartSpawnPoint);
    fields.Required("ProductCartDropPoint", ProductCartDropPoint);
    fields.Required("TransportStartPoint", TransportStartPoint);
    fields.Required("TransportDeliveryPoint", TransportDeliveryPoint);
    fields.Required("ProductCartTemplate", ProductCartTemplate);
    fields("ShouldUseTransportQueue", ShouldUseTransportQueue);
    fields.Required("DisplayObject", DisplayObject);
}

void ITransportManager::Awake() {
    // Without a GameManager the queue stays null, and BringProductCartOfType then delivers at
    // once.
    if (GameManager::Instance())
        m_TruckQueueManager = GameManager::Instance()->GetManager<Tovak::TruckQueueManager>();
}

// The spawn point may lie at any depth, the other three only directly under this object. A name
// that is not found sets its field to null.
void ITransportManager::CacheReferences() {
    ProductCartSpawnPoint = RecursiveFindChild(Object(), "ProductCartSpawnPoint");
    ProductCartDropPoint = FindDirect(Object(), "ProductCartDropPoint");
    TransportStartPoint = FindDirect(Object(), "TruckStartPoint");
    TransportDeliveryPoint = FindDirect(Object(), "TruckPartPoint");
}

Ref<ProductCart> ITransportManager::BringProductCartOfType(Item::Type type, float time) {
    const Ref<GameObject> made = Instantiate(ProductCartTemplate, ProductCartSpawnPoint);
    made->SetLocalPosition(Vec3(0));
    const Ref<ProductCart> cart = made->GetComponent<ProductCart>();
    cart->Build(type, ProductCartDropPoint->Position());
    // MoveAndDeliverProductCart has no cart parameter and the transports read this field, so it is
    // set before they are sent or queued.
    m_ActiveProductCart = cart;
    // A queued call does not use `time`: the queue passes its own k_DeliverySeconds.
    if (ShouldUseTransportQueue && m_TruckQueueManager)
        m_TruckQueueManager->AddToTruckCallQueue(this);
    else
        MoveAndDeliverProductCart(nullptr, time);
    return cart;
}

void ITransportManager::MoveTo(Vec3 position, Action callback, float time, Ease ease) {
    Tween::Move(DisplayObject, position, time).Ease(ease).OnComplete(std::move(callback));
}

void ITransportManager::MoveTo(Vec3 position, Action callback, float time) {
    Tween::Move(DisplayObject, position, time).OnComplete(std::move(callback));
}

void ITransportManager::DropProductCart(Ref<ProductCart> cart, Action callback, Ease ease, float yOffset) {
    Drop(cart, std::move(callback), ease, yOffset);
}

void ITransportManager::DropProductCart(Ref<ProductCart> cart, Action callback, float yOffset) {
    Drop(cart, std::move(callback), std::nullopt, yOffset);
}

void ITransportManager::Drop(Ref<ProductCart> cart, Action callback, std::optional<Ease> ease, float yOffset) {
    GameObject& box = cart->Object();
    // Taken off its parent first, so that the box no longer moves with it and the scale of 1
    // counts in the world.
    box.SetParent(nullptr);
    box.SetLocalScale(Vec3(1));
    const Vec3 drop = ProductCartDropPoint->Position();
    // The box passes through a point yOffset above the drop point and comes down from there: over
    // a drop at height 0, the van's lift of 3 takes it through height 3.
    Tween path = Tween::Path(box, {drop + Axis::Up * yOffset, drop}, k_DropSeconds, PathType::CatmullRom);
    if (ease)
        path = path.Ease(*ease);
    const Ref<GameObject> dropPoint = ProductCartDropPoint;
    // The box can be destroyed during the fall, so it is tested here. The callback runs either
    // way, which lets the delivery go on.
    path.OnComplete({this, [box = Ref<GameObject>(box), dropPoint, callback] {
                         if (box && dropPoint)
                             box->SetPositionAndRotation(dropPoint->Position(), dropPoint->Rotation());
                         callback();
                     }});
    Tween::Rotate(box, ProductCartDropPoint->Rotation(), k_DropSeconds);
}

// The delivery man

void HumanTransport::Describe(Fields& fields) {
    ITransportManager::Describe(fields);
    fields("m_DeliveryManAnimator", m_DeliveryManAnimator);
}

void HumanTransport::Pose(float carrying, std::string_view trigger) const {
    if (!m_DeliveryManAnimator)
        return;
    m_DeliveryManAnimator->SetLayerWeight(k_CarryingLayer, carrying);
    m_DeliveryManAnimator->SetTrigger(trigger);
}

void HumanTransport::Face(Vec3 point) const {
    // Height is dropped so that the figure turns without tilting. Standing on the point leaves a
    // zero vector, which cannot be normalised, and no turn is made.
    Vec3 towards = point - DisplayObject->Position();
    towards.y = 0;
    if (glm::length(towards) > 0)
        Tween::Rotate(DisplayObject, LookRotation(glm::normalize(towards)), k_TurnSeconds);
}

// A chain in which each step starts when the one before is done: walk in, drop, open the cart,
// wait 0.3 seconds, walk back, report. onTruckCleared is copied from lambda to lambda, as this
// call has returned long before it is used.
void HumanTransport::MoveAndDeliverProductCart(Action onTruckCleared, float time) {
    m_IsTransportDelivering = true;
    Face(TransportDeliveryPoint->Position());
    Pose(1, "Walk");
    MoveTo(TransportDeliveryPoint->Position(),
           {this,
            [this, onTruckCleared] {
                Pose(0, "Idle");
                DropProductCart(m_ActiveProductCart,
                                {this,
                                 [this, onTruckCleared] {
                                     if (m_ActiveProductCart)
                                         m_ActiveProductCart->Open();
                                     OnProductCartDropped();
                                     After(k_WalkOffDelay, [this, onTruckCleared] {
                                         Pose(0, "Walk");
                                         Face(TransportStartPoint->Position());
                                         MoveTo(TransportStartPoint->Position(),
                                                {this,
                                                 [this, onTruckCleared] {
                                                     // Cleared before the report, so that a callback that
                                                     // starts a new delivery does not have its flag
                                                     // wiped.
                                                     m_IsTransportDelivering = false;
                                                     onTruckCleared();
                                                 }},
                                                k_ReturnSeconds, Ease::Linear);
                                     });
                                 }},
                                Ease::InOutQuad, k_HumanLift);
            }},
           time, Ease::Linear);
}

void HumanTransport::SendForPurchase(float time) {
    if (!ShouldUseTransportQueue)
        MoveTo(TransportStartPoint->Position(), nullptr, time, Ease::Linear);
}

// The scooter

void ScooterTransport::Describe(Fields& fields) {
    ITransportManager::Describe(fields);
    fields.Required("m_DeliverySpline", m_DeliverySpline);
    fields("m_MoveSpeed", m_MoveSpeed);
    fields("m_DeliverProductAt", m_DeliverProductAt);
}

// A call of half a second is the hurried one.
void ScooterTransport::MoveAndDeliverProductCart(Action onTruckCleared, float time) {
    m_OnTruckCleared = std::move(onTruckCleared);
    m_CurrentPercent = 0;
    m_HasDeliveredProduct = false;
    m_IsTransportDelivering = true;
    // 0.5 is exact in a float, so the comparison holds for a caller that passes 0.5f. Other times
    // give the normal speed: the ride's length comes from m_MoveSpeed, not from `time`.
    m_SpeedMultiplier = time == k_FastCallSeconds ? k_FastCallMultiplier : 1;
    m_CanMoveOnSpline = true;
}

// The ride advances frame by frame, with m_CanMoveOnSpline as its switch: off during the drop and
// between rides.
void ScooterTransport::Update() {
    if (!m_CanMoveOnSpline)
        return;
    const SplineSample sample = m_DeliverySpline->Evaluate(m_CurrentPercent);
    DisplayObject->SetPositionAndRotation(sample.Position, sample.Rotation());
    if (m_CurrentPercent >= 1) {
        // Done with the ride, it may be called again: a queue would otherwise wait for it for ever.
        m_CanMoveOnSpline = false;
        m_IsTransportDelivering = false;
        m_OnTruckCleared();
        return;
    }
    // m_HasDeliveredProduct keeps the drop to once a ride, since the percent is still past the
    // mark when the scooter moves on.
    if (!m_HasDeliveredProduct && m_CurrentPercent >= m_DeliverProductAt) {
        m_HasDeliveredProduct = true;
        m_CanMoveOnSpline = false;
        DropProductCart(m_ActiveProductCart,
                        {this,
                         [this] {
                             if (m_ActiveProductCart)
                                 m_ActiveProductCart->Open();
                             OnProductCartDropped();
                             After(k_ScooterResumeDelay, [this] { m_CanMoveOnSpline = true; });
                         }},
                        Ease::InOutQuad, k_ScooterLift);
        return;
    }
    // m_MoveSpeed is a share of the road per second: 0.25 takes 4 seconds without the stop, or
    // about 0.67 at six times the speed. The clamp makes the ride end at exactly 1.
    m_CurrentPercent =
        std::clamp(m_CurrentPercent + static_cast<double>(Time::Delta() * m_MoveSpeed * m_SpeedMultiplier), 0.0, 1.0);
}

// The van

void TruckManager::Describe(Fields& fields) {
    ITransportManager::Describe(fields);
    fields("m_LDoor", m_LDoor);
    fields("m_RDoor", m_RDoor);
}

void TruckManager::MoveAndDeliverProductCart(Action onTruckCleared, float time) {
    StartRoutine(Deliver(std::move(onTruckCleared), time));
}

// The arguments are taken by value because the routine outlives the call that starts it; a
// reference could dangle after the first wait.
Routine TruckManager::Deliver(Action onTruckCleared, float time) {
    m_IsTransportDelivering = true;
    Tween::Move(DisplayObject, TransportDeliveryPoint->Position(), time);
    // Waits as long as the tween runs, so that the doors open on arrival.
    co_await Seconds(time);
    if (m_LDoor)
        Tween::LocalRotate(m_LDoor, k_LeftDoorOpen, k_DoorSeconds);
    if (m_RDoor)
        Tween::LocalRotate(m_RDoor, k_RightDoorOpen, k_DoorSeconds);
    co_await Seconds(k_DoorSeconds);
    // Owned by both the callback and the wait, so the flag lives until the two are done with it.
    const auto landed = std::make_shared<bool>(false);
    DropProductCart(m_ActiveProductCart, {this, [landed] { *landed = true; }}, k_VanLift);
    co_await Until([landed] { return *landed; });
    if (m_ActiveProductCart)
        m_ActiveProductCart->Open();
    if (m_LDoor)
        Tween::LocalRotate(m_LDoor, k_LeftDoorShut, k_DoorSeconds);
    if (m_RDoor)
        Tween::LocalRotate(m_RDoor, k_RightDoorShut, k_DoorSeconds);
    co_await Seconds(k_DoorSeconds);
    // Without the queue the van stays at the delivery point, and SendForPurchase takes it back.
    if (!ShouldUseTransportQueue)
        co_return;
    Tween::Move(DisplayObject, TransportStartPoint->Position(), k_ReturnSeconds);
    co_await Seconds(k_ReturnSeconds);
    m_IsTransportDelivering = false;
    onTruckCleared();
}

void TruckManager::SendForPurchase(float time) {
    if (!ShouldUseTransportQueue)
        MoveTo(TransportStartPoint->Position(), nullptr, time);
}

// The call queue

void TruckQueueManager::OnAwake() {
    m_TruckCallQueue.clear();
    Every(k_DrainSeconds, k_DrainSeconds, [this] { DrainQueue(); });
}

// The entry being served stays at the head during its ride, and passes in the meantime stop at
// IsTransportDelivering. With A and B queued, A's report removes A, and the next pass starts B.
void TruckQueueManager::DrainQueue() {
    if (m_TruckCallQueue.empty())
        return;
    const Ref<ITransportManager> head = m_TruckCallQueue.front();
    // A transport that no longer exists is dropped, and the entry behind it is looked at on the
    // next pass.
    if (!head) {
        m_TruckCallQueue.pop_front();
        return;
    }
    if (head->IsTransportDelivering())
        return;
    head->MoveAndDeliverProductCart({this,
                                     [this] {
                                         // Removes whatever is in front, so the entry just served
                                         // must still be there. OnAwake also clears the queue,
                                         // hence the test for an empty one.
                                         if (!m_TruckCallQueue.empty())
                                             m_TruckCallQueue.pop_front();
                                     }},
                                    k_DeliverySeconds);
}

} // namespace Tovak
