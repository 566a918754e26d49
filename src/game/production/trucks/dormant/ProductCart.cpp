#include "game/production/trucks/dormant/ProductCart.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/LevelPool.h"

namespace Tovak {

REGISTER_CLASS(ProductCart);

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
    if (m_LFlap)
        Tween::LocalRotate(m_LFlap, m_LFlap->LocalRotation() * Euler({m_OpenDegree, 0, 0}), k_OpenSeconds);
    if (m_RFlap)
        Tween::LocalRotate(m_RFlap, m_RFlap->LocalRotation() * Euler({-m_OpenDegree, 0, 0}), k_OpenSeconds);
    OnProductCartReady();
}

Ref<Item> ProductCart::GetItem() {
    if (m_PickableItemSet.empty())
        return nullptr;
    const auto chosen = m_PickableItemSet.begin() + Random::Range(0, static_cast<int>(m_PickableItemSet.size()));
    const Ref<Item> item = *chosen;
    m_PickableItemSet.erase(chosen);
    Tween::Kill(item->Object());
    if (m_PickableItemSet.empty())
        StartRoutine(Vanish());
    return item;
}

Routine ProductCart::Vanish() {
    co_await Seconds(k_EmptyDelaySeconds);
    Tween::Scale(Object(), Vec3(0.1f), k_ShrinkSeconds).Ease(Ease::InBack);
    co_await Seconds(k_ShrinkSeconds);
    OnProductCartEmpty();
    Object().Destroy();
}

void ProductCart::OnSelected() {
    SetOutline(k_SelectedOutline);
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
        Tween::Kill(item->Object());
        Tween::LocalMoveY(item->Object(), 0, k_LiftSeconds);
    }
}

} // namespace Tovak
