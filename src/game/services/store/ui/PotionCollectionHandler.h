#pragma once

#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// The potion pouch: shop offers that sell potions for gems, more of them in every era.
class PotionCollectionHandler : public Component, public IEventsListener {
public:
    struct OfferData {
        float BasePotionAmount = 0;
        float Cost = 0;
        Ref<Label> ValueTM;
        Ref<Button> OfferBtn;
        Ref<GameObject> CollectTM;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    void CheckFeatureAvailability();
    void Initialize();
    void HandlePurchase(float cost, float potionAmount, Ref<GameObject> from);

    void OnEvent(TovakEvent event, const IEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override { Initialize(); }
    void OnDestroy() override;

private:
    std::vector<OfferData> m_Offers;
};

} // namespace Tovak
