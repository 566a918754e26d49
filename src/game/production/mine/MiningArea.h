/*
 * Ties the drills, their saved records, the stock piles and the job selector into one resource
 * area. The zone comes in through Initialize, while StartAreaWork and OnUnlock are hooks of the
 * base class. As an availability manager the area also gives out its drills as components,
 * together with the key for their availability.
 */
#pragma once

#include "engine/data/SlotSet.h"
#include "game/production/items/Item.h"
#include "game/production/mine/MinerMachine.h"

#include <map>
#include <unordered_map>

namespace Tovak {

class AvailabilityHandler;
class CounterUI;
class LevelPool;
class ResourceJobSelector;
class ResourceZone;

// The mine of the resource zone: its drills, their saved jobs, the job board, and a pile with a counter for each kind
// that is dug.
class MiningArea : public IResourceArea, public IAvailabilityManager {
public:
    // Job records are read and written under this key, so changing it cuts players off from the
    // jobs they have saved.
    static constexpr std::string_view DBKey = "CoalResourceArea_Key";
    // Differs from DBKey so that the availability of the drills and their job records do not
    // overwrite each other.
    static constexpr std::string_view ComponentDBKey = "CoalResourceArea_Key_MinerComponents";

    struct StockCounterSettings {
        Ref<ProceduralStockSystem> StockSystem;
        Ref<GameObject> Position;
        float Scale = 1;

        void Describe(Fields& fields);
    };

    using StockReferencesDict = SerializedDictionary<Item::Type, StockCounterSettings>;

    struct UnlockConfig {
        Ref<MinerMachine> MinerMachineComponent;
        IBAvailabilityState State = IBAvailabilityState::AVAILABLE;

        void Describe(Fields& fields);
        void TriggerChangeConfig() const { MinerMachineComponent->ChangeAvailabilityState(State); }
        void TriggerSetConfig() const { MinerMachineComponent->SetAvailabilityState(State); }
    };

    struct Payload {
        // Keyed by the drill's UniqueId(), so a record is found again only while that id stays the
        // same.
        std::map<std::string, MinerData> CoalMinerDataDict;

        void Describe(Fields& fields);
    };

    // The member has the same name as its class, so inside MiningArea the type has to be written
    // as Tovak::ResourceZone.
    Ref<Tovak::ResourceZone> ResourceZone;
    // Drills that have become available, whether they have a job or not. Which of them are free is
    // tracked by ResourceJobSelector.
    SlotSet<Ref<MinerMachine>> AvailableMachines;

    void Describe(Fields& fields) override;
    void Initialize(Ref<IResourceZone> zone) override;

    void UpdateCoalMinerData(const MinerMachine& minerMachine, const MinerData& minerData);
    MinerData GetCoalMinerData(const MinerMachine& minerMachine) const;
    // The record of a drill that has never had a job.
    static MinerData DefaultCoalMinerData() { return {}; }
    Ref<ProceduralStockSystem> GetStockFor(Item::Type item) const;
    int GetResourceCountFor(Item::Type item) const;
    Ref<Tovak::ResourceJobSelector> ResourceJobSelector() const { return m_ResourceJobSelector; }
    Ref<Tovak::ResourceJobSelector> GetResourceJobSelector() const { return m_ResourceJobSelector; }
    // Adds to AvailableMachines; the selector's FreeMachines is a different set and is not
    // changed.
    void AddToFreeMinerDict(Ref<MinerMachine> minerMachine);
    const std::vector<Ref<MinerMachine>>& Miners() const { return m_Miners; }
    Ref<LevelPool> Pool() const;

    // Items on their way along the belts into a pile.
    int InTransitTo(const Ref<ProceduralStockSystem>& stock) const;
    void AddInTransit(const Ref<ProceduralStockSystem>& stock, int change);

    std::string ComponentAvailabilityDBKey() const override { return std::string(ComponentDBKey); }
    // The list is filled by SetupMiners and is empty before that. The caller gets a copy.
    std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const override {
        return m_AvailabilityComponents;
    }

protected:
    void StartAreaWork() override;
    void OnUnlock() override;

private:
    void SetupMiners();
    void SetupStockCounters();
    void ShowCounter(Item::Type item);
    void OnMinerAvailabilityStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                        IBAvailabilityState state);

    std::vector<Ref<MinerMachine>> m_Miners;
    Ref<Tovak::ResourceJobSelector> m_ResourceJobSelector;
    Ref<AvailabilityHandler> m_AvailabilityHandler;
    StockReferencesDict m_StockReferenceDict;
    std::vector<UnlockConfig> m_UnlockConfigs;

    std::vector<Ref<IAvailabilityComponent>> m_AvailabilityComponents;
    SerializedDictionary<Item::Type, Ref<CounterUI>> m_CounterUIs;
    // The records as last loaded, or as last written by UpdateCoalMinerData.
    Payload m_Payload;
    std::map<std::string, MinerData> m_Records; // what each drill works on, saved or not
    // A stock without an entry has nothing on its way.
    std::unordered_map<Ref<ProceduralStockSystem>, int> m_InTransit;
};

} // namespace Tovak
