#pragma once

#include "game/Game.h"

namespace Tovak {

class IAPVaultEraStartOfferUI;
class IAPVaultFastLaneOfferUI;

// The vault's two paid offers, which the store starts.
class VaultIAPHandler : public Component {
public:
    void Describe(Fields& fields) override;

    // Each offer reads its record; an offer that is not there is passed over.
    void Initialize();
    // The store is ready.
    void PostIAPInit();

    Ref<IAPVaultFastLaneOfferUI> FastLaneOffer() const { return m_FastLaneOffer; }
    Ref<IAPVaultEraStartOfferUI> EraStartOffer() const { return m_EraStartOffer; }

private:
    Ref<IAPVaultFastLaneOfferUI> m_FastLaneOffer;
    Ref<IAPVaultEraStartOfferUI> m_EraStartOffer;
};

} // namespace Tovak
