/*
 * Restores the saved state of each component and then writes the whole record again at every
 * change. The manager on the same object supplies the components and the key, so it must be able
 * to list them when ManageAvailability runs.
 */
#include "game/town/stations/AvailabilityHandler.h"

#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/online/CloudDBManager.h"

namespace Tovak {

REGISTER_CLASS(AvailabilityHandler);

// Within an era a platform or a line only moves on, from hidden to open for building to open, and never back.
void AvailabilityHandler::Payload::Describe(Fields& fields) {
    using Map = decltype(ComponentIdsToStatesDict);
    // Any state is accepted by itself, and only the step from the older record to the newer is
    // tested. The comparison rests on the order of the enum's values, so reordering them changes
    // which records pass.
    fields.Entries("ComponentIdsToStatesDict", ComponentIdsToStatesDict,
                   Fields::EntryTest<Map>([](const std::string&, IBAvailabilityState) { return true; }), "a state",
                   Fields::SuccessionTest<Map>([](const std::string&, IBAvailabilityState older,
                                                  IBAvailabilityState state) { return state >= older; }));
}

void AvailabilityHandler::Describe(Fields& fields) {
    fields("m_ManageAvailabilityOnAwake", m_ManageAvailabilityOnAwake);
}

void AvailabilityHandler::Awake() {
    if (m_ManageAvailabilityOnAwake)
        ManageAvailability();
}

void AvailabilityHandler::ManageAvailability() {
    try {
        Restore();
    } catch (const std::exception& failure) {
        const auto flag = [](bool isSet) { return isSet ? "True" : "False"; };
        // The flags show how far Restore came: with a manager but no payload, it stopped at the
        // key or the read. The failure is then thrown on, so a town does not go on with states
        // half restored.
        CloudDBManager::ReportNonFatal(failure, {{"error_location", "AvailabilityHandler.Awake"},
                                                 {"gameobject_name", Object().Name()},
                                                 {"m_DBManager_null", flag(!TovakSDK::DB)},
                                                 {"m_AvailabilityManager_null", flag(!m_AvailabilityManager)},
                                                 {"m_CurrentPayload_null", flag(!m_CurrentPayload)}});
        throw;
    }
}

void AvailabilityHandler::Restore() {
    m_AvailabilityManager = GetComponent<IAvailabilityManager>();
    m_CurrentPayload = TovakSDK::DB->GetPayload<Payload>(m_AvailabilityManager->ComponentAvailabilityDBKey());
    for (const Ref<IAvailabilityComponent>& component : m_AvailabilityManager->AvailabilityComponents()) {
        component->OnAvailabilityStateChange.Connect(this, &AvailabilityHandler::OnStateChange);
        // Connecting first writes nothing, because SetAvailabilityState sends no signal. A
        // component that the record does not know gets its default, which is not saved either.
        component->SetAvailabilityState(m_CurrentPayload->ComponentIdsToStatesDict.GetOr(
            component->UniqueId(), component->DefaulAvailabilitytState()));
    }
}

void AvailabilityHandler::OnStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                        IBAvailabilityState newState) {
    // Without a restored record there is nothing to add the change to, and writing would replace
    // the saved states with a single entry.
    if (!m_CurrentPayload)
        return;
    m_CurrentPayload->ComponentIdsToStatesDict.Set(component->UniqueId(), newState);
    TovakSDK::DB->SetPayload(m_AvailabilityManager->ComponentAvailabilityDBKey(), *m_CurrentPayload);
}

} // namespace Tovak
