/*
 * Keeps the exclamation mark on the map's menu button up to date, once on waking and again on each
 * passive income event.
 */
#include "game/progression/eras/SagaMapIngressUI.h"

#include "engine/content/Fields.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(SagaMapIngressUI);

void SagaMapIngressUI::Describe(Fields& fields) {
    MenuBarBtnUI::Describe(fields);
    fields("m_Exclamation", m_Exclamation);
}

void SagaMapIngressUI::OnAwake() {
    MenuBarBtnUI::OnAwake();
    // The events only tell of later changes, so income already waiting has to be looked up here.
    UpdateExclamation();
    TovakSDK::Events->AddListener(this, {TovakEvent::SagaMapV2::PassiveIncomeAvailableForCollection,
                                         TovakEvent::SagaMapV2::PassiveIncomeCollected});
}

void SagaMapIngressUI::UpdateExclamation() {
    // The mark is optional, and an owner of the time traveller does not see it.
    if (m_Exclamation)
        m_Exclamation->SetActive(!TimeTraveller::IsOwned() && TovakSDK::SagaMap->HasAnyPassiveIncomeAvailable());
}

} // namespace Tovak
