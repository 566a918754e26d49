#include "game/services/store/ui/IAPUIABTestHelper.h"

#include "engine/content/Fields.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"

namespace Tovak {

REGISTER_CLASS(IAPUIABTestHelper);

namespace {

constexpr int k_FirstEraOfTheTraveller = 3;

} // namespace

void IAPUIABTestHelper::Describe(Fields& fields) {
    fields.Required("m_TimeTravellerOfferContainer", m_TimeTravellerOfferContainer);
    fields.Required("m_BoosterCollectionRect", m_BoosterCollectionRect);
}

// The shop starts when the ad network answers, which may be after the experiments were locked and the town loaded. It
// is laid out now for the era that is or is about to be loaded, and again in every town.
void IAPUIABTestHelper::Initialize() {
    LayOut();
    TovakSDK::Events->AddListener(this, {TovakEvent::Core::GameSceneLoaded});
    if (TovakSDK::ABTest->IsLocked())
        _Initialize();
    else
        TovakSDK::Events->AddListener(this, {TovakEvent::ABTest::ABTestValuesLocked});
}

void IAPUIABTestHelper::OnEvent(TovakEvent event, const IEventData&) {
    if (event == TovakEvent::ABTest::ABTestValuesLocked)
        _Initialize();
    else if (event == TovakEvent::Core::GameSceneLoaded)
        LayOut();
}

void IAPUIABTestHelper::LayOut() {
    const bool hasTraveller = TovakSDK::GameLevel->CurrentLevelNumber() >= k_FirstEraOfTheTraveller;
    m_TimeTravellerOfferContainer->SetActive(hasTraveller);
    m_BoosterCollectionRect->SetHeight(hasTraveller ? k_BoostersHeightWithTraveller : k_BoostersHeight);
}

void IAPUIABTestHelper::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

} // namespace Tovak
