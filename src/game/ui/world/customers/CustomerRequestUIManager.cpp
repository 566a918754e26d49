/*
 * Lends bubbles from a shared pool and dresses each for its request. ShowAndGetCustomerRequestAt
 * makes sure that the pool exists, takes a bubble, picks its icon and places it facing the camera.
 * The borrower keeps the bubble until it passes it to ReturnCustomerRequest.
 */
#include "game/ui/world/customers/CustomerRequestUIManager.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "engine/ui/Sprite.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/ui/world/FacesCamera.h"

namespace Tovak {

namespace {

constexpr Vec3 k_BubbleOffset{5, 40, 0};

} // namespace

REGISTER_CLASS(CustomerRequestUIManager);

void CustomerRequestUIManager::Describe(Fields& fields) {
    fields.Required("m_BubbleTemplate", m_BubbleTemplate);
    fields.Required("m_TovakPool", m_TovakPool);
    fields.Required("m_FaceIcons", m_FaceIcons);
}

void CustomerRequestUIManager::Initialize() {
    // The pool itself records whether setup has happened, so this needs no flag of its own.
    if (!m_TovakPool->HasPool(PoolId))
        m_TovakPool->SetupPool(PoolId, {m_BubbleTemplate, 1});
}

Ref<CustomerRequestUI> CustomerRequestUIManager::ShowAndGetCustomerRequestAt(Vec3 position, ServiceType serviceType) {
    Initialize();
    const Ref<CustomerRequestUI> bubble = m_TovakPool->GetFromPool<CustomerRequestUI>(PoolId);
    bubble->Configure(IconFor(serviceType));
    bubble->Object().SetPosition(position + k_BubbleOffset);
    FaceCamera(bubble->Object());
    // Shown last, once the icon, position and rotation of the previous loan have been replaced.
    bubble->Object().SetActive(true);
    return bubble;
}

void CustomerRequestUIManager::ReturnCustomerRequest(Ref<CustomerRequestUI> item) {
    m_TovakPool->ReturnToPool(item);
}

Ref<Sprite> CustomerRequestUIManager::IconFor(ServiceType serviceType) const {
    // The face is drawn anew for each request, so two requests for the same goods can differ.
    // Level 1 falls through to the railway's icon for every service.
    if (TovakSDK::GameLevel->CurrentLevelNumber() >= 2 && IsGoodsService(serviceType))
        return Random::Pick(m_FaceIcons);
    return TownTrainSystem::Current()->IconFor(serviceType);
}

} // namespace Tovak
