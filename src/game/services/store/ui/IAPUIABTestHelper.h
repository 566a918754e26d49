#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// Makes room in the shop's boosters for the time traveller, from the third era on.
class IAPUIABTestHelper : public Component, public IEventsListener {
public:
    static constexpr float k_BoostersHeight = 1000;
    static constexpr float k_BoostersHeightWithTraveller = 1280;

    void Describe(Fields& fields) override;
    void Initialize();
    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void _Initialize() { m_IsInitialized = true; }
    void LayOut();

    Ref<GameObject> m_TimeTravellerOfferContainer;
    Ref<RectTransform> m_BoosterCollectionRect;
    bool m_IsInitialized = false;
};

} // namespace Tovak
