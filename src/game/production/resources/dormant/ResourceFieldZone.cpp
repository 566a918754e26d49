/*
 * Runs station zones around a timed action whose start time is stored under a key for each
 * resource. The time left is worked out from the clock and not counted down, so it also passes
 * while the game is closed. The zone shows its billboard while it is not selected and refreshes
 * its panel while it is. A separate system finds these zones, builds and initialises them, and
 * then connects to their stations.
 */
#include "game/production/resources/dormant/ResourceFieldZone.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/data/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "game/production/resources/dormant/TownResourceStation.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"

namespace Tovak {

REGISTER_CLASS(TownResourceZone);
REGISTER_CLASS(TrainResourceZone);
REGISTER_CLASS(TrainResourceSystem);

namespace {
constexpr double k_SecondGoodsLineHeadStart = 240;
constexpr double k_HeadStart = 100;
constexpr float k_NoRecordAllowance = 60;
} // namespace

void ResourceFieldZone::Payload::Describe(Fields& fields) {
    fields("ActionStartTime", ActionStartTime);
}

std::string ResourceFieldZone::Payload::ToString() const {
    return Format("ActionStartTime: {0}", ActionStartTime.ToText());
}

void ResourceFieldZone::Describe(Fields& fields) {
    IStationZone::Describe(fields);
    fields("m_TownResourceStations", m_TownResourceStations);
    fields.Required("m_ResourceBillboard", m_ResourceBillboard);
    fields("m_Resource", m_Resource);
    fields("m_ZoneTitle", m_ZoneTitle);
    fields("m_ActionTimeInSeconds", m_ActionTimeInSeconds);
    fields("m_UpgradeFX", m_UpgradeFX);
    fields("PayloadKey", PayloadKey);
}

void ResourceFieldZone::OnBuild() {
    // OnBuild and OnInitialize both fill this list; without clearing it, each station would be in
    // it twice and be served twice.
    m_Stations.clear();
    for (const Ref<ITownResourceStation>& station : m_TownResourceStations) {
        station->Build(this);
        m_Stations.emplace_back(station);
    }
}

void ResourceFieldZone::OnInitialize() {
    m_Stations.clear();
    for (const Ref<ITownResourceStation>& station : m_TownResourceStations) {
        m_Stations.emplace_back(station);
        station->Initialize(this);
    }
    m_ResourceBillboard->Initialize(this);
    m_ResourceBillboard->Show();
    UpdateActionTime();
}

void ResourceFieldZone::UpdateActionTime() {
    // Replaces the duration from content with the current Speed value of the zone's upgrades.
    m_ActionTimeInSeconds = static_cast<float>(ZoneUpgradeHandler->CurrentValueForProperty(UpgradeProperty::Speed));
}

std::string ResourceFieldZone::PayloadKeyForUI() const {
    // The resource name keeps zones with the same PayloadKey from sharing a record.
    return Format("{0}_{1}", PayloadKey, EnumName(m_Resource));
}

void ResourceFieldZone::SetupActionTime() {
    const bool isSecondGoodsLine = ServiceType == ServiceType::Service_Goods_2;
    const std::string key = PayloadKeyForUI();
    const bool wasStored = TovakSDK::DB->HasKey(key);
    m_Payload = TovakSDK::DB->GetPayload<Payload>(key, GetDefaultPayload());
    // A stored start time is left alone; only a zone without a record gets the head start below.
    if (wasStored)
        return;
    // Moves the start into the past so that the first action ends sooner. If the default start is
    // now and the action takes 300 seconds, the second goods line has 60 left and the others 200.
    m_Payload->ActionStartTime =
        m_Payload->ActionStartTime.AddSeconds(-(isSecondGoodsLine ? k_SecondGoodsLineHeadStart : k_HeadStart));
    TovakSDK::DB->SetPayload(key, *m_Payload);
}

void ResourceFieldZone::RestartAction() {
    if (!m_Payload)
        return;
    // Needs the record that SetupActionTime loads. It is saved at once, so the new start survives
    // a restart of the game.
    m_Payload->ActionStartTime = DateTime::Now();
    TovakSDK::DB->SetPayload(PayloadKeyForUI(), *m_Payload);
}

float ResourceFieldZone::RemainingTime() const {
    // Without a record, a fixed 60 seconds come off the duration, so 300 gives 240.
    if (!m_Payload)
        return m_ActionTimeInSeconds - k_NoRecordAllowance;
    const double elapsed = (DateTime::Now() - m_Payload->ActionStartTime).TotalSeconds();
    // Once the action is overdue the result stays at 0: 300 seconds with 350 elapsed gives 0, not
    // -50.
    return static_cast<float>(std::max(0.0, m_ActionTimeInSeconds - elapsed));
}

void ResourceFieldZone::OnActionStart() {
    for (const Ref<IStation>& station : m_Stations)
        station->BeginService(nullptr, {});
}

void ResourceFieldZone::OnActionEnd() {
    for (const Ref<IStation>& station : m_Stations)
        station->EndService(nullptr, {});
}

void ResourceFieldZone::OnZoneUpgrade(const ZoneUpgradeInfo& info) {
    IStationZone::OnZoneUpgrade(info);
    if (m_UpgradeFX)
        m_UpgradeFX->Play();
    // Read after the base class has handled the upgrade. The running action keeps its start time,
    // so a cut from 300 to 240 seconds with 100 elapsed leaves 140.
    UpdateActionTime();
}

void ResourceFieldZone::OnEnter() {
    IStationZone::OnEnter();
    m_ResourceBillboard->Hide();
    // Stops an earlier timer, so entering twice without leaving does not refresh the panel twice a
    // second.
    m_PanelRefresh.Stop();
    m_PanelRefresh = Every(1, 1, [this] { Cron_UpdateUIPanel(); });
}

void ResourceFieldZone::OnExit() {
    IStationZone::OnExit();
    m_ResourceBillboard->Show();
    m_PanelRefresh.Stop();
}

// The system

void TrainResourceSystem::Describe(Fields& fields) {
    fields("m_ResourceZones", m_ResourceZones);
}

void TrainResourceSystem::Cache() {
    m_ResourceZones = Scenes::Get().FindAll<TrainResourceZone>();
}

void TrainResourceSystem::Build(Ref<TownManager> townManager) {
    m_TownManager = townManager;
    if (m_ResourceZones.empty())
        Cache();
    for (const Ref<TrainResourceZone>& zone : m_ResourceZones)
        zone->Build();
}

void TrainResourceSystem::Initialize() {
    for (const Ref<TrainResourceZone>& zone : m_ResourceZones)
        zone->Initialize();
}

void TrainResourceSystem::Execute() {
    // Stations() is filled only when the zones build and initialise, so this has to run after
    // both.
    for (const Ref<TrainResourceZone>& zone : m_ResourceZones)
        for (const Ref<IStation>& station : zone->Stations())
            station->OnAvailabilityStateChange.Connect(this, &TrainResourceSystem::OnAvailabilityChange);
}

void TrainResourceSystem::OnAvailabilityChange(Ref<IAvailabilityComponent> /*component*/,
                                               IBAvailabilityState /*oldState*/, IBAvailabilityState /*newState*/) {}

} // namespace Tovak
