#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// Makes room in the shop's boosters for the time traveller, from the third era on.
class IAPUIABTestHelper : public Component, public IEventsListener {
public:
    // Four rows of 308 with gaps of 16 (the two profit boosts, the speed boost and the night shift), and the
    // traveller's.
    static constexpr float k_BoostersHeight = 1324;
    static constexpr float k_BoostersHeightWithTraveller = 1604;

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
