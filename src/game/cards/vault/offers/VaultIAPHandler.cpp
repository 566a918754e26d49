/*
 * Forwards the store's two start steps to the linked offers, where Initialize has to come before
 * PostIAPInit because the fast lane's cycle starts only from a record that Initialize has loaded.
 */
#include "game/cards/vault/offers/VaultIAPHandler.h"

#include "engine/content/Fields.h"
#include "game/cards/vault/offers/IAPVaultEraStartOfferUI.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"

namespace Tovak {

REGISTER_CLASS(VaultIAPHandler);

void VaultIAPHandler::Describe(Fields& fields) {
    fields("m_FastLaneOffer", m_FastLaneOffer);
    fields("m_EraStartOffer", m_EraStartOffer);
}

void VaultIAPHandler::Initialize() {
    if (m_FastLaneOffer)
        m_FastLaneOffer->Initialize();
    if (m_EraStartOffer)
        m_EraStartOffer->Initialize();
}

void VaultIAPHandler::PostIAPInit() {
    if (m_FastLaneOffer)
        m_FastLaneOffer->PostIAPInit();
    if (m_EraStartOffer)
        m_EraStartOffer->PostIAPInit();
}

} // namespace Tovak
