/*
 * Runs the mine: it loads the saved job records of the drills, registers the drills, creates a
 * stock counter for each pile and starts the job selector. StartAreaWork needs the payload that
 * Initialize loads; from it each drill gets a record to work on, and then all drills go to the
 * ResourceJobSelector. Availability events of the drills come back to this class, which adds the
 * drill to AvailableMachines and opens the iron counter once the fourth one is in. Saved records
 * live in m_Payload, the ones in use in m_Records.
 */
#include "game/production/mine/MiningArea.h"

#include "engine/content/Fields.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/production/mine/ResourceJobSelector.h"
#include "game/production/resources/ItemTransformerArea.h"
#include "game/production/resources/ResourceZone.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/town/stations/AvailabilityHandler.h"
#include "game/ui/world/stock/CounterUI.h"
#include "game/ui/world/stock/CounterUIManager.h"

namespace Tovak {

REGISTER_CLASS(MiningArea);

namespace {

constexpr float k_CounterHeight = 20;
constexpr std::size_t k_IronDrill = 3; // the fourth drill opens the iron counter

} // namespace

void MiningArea::StockCounterSettings::Describe(Fields& fields) {
    fields.Required("StockSystem", StockSystem);
    fields.Required("Position", Position);
    fields("Scale", Scale);
}

void MiningArea::UnlockConfig::Describe(Fields& fields) {
    fields.Required("MinerMachineComponent", MinerMachineComponent);
    fields("State", State);
}

void MiningArea::Payload::Describe(Fields& fields) {
    fields("CoalMinerDataDict", CoalMinerDataDict);
}

void MiningArea::Describe(Fields& fields) {
    IResourceArea::Describe(fields);
    fields.Required("m_Miners", m_Miners);
    fields.Required("m_ResourceJobSelector", m_ResourceJobSelector);
    fields.Required("m_AvailabilityHandler", m_AvailabilityHandler);
    fields.Required("m_StockReferenceDict", m_StockReferenceDict);
    fields("m_UnlockConfigs", m_UnlockConfigs);
    // SetupStockCounters and OnMinerAvailabilityStateChange read m_Miners.at(k_IronDrill), which
    // throws with three drills or fewer.
    fields.Check(m_Miners.size() > k_IronDrill, "m_Miners", "at least four drills");
}

void MiningArea::Initialize(Ref<IResourceZone> zone) {
    ResourceZone = zone.As<Tovak::ResourceZone>();
    // The records must be loaded before StartAreaWork copies them. SetupStockCounters comes last,
    // as it reads AvailableMachines and the availability of the area itself.
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey);
    SetupMiners();
    ApplyAvailability();
    SetupStockCounters();
}

void MiningArea::SetupMiners() {
    m_AvailabilityComponents.clear();
    AvailableMachines.Clear();
    for (std::size_t number = 0; number < m_Miners.size(); ++number) {
        const Ref<MinerMachine>& miner = m_Miners[number];
        miner->Register(this, static_cast<int>(number));
        m_AvailabilityComponents.push_back(miner.As<IAvailabilityComponent>());
        miner->OnAvailabilityStateChange.Connect(this, &MiningArea::OnMinerAvailabilityStateChange);
    }
    // Called only after all drills are connected and m_AvailabilityComponents is complete, so a
    // change made in here already reaches OnMinerAvailabilityStateChange.
    m_AvailabilityHandler->ManageAvailability();
    // Reads the current state, so the set does not depend on a change event having come for a
    // drill.
    for (const Ref<MinerMachine>& miner : m_Miners)
        if (miner->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE)
            AvailableMachines.Add(miner);
}

void MiningArea::StartAreaWork() {
    for (const Ref<MinerMachine>& miner : m_Miners) {
        // The drill is given a pointer into m_Records. A std::map does not move its elements when
        // others are added, so the pointer stays valid; a growing vector would not promise that.
        MinerData& record = m_Records[miner->UniqueId()] = GetCoalMinerData(*miner);
        miner->Initialize(this, &record);
    }
    // Init asks the available drills whether they are busy and what they mine, so they need their
    // records first. It also builds the rows that SetEnabled looks up below, and it connects to
    // availability changes before the unlock configs run.
    m_ResourceJobSelector->Init(this, m_Miners);
    SetAreaState(ResourceAreaState::Ready);
    for (const UnlockConfig& config : m_UnlockConfigs)
        config.TriggerSetConfig();
    // Coal can be mined when the charcoal converter is available, iron when the steel converter
    // is. A missing zone or converter counts as closed.
    const auto isOpen = [this](Item::Type output) {
        const Ref<ItemTransformerArea> converter = ResourceZone ? ResourceZone->GetTransformerAreaFor(output) : nullptr;
        return converter && converter->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE;
    };
    m_ResourceJobSelector->SetEnabled(Item::Type::Coal, isOpen(Item::Type::Charcoal));
    m_ResourceJobSelector->SetEnabled(Item::Type::Iron, isOpen(Item::Type::Steel));
}

