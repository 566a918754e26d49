/*
 * Models the opening of common chests without the real wallet, keeping its own card levels,
 * fragments and gems. The first two chests raise a fixed card; later ones scatter fragments over
 * random common cards. Gems from a chest are added after its cards, so levels are paid from the
 * balance held before it. Random numbers come from the one seeded generator, so the order of draws
 * is part of the result.
 */
#include "game/simulation/GachaChestSimulator.h"

#include "game/cards/gacha/data/GachaCardSO.h"

namespace Tovak {

using enum GachaCard;

GachaChestSimulator::GachaChestSimulator(const std::vector<Ref<GachaCardSO>>& cards, std::uint64_t seed) : m_Rng(seed) {
    for (const Ref<GachaCardSO>& asset : cards) {
        // Both maps are filled together, so a card with a state also has its asset; GrantCard
        // relies on this.
        m_CardData[asset->GachaCard] = asset;
        m_CardStates[asset->GachaCard] = {};
    }
}

void GachaChestSimulator::GrantChestReward_Common() {
    const int before = m_ChestCount++;
    if (before == 0) {
        GrantCard(Automator_Zone1, 1);
    } else if (before == 1) {
        GrantCard(Automator_Zone1, 2);
    } else {
        // With the upper bound left out, as the index in GetRandomCommonCard needs, this makes 1
        // to 4 draws of 2 to 4 fragments: between 2 and 16 per chest.
        const int draws = m_Rng.Range(1, 5);
        for (int draw = 0; draw < draws; ++draw) {
            const GachaCard card = GetRandomCommonCard();
            AddFragments(card, m_Rng.Range(2, 5));
        }
    }
    m_TotalGems += m_Rng.Range(25, 41);
}

// Hands over the fragments for each step up to the target and buys the level if the gems suffice;
// if not, the fragments stay. From level 1 to target 2 there is one pass, at counter 2. A card
// already at the target gets nothing.
void GachaChestSimulator::GrantCard(GachaCard card, int targetLevel) {
    GachaCardState* state = StateOf(card);
    if (!state)
        return;
    const GachaCardSO& asset = *m_CardData.at(card);
    // The counter moves on also when a level is not bought, so the loop passes each level once.
    for (int counter = state->Level; counter < targetLevel;) {
        ++counter;
        const int fragments = static_cast<int>(asset.GetCardFragmentsForLevelUp(counter));
        state->Fragments += fragments;
        const float cost = asset.GetCostAtLevel(counter);
        if (cost <= static_cast<float>(m_TotalGems)) {
            // The fraction of the cost is dropped: a cost of 12.5 needs at least 13 gems but takes
            // 12.
            m_TotalGems -= static_cast<int>(cost);
            state->Fragments -= fragments;
            ++state->Level;
        }
    }
}

GachaCard GachaChestSimulator::GetRandomCommonCard() {
    static constexpr std::array k_Commons{Automator_Zone1, Automator_Zone2, Automator_Zone3,
                                          Automator_Zone4, Automator_Zone5, Resource_A,
                                          Resource_B,      Warehouse_A,     Warehouse_B};
    return k_Commons.at(static_cast<std::size_t>(m_Rng.Range(0, static_cast<int>(k_Commons.size()))));
}

// A drawn card that the simulator was not given loses its fragments, but the random numbers for it
// are already used up.
void GachaChestSimulator::AddFragments(GachaCard card, int count) {
    if (GachaCardState* state = StateOf(card))
        state->Fragments += count;
}

int GachaChestSimulator::GetLevel(GachaCard card) const {
    const auto found = m_CardStates.find(card);
    return found == m_CardStates.end() ? 0 : found->second.Level;
}

int GachaChestSimulator::GetFragments(GachaCard card) const {
    const auto found = m_CardStates.find(card);
    return found == m_CardStates.end() ? 0 : found->second.Fragments;
}

// Uses find rather than indexing, so asking for an unknown card does not add it.
GachaChestSimulator::GachaCardState* GachaChestSimulator::StateOf(GachaCard card) {
    const auto found = m_CardStates.find(card);
    if (found != m_CardStates.end())
        return &found->second;
    Log::Warning("[GachaChestSimulator] {} is not among its cards; it is left out", EnumName(card));
    return nullptr;
}

} // namespace Tovak
