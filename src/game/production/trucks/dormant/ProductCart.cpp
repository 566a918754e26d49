/*
 * Handles goods in two containers: a cart whose pile is picked empty, and a bag that takes items
 * in. ProductCart needs Build first, since the item list and the resting position stored there
 * drive GetItem and the selection effects; taking the last item starts Vanish, which ends the
 * cart. ProductBag packs in one timed routine, over the list that callers reach through
 * ItemsInBag.
 */
#include "game/production/trucks/dormant/ProductCart.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/LevelPool.h"
#include "game/templates/business/IBEmployee.h"

namespace Tovak {

REGISTER_CLASS(ProductCart);
REGISTER_CLASS(ProductBag);
REGISTER_CLASS(ProductPickupStation1);
REGISTER_CLASS(ProductPickupStation2);

namespace {

constexpr std::string_view k_Outline = "_Outline";
constexpr float k_SelectedOutline = 15;
constexpr float k_LiftSeconds = 0.3f;
constexpr float k_BobHeight = 0.2f;
constexpr float k_BobSeconds = 1;
constexpr float k_BobDelayLimit = 0.5f;

} // namespace

void ProductCart::Describe(Fields& fields) {
    fields.Required("m_StockingSystem", m_StockingSystem);
    fields("m_LFlap", m_LFlap);
    fields("m_RFlap", m_RFlap);
    fields("m_PackageMaterialRenderer", m_PackageMaterialRenderer);
    fields("m_OpenDegree", m_OpenDegree);
}

void ProductCart::Awake() {
    SetOutline(0);
}

// The lift and the shrinking are tweens on this object, so they must end with it.
void ProductCart::OnDestroy() {
    Tween::Kill(Object());
}

void ProductCart::SetOutline(float width) const {
    if (m_PackageMaterialRenderer)
        m_PackageMaterialRenderer->Properties().SetFloat(k_Outline, width);
}

void ProductCart::Build(Item::Type type, Vec3 dropPoint) {
    m_ItemType = type;
    m_StartingPosition = dropPoint;
    m_PickableItemSet.clear();
    // The loop ends when the pile is full or the pool gives no item, so a cart can hold fewer
    // items than it has room for.
    while (!m_StockingSystem->IsStockFull()) {
        const Ref<Item> item = GameManager::Instance()->GetManager<LevelPool>()->GetItemFromPool(type);
        if (!item)
            break;
        item->Object().SetActive(true);
        m_StockingSystem->AddItemWithoutTween(item);
        m_PickableItemSet.push_back(item);
    }
}

void ProductCart::Open() {
    // The turn is relative to the flap's present rotation, so a second call would add to the
    // first. The two flaps swing opposite ways, by default 150 and -150 degrees.
    if (m_LFlap)
        Tween::LocalRotate(m_LFlap, m_LFlap->LocalRotation() * Euler({m_OpenDegree, 0, 0}), k_OpenSeconds);
    if (m_RFlap)
        Tween::LocalRotate(m_RFlap, m_RFlap->LocalRotation() * Euler({-m_OpenDegree, 0, 0}), k_OpenSeconds);
    // Sent as the flaps begin to move, k_OpenSeconds before they are fully open.
    OnProductCartReady();
}

Ref<Item> ProductCart::GetItem() {
    if (m_PickableItemSet.empty())
        return nullptr;
    const auto chosen = m_PickableItemSet.begin() + Random::Range(0, static_cast<int>(m_PickableItemSet.size()));
    const Ref<Item> item = *chosen;
    m_PickableItemSet.erase(chosen);
    // Ends the endless bobbing that OnSelected may have started, which would otherwise keep moving
    // the item after it is taken.
    Tween::Kill(item->Object());
    if (m_PickableItemSet.empty())
        StartRoutine(Vanish());
    return item;
}

// The cart stays for 0.5 + 0.3 = 0.8 seconds after its last item is taken. The signal goes out
// before Destroy, while the cart still exists for its listeners.
Routine ProductCart::Vanish() {
    co_await Seconds(k_EmptyDelaySeconds);
    Tween::Scale(Object(), Vec3(0.1f), k_ShrinkSeconds).Ease(Ease::InBack);
    co_await Seconds(k_ShrinkSeconds);
    OnProductCartEmpty();
    Object().Destroy();
}

void ProductCart::OnSelected() {
    SetOutline(k_SelectedOutline);
    // The height comes from the stored resting point, not the current one, so selecting twice does
    // not raise the cart twice: resting at 2, it goes to 3 both times.
    Tween::MoveY(Object(), m_StartingPosition.y + 1, k_LiftSeconds);
    for (const Ref<Item>& item : m_PickableItemSet) {
        Tween::Kill(item->Object());
        Tween::LocalMoveY(item->Object(), k_BobHeight, k_BobSeconds)
            .Loops(Tween::k_Forever, LoopType::Yoyo)
            .Delay(Random::Range(0.0f, k_BobDelayLimit));
    }
}

void ProductCart::OnDeselected() {
    SetOutline(0);
    Tween::MoveY(Object(), m_StartingPosition.y, k_LiftSeconds);
    for (const Ref<Item>& item : m_PickableItemSet) {
        // The bobbing loops for ever, so it has to be killed before the item is lowered.
        Tween::Kill(item->Object());
        Tween::LocalMoveY(item->Object(), 0, k_LiftSeconds);
    }
}

void ProductBag::Describe(Fields& fields) {
    fields.Required("m_Display", m_Display);
    fields("m_Animator", m_Animator);
    fields("m_InBagPoint", m_InBagPoint);
}

// Both are stored before packing starts, since Pack looks at m_Employee when it ends.
void ProductBag::AssignEmployeeCustomer(Ref<IBEmployee> employee, Ref<IBCustomer> customer) {
    m_Employee = employee;
    m_Customer = customer;
    PackBag();
}

void ProductBag::PackBag() {
    StartRoutine(Pack());
}

// Four entries take 0.3 + 4 x 0.2 + 0.3 = 1.4 seconds; an entry without an item still uses its
// 0.2.
Routine ProductBag::Pack() {
    if (m_Animator)
        m_Animator->SetBool("Open", true);
    co_await Seconds(k_OpenSeconds);
    // Walks a copy: ItemsInBag gives callers the list itself, and a change to it during a wait
    // could invalidate the iterators.
    for (const Ref<Item>& item : std::vector(m_ItemsInBag)) {
        if (item)
            FlyIn(*item);
        co_await Seconds(k_ItemSeconds);
    }
    if (m_Animator)
        m_Animator->SetBool("Open", false);
    co_await Seconds(k_OpenSeconds);
    if (m_Employee && m_Employee->EmployeeType != IBEmployeeType::Receptionist)
        m_Employee->ChangeState<IBEmployeeIdle>();
}

void ProductBag::FlyIn(Item& item) {
    item.LocalMoveToWithY({}, {}, Ref<GameObject>(&Object()),
                          {this, [this] {
                               // The punch and the settling take 0.15 + 0.05 = 0.2 seconds, the
                               // gap between two items. The kill stops a bump that is still
                               // running, and the last tween brings the size back to 1.
                               Tween::Kill(m_Display);
                               Tween::PunchScale(m_Display, Vec3(0.35f), 0.15f, 10, 1)
                                   .Ease(Ease::InOutSine)
                                   .OnComplete(
                                       {this, [this] { Tween::Scale(m_Display, 1.0f, 0.05f).Ease(Ease::InOutSine); }});
                           }});
}

void ProductBag::MoveBagToCustomerHands(Ref<GameObject> hand) {
    const Ref<GameObject> bag(&Object());
    // The parent comes first because the move and the turn below have targets local to the hand.
    bag->SetParent(hand);
    Tween::LocalMove(bag, {0.043f, 1.87f, 1.112f}, 0.1f).Ease(Ease::InOutSine);
    Tween::LocalRotate(bag, Vec3(-183, 94.7f, -39.35f), 0.1f);
    Tween::Scale(bag, 0.7f, 0.1f);
}

void ProductBag::DisableItems() {
    // The items are hidden by size alone: they stay active, and in the list.
    for (const Ref<Item>& item : m_ItemsInBag)
        if (item)
            item->Object().SetLocalScale(Vec3(0));
}

void ProductPickupStation1::Initialize(Ref<IStationZone>) {
    LogNotImplemented("ProductPickupStation1", "Initialize");
}
void ProductPickupStation1::AssignService(std::shared_ptr<IServiceDocument>, Action) {
    LogNotImplemented("ProductPickupStation1", "AssignService");
}
void ProductPickupStation1::BeginService(std::shared_ptr<IServiceDocument>, Action) {
    LogNotImplemented("ProductPickupStation1", "BeginService");
}
void ProductPickupStation1::EndService(std::shared_ptr<IServiceDocument>, Action) {
    LogNotImplemented("ProductPickupStation1", "EndService");
}
void ProductPickupStation2::Initialize(Ref<IStationZone>) {
    LogNotImplemented("ProductPickupStation2", "Initialize");
}
void ProductPickupStation2::AssignService(std::shared_ptr<IServiceDocument>, Action) {
    LogNotImplemented("ProductPickupStation2", "AssignService");
}
void ProductPickupStation2::BeginService(std::shared_ptr<IServiceDocument>, Action) {
    LogNotImplemented("ProductPickupStation2", "BeginService");
}
void ProductPickupStation2::EndService(std::shared_ptr<IServiceDocument>, Action) {
    LogNotImplemented("ProductPickupStation2", "EndService");
}

} // namespace Tovak