void MiningArea::OnUnlock() {
    IResourceArea::OnUnlock();
    // The iron counter is left out here because it depends on the fourth drill.
    ShowCounter(Item::Type::Coal);
}

void MiningArea::SetupStockCounters() {
    m_CounterUIs.Clear();
    for (const auto& [item, settings] : m_StockReferenceDict) {
        const Ref<CounterUI> counter =
            TovakSDK::CounterUI->GetCounterUI({.Position = settings.Position->Position() + Axis::Up * k_CounterHeight,
                                               .Scale = Vec3(settings.Scale),
                                               .Stock = settings.StockSystem,
                                               .ItemType = item});
        counter->Hide();
        m_CounterUIs.Set(item, counter);
    }
    // In a locked area the counters stay hidden for now; OnUnlock shows the coal one.
    if (CurrentAvailabilityState() != IBAvailabilityState::AVAILABLE)
        return;
    ShowCounter(Item::Type::Coal);
    if (AvailableMachines.Contains(m_Miners.at(k_IronDrill)))
        ShowCounter(Item::Type::Iron);
}

void MiningArea::ShowCounter(Item::Type item) {
    if (const Ref<CounterUI> counter = m_CounterUIs.GetOr(item))
        counter->Show();
}

void MiningArea::OnMinerAvailabilityStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                                IBAvailabilityState state) {
    if (state != IBAvailabilityState::AVAILABLE)
        return;
    AddToFreeMinerDict(component.As<MinerMachine>());
    // The drill was added just above, so the event of the fourth drill itself passes this test.
    // Later events of other drills pass it too and show the counter again.
    if (AvailableMachines.Contains(m_Miners.at(k_IronDrill)))
        ShowCounter(Item::Type::Iron);
}

void MiningArea::UpdateCoalMinerData(const MinerMachine& minerMachine, const MinerData& minerData) {
    // The whole payload is written, so the records of the other drills are saved along with this
    // one. m_Records is not touched.
    m_Payload.CoalMinerDataDict[minerMachine.UniqueId()] = minerData;
    TovakSDK::DB->SetPayload(DBKey, m_Payload);
}

MinerData MiningArea::GetCoalMinerData(const MinerMachine& minerMachine) const {
    // Looks up the saved record, not the one in m_Records.
    const auto found = m_Payload.CoalMinerDataDict.find(minerMachine.UniqueId());
    return found == m_Payload.CoalMinerDataDict.end() ? DefaultCoalMinerData() : found->second;
}

Ref<ProceduralStockSystem> MiningArea::GetStockFor(Item::Type item) const {
    // Each kind in the selector's job settings needs an entry here, since
    // ResourceJobSelector::Init asks for the pile of each one.
    return m_StockReferenceDict.At(item).StockSystem;
}

int MiningArea::GetResourceCountFor(Item::Type item) const {
    return GetStockFor(item)->OccupiedCapacityRespectingTweens();
}

void MiningArea::AddToFreeMinerDict(Ref<MinerMachine> minerMachine) {
    AvailableMachines.Add(minerMachine);
}

Ref<LevelPool> MiningArea::Pool() const {
    return ResourceZone ? ResourceZone->LevelPool : nullptr;
}

int MiningArea::InTransitTo(const Ref<ProceduralStockSystem>& stock) const {
    const auto found = m_InTransit.find(stock);
    return found == m_InTransit.end() ? 0 : found->second;
}

void MiningArea::AddInTransit(const Ref<ProceduralStockSystem>& stock, int change) {
    // A stock seen for the first time starts at 0, so changes of +1, +1 and -1 leave 1. The entry
    // stays when the count returns to 0.
    m_InTransit[stock] += change;
}

} // namespace Tovak
