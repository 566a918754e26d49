/*
 * Keeps a running count of bridges from the manager's two signals and writes it to the label each
 * frame, along with whether the train rides on one. The count begins at zero when Start connects,
 * so bridges constructed earlier are not in it.
 */
#include "game/dev/BridgesRig.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Label.h"
#include "game/sdk/events/Transaction.h"
#include "game/trains/bridge/BridgeBuilderManager.h"
#include "game/trains/bridge/TestTrain.h"

namespace Tovak {

REGISTER_CLASS(BridgesRig);

void BridgesRig::Describe(Fields& fields) {
    fields.Required("m_Manager", m_Manager);
    fields.Required("m_Train", m_Train);
    fields.Required("m_Status", m_Status);
    fields.Required("m_OpenButton", m_OpenButton);
    fields.Method("OpenThirdLine", [this] { OpenThirdLine(); });
}

void BridgesRig::Start() {
    m_Manager->OnBridgeConstructed.Connect(this, [this](const Ref<BridgeConnection>&) { ++m_Standing; });
    m_Manager->OnBridgeDestroyed.Connect(this, [this](const Ref<BridgeConnection>&) { --m_Standing; });
}

void BridgesRig::OpenThirdLine() {
    // Only the transaction is raised; no zone is upgraded here.
    Transaction::Data::ZoneUpgraded upgrade;
    upgrade.ServiceType = ServiceType::Service_Passenger_3;
    upgrade.ZoneLevel = 1;
    TransactionEvent::Raise(Transaction::Type::ZoneUpgraded, upgrade);
}

void BridgesRig::Update() {
    // Asked anew each frame, so the button follows the manager's availability whatever changed it.
    m_OpenButton->SetActive(!BridgeBuilderManager::IsAvailable());
    m_Status->SetText(
        Format("Arches {0}   {1}", m_Standing, m_Train->IsRidingOnBridge() ? "on a bridge" : "on the track"));
}

} // namespace Tovak
