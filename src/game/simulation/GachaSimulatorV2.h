#pragma once

#include "engine/data/OrderedSet.h"
#include "game/cards/gacha/data/GachaCard.h"

#include <set>

namespace Tovak {

class GachaCardSO;
class GachaCollectionSO;
class MissionManagerSimulator;

// A card owned when a simulation starts.
struct GachaCardStartConfig {
    GachaCard Card = GachaCard::Automator_Zone1;
    int Level = 1;
    int Fragments = 0;

    void Describe(Fields& fields);
};

// A card's state at a chest, or, with the card NONE, the gems on hand and spent.
struct GachaSnapshotEntry {
    GachaCard Card = GachaCard::NONE;
    int Level = 0;
    int Fragments = 0;
    float GemsToNext = 0;
    float TotalGems = 0;
};

// How cards progress over a simulated era: each completed mission pays gems, every few bring a chest of fragments
// (scripted for an era's first chests, random from the cards of unlocked zones afterwards), and gems and fragments
// level cards up as soon as both suffice. Card behaviour comes from the real card assets.
class GachaSimulatorV2 : public Component {
public:
    static constexpr int k_TotalsMarker = 1000000000;

    void Describe(Fields& fields) override;

    // Starts afresh; automation levels stay.
    void Initialize();

    // The era whose scripted chests apply.
    void SetEraNumber(int era) { m_EraNumber = era; }

    // Unlocked zones name the cards that random chests may give, and the level at which each automates its zone.
    void AddCardToEligiblePool(GachaCard card);
    void RegisterCardAutomationLevel(GachaCard card, int automationLevel);

    // Once per simulated tick, after the mission simulator's.
    void Tick(double tick);

    // A card that the collection lacks counts as a neutral 1, and is reported once.
    double GetStatAtCurrentLevel(GachaCard card);
    int GetCardLevel(GachaCard card) const;
    int GetCardFragments(GachaCard card) const;
    void GiveFragments(GachaCard card, int amount) { ApplyFragments(card, amount); }

    float TotalGems() const { return m_TotalGems; }
    float TotalGemsConsumed() const { return m_TotalGemsConsumed; }
    int MissionsCompletedCount() const { return m_MissionsCompletedCount; }
    int ChestIndex() const { return m_ChestIndex; }
    const OrderedSet<GachaCard>& UnlockedCards() const { return m_UnlockedCards; }
    const std::vector<GachaSnapshotEntry>& LatestSnapshot() const { return m_LatestSnapshot; }
    const std::vector<std::string>& Logs() const { return m_Logs; }

private:
    void SimulateChest(int chestIndex, float minute);
    void DistributeFragments(float minute);
    void ApplyFragments(GachaCard card, int count);
    void Discover(GachaCard card);
    void TryUpgradeWithGems();
    void SnapshotState(float minute);
    const GachaCardSO* AssetOf(GachaCard card);

    int m_EraNumber = 1;
    float m_StartingGems = 0;
    std::vector<GachaCardStartConfig> m_StartingCardConfigs;
    Ref<MissionManagerSimulator> m_MissionManager;
    int m_FragmentsPerChest = 6;
    int m_MaxCardsPerChest = 3;
    Ref<GachaCollectionSO> m_CardCollectionSO;
    float m_GemsPerMission = 5;
    float m_GemsPerChest = 24.67f;

    float m_TotalGems = 0;
    float m_TotalGemsConsumed = 0;
    std::map<GachaCard, int> m_CardLevels;
    std::map<GachaCard, int> m_CardFragments;
    OrderedSet<GachaCard> m_UnlockedCards;
    OrderedSet<GachaCard> m_PoolEligibleCards;
    std::map<GachaCard, Ref<GachaCardSO>> m_CardSODict;
    std::map<GachaCard, int> m_CardAutomationLevels;
    std::set<int> m_ProcessedMissionIndices;
    OrderedSet<GachaCard> m_ReportedMissingCards;
    int m_MissionsCompletedCount = 0;
    int m_ChestIndex = 0;
    double m_CurrentTick = 0;
    std::vector<GachaSnapshotEntry> m_LatestSnapshot;
    std::vector<std::string> m_Logs;
};

} // namespace Tovak
