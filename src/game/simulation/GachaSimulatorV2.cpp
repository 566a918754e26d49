/*
 * Turns completed missions into gems, chests and card levels. Each Tick reads the mission
 * simulator's completed list, pays for records not yet handled, opens a chest at certain counts,
 * then spends gems and fragments on upgrades. Chest contents pass through Discover and
 * ApplyFragments, which add cards to m_UnlockedCards, the set that upgrades and snapshots walk.
 * Initialize must run before the first Tick, since it loads the card assets and starting gems.
 */
#include "game/simulation/GachaSimulatorV2.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/data/Random.h"
#include "game/cards/gacha/data/GachaCollectionSO.h"
#include "game/simulation/MissionManagerSimulator.h"
#include "game/simulation/SimulationLogger.h"

namespace Tovak {

REGISTER_CLASS(GachaSimulatorV2);

using enum GachaCard;

namespace {

// A roll must exceed this to ask for a rare card, so raising it makes rare picks less frequent.
constexpr float k_RareChance = 0.8f;

// The 6th, 12th, 17th, 22nd, ... paid mission brings a chest; `paidBefore` counts those paid before it.
bool BringsChest(int paidBefore) {
    // Without the lower bound of 12 the remainder test would also hold for 1 and 6, as -10 and -5
    // divide evenly by 5. With 16 paid before, 16 - 11 = 5, so the 17th brings a chest.
    return paidBefore == 5 || paidBefore == 11 || (paidBefore >= 12 && (paidBefore - 11) % 5 == 0);
}

int FragmentsToLeave(const GachaCardSO& asset, int level) {
    return static_cast<int>(std::ceil(asset.GetCardFragmentsForLevelUp(level)));
}

} // namespace

void GachaCardStartConfig::Describe(Fields& fields) {
    fields("Card", Card);
    fields("Level", Level);
    fields("Fragments", Fragments);
}

void GachaSimulatorV2::Describe(Fields& fields) {
    fields("m_EraNumber", m_EraNumber);
    fields("m_StartingGems", m_StartingGems);
    fields("m_StartingCardConfigs", m_StartingCardConfigs);
    fields("m_MissionManager", m_MissionManager);
    fields("m_FragmentsPerChest", m_FragmentsPerChest);
    fields("m_MaxCardsPerChest", m_MaxCardsPerChest);
    fields.Required("m_CardCollectionSO", m_CardCollectionSO);
    fields("m_GemsPerMission", m_GemsPerMission);
    fields("m_GemsPerChest", m_GemsPerChest);
}

void GachaSimulatorV2::Initialize() {
    m_MissionsCompletedCount = 0;
    m_TotalGemsConsumed = 0;
    m_ChestIndex = 0;
    m_TotalGems = m_StartingGems;
    m_ProcessedMissionIndices.clear();
    m_CardLevels.clear();
    m_CardFragments.clear();
    m_UnlockedCards = {};
    m_LatestSnapshot.clear();
    // Cards must be added to the pool again after each Initialize, or random chests hand out no
    // fragments.
    m_PoolEligibleCards = {};
    m_Logs.clear();
    m_CurrentTick = 0;

    m_CardSODict.clear();
    // Keyed by the card that the asset itself names, not by the collection's key; entries without
    // an asset are skipped.
    if (m_CardCollectionSO)
        for (const auto& [card, config] : m_CardCollectionSO->GachaCardsDict)
            if (config.SO)
                m_CardSODict[config.SO->GachaCard] = config.SO;

    // Start cards bypass Discover, so they cause no discovery log. A level below 1 is stored as 1,
    // and a card listed twice keeps its later entry.
    for (const GachaCardStartConfig& start : m_StartingCardConfigs) {
        m_UnlockedCards.Add(start.Card);
        m_CardLevels[start.Card] = std::max(1, start.Level);
        m_CardFragments[start.Card] = start.Fragments;
        m_Logs.push_back(Format("[Start] {0}: Lv {1}, Fragments: {2}", start.Card, start.Level, start.Fragments));
    }
}

void GachaSimulatorV2::AddCardToEligiblePool(GachaCard card) {
    m_PoolEligibleCards.Add(card);
}

void GachaSimulatorV2::RegisterCardAutomationLevel(GachaCard card, int automationLevel) {
    m_CardAutomationLevels[card] = automationLevel;
}

void GachaSimulatorV2::Tick(double tick) {
    m_CurrentTick = tick;
    if (!m_MissionManager)
        return;
    const float minute = static_cast<float>(tick / 60);
    // A copy: nothing here completes missions, but the list is the mission simulator's.
    const std::vector<MissionProgress> completed = m_MissionManager->CompletedMissions;
    for (const MissionProgress& record : completed) {
        // A record from a later minute stays unmarked, so that a later tick picks it up: at tick
        // 600 the minute is 10, and a record of minute 10.5 waits until tick 630.
        if (m_ProcessedMissionIndices.contains(record.Index) || record.Minute > minute)
            continue;
        m_ProcessedMissionIndices.insert(record.Index);
        const int paidBefore = m_MissionsCompletedCount++;
        m_TotalGems += m_GemsPerMission;
        const bool hasChest = BringsChest(paidBefore);
        if (hasChest) {
            m_TotalGems += m_GemsPerChest;
            SimulateChest(m_ChestIndex, record.Minute);
            ++m_ChestIndex;
        }
        // Runs after the chest, so that its gems and fragments can pay for upgrades at once; the
        // snapshot then shows the resulting levels.
        TryUpgradeWithGems();
        if (hasChest)
            SnapshotState(minute);
    }
}

// Era 1 scripts chests 0 to 2, other eras only chest 0. A card found here also keeps the one
// fragment that Discover gives: in era 1 an Automator_Zone1 not yet owned leaves the first chest
// with 1 + 2 = 3.
void GachaSimulatorV2::SimulateChest(int chestIndex, float minute) {
    if (m_EraNumber == 1 && chestIndex == 0) {
        Discover(Automator_Zone1);
        ApplyFragments(Automator_Zone1, 2);
    } else if (m_EraNumber == 1 && chestIndex == 1) {
        ApplyFragments(Automator_Zone1, 3);
        Discover(Resource_A);
        ApplyFragments(Resource_A, 1);
    } else if (m_EraNumber == 1 && chestIndex == 2) {
        ApplyFragments(Resource_A, 4);
        Discover(Automator_Zone2);
        ApplyFragments(Automator_Zone2, 1);
    } else if (m_EraNumber != 1 && chestIndex == 0) {
        Discover(Warehouse_A);
        ApplyFragments(Warehouse_A, 1);
        ApplyFragments(Automator_Zone1, 2);
        ApplyFragments(Resource_A, 2);
    } else {
        DistributeFragments(minute);
    }
}

void GachaSimulatorV2::DistributeFragments(float minute) {
    std::vector<GachaCard> candidates(m_PoolEligibleCards.begin(), m_PoolEligibleCards.end());
    // With an empty pool the chest gives no fragments, though Tick has already paid its gems.
    if (candidates.empty())
        return;

    // Every pick must be able to get a fragment, so a chest never has more picks than fragments.
    const int mostPicks = std::min(m_MaxCardsPerChest, m_FragmentsPerChest);
    std::vector<GachaCard> picks;
    while (std::ssize(picks) < mostPicks && !candidates.empty()) {
        const GachaRarity wanted = Random::Value() > k_RareChance ? GachaRarity::Rare : GachaRarity::Common;
        std::vector<GachaCard> choices;
        for (const GachaCard card : candidates)
            if (const GachaCardSO* asset = AssetOf(card); asset && asset->Rarity == wanted)
                choices.push_back(card);
        // No candidate of the wanted rarity is left, so any will do. A card without an asset can
        // be picked only this way.
        if (choices.empty())
            choices = candidates;
        const GachaCard pick = choices.at(static_cast<std::size_t>(Random::Range(0, std::ssize(choices))));
        picks.push_back(pick);
        std::erase(candidates, pick);
    }

    const auto pickCount = static_cast<int>(picks.size());
    std::vector<int> shares;
    int remaining = m_FragmentsPerChest;
    // With 6 fragments and 3 picks the first call is Range(1, 4); if it gives 2, the second is
    // Range(1, 3). The last pick takes what is left, so the shares add up to m_FragmentsPerChest.
    for (int index = 0; index < pickCount; ++index) {
        const bool isLast = index == pickCount - 1;
        // Leaves at least one fragment for each later pick.
        const int share = isLast ? remaining : Random::Range(1, remaining - (pickCount - index) + 1);
        shares.push_back(share);
        remaining -= share;
    }

    for (int index = 0; index < pickCount; ++index) {
        const GachaCard card = picks[static_cast<std::size_t>(index)];
        const int share = shares[static_cast<std::size_t>(index)];
        ApplyFragments(card, share);
        m_Logs.push_back(Format("[{0:F2}m] Chest: +{1} to {2} (Lv {3})", minute, share, card, GetCardLevel(card)));
    }
}

// Discover comes first so that the card is in m_UnlockedCards and can be upgraded. Nothing is
// upgraded here: fragments from GiveFragments wait until Tick pays another mission.
void GachaSimulatorV2::ApplyFragments(GachaCard card, int count) {
    Discover(card);
    const int total = m_CardFragments[card] += count;
    SimulationLogger::LogGachaFragments(EnumName(card), total, count, m_CurrentTick);
}

void GachaSimulatorV2::Discover(GachaCard card) {
    if (!m_UnlockedCards.Add(card))
        return;
    // A newly found card starts at level 1 with one fragment, before any share is added.
    m_CardLevels.try_emplace(card, 1);
    m_CardFragments.try_emplace(card, 1);
    SimulationLogger::LogGachaDiscover(EnumName(card), m_CurrentTick);
}

void GachaSimulatorV2::TryUpgradeWithGems() {
    for (const GachaCard card : m_UnlockedCards) {
        const GachaCardSO* asset = AssetOf(card);
        if (!asset)
            continue;
        while (true) {
            int& level = m_CardLevels[card];
            int& fragments = m_CardFragments[card];
            const float cost = asset->GetCostAtLevel(level);
            const int needed = FragmentsToLeave(*asset, level);
            m_Logs.push_back(Format("Total Gems: {0}, Card: {1}, Cost To Upgrade: {2:F0}, Frags Req: {3} to Lv {4}",
                                    m_TotalGems, card, cost, needed, level));
            // The only way out of the loop, so an asset must at some level ask for more than is
            // held. With 25 gems, 5 fragments and a steady price of 10 gems and 2 fragments, two
            // upgrades leave 5 gems and 1 fragment.
            if (m_TotalGems < cost || fragments < needed)
                break;

            m_TotalGemsConsumed += cost;
            m_TotalGems -= cost;
            fragments -= needed;
            ++level;
            m_Logs.push_back(Format("Card {0} upgraded to Lv {1}", card, level));
            SimulationLogger::LogGachaUpgrade(EnumName(card), level, needed, cost, asset->GetValueAtLevel(level),
                                              m_CurrentTick);
            // Levels rise one at a time, so equality catches the moment of automation; a card that
            // starts at or above that level logs nothing.
            const auto automation = m_CardAutomationLevels.find(card);
            if (automation != m_CardAutomationLevels.end() && automation->second == level)
                SimulationLogger::LogGachaAutomation(EnumName(card), m_CurrentTick);
        }
    }
}

// Appends to m_LatestSnapshot, which therefore holds one group of entries for each chest since
// Initialize, each group closed by the totals entry.
void GachaSimulatorV2::SnapshotState(float minute) {
    m_Logs.push_back(Format("\nSnapshot at {0:F2} min:", minute));
    for (const GachaCard card : m_UnlockedCards) {
        const int level = GetCardLevel(card);
        const int fragments = GetCardFragments(card);
        const GachaCardSO* asset = AssetOf(card);
        const float gemsToNext = asset ? asset->GetCostAtLevel(level) : 0;
        m_LatestSnapshot.push_back({card, level, fragments, gemsToNext, 0});
        m_Logs.push_back(
            Format("{0}: Lv {1}, Fragments = {2}, GemsToNext = {3:F0}", card, level, fragments, gemsToNext));
    }
    m_Logs.push_back(Format("Gems Remaining: {0}\n", m_TotalGems));
    // Here GemsToNext carries the gems on hand and TotalGems the gems spent; the marker fills both
    // whole-number fields.
    m_LatestSnapshot.push_back({NONE, k_TotalsMarker, k_TotalsMarker, m_TotalGems, m_TotalGemsConsumed});
}

double GachaSimulatorV2::GetStatAtCurrentLevel(GachaCard card) {
    const GachaCardSO* asset = AssetOf(card);
    return asset ? asset->GetValueAtLevel(GetCardLevel(card)) : 1.0;
}

int GachaSimulatorV2::GetCardLevel(GachaCard card) const {
    const auto found = m_CardLevels.find(card);
    return found == m_CardLevels.end() ? 0 : found->second;
}

int GachaSimulatorV2::GetCardFragments(GachaCard card) const {
    const auto found = m_CardFragments.find(card);
    return found == m_CardFragments.end() ? 0 : found->second;
}

// The pointer is borrowed from m_CardSODict, which Initialize clears, so it must not be kept
// across runs. m_ReportedMissingCards is not cleared there, so a new run does not repeat the
// warning.
const GachaCardSO* GachaSimulatorV2::AssetOf(GachaCard card) {
    const auto found = m_CardSODict.find(card);
    if (found != m_CardSODict.end() && found->second)
        return found->second.Get();
    if (m_ReportedMissingCards.Add(card))
        Log::Warning("[GachaSimulatorV2] The card collection has no {}; it is left out of upgrades and counts as x1",
                     EnumName(card));
    return nullptr;
}

} // namespace Tovak
