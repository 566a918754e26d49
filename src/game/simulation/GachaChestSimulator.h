#pragma once

#include "engine/data/Random.h"
#include "game/cards/gacha/data/GachaCard.h"

namespace Tovak {

class GachaCardSO;

// A plain model of common chest rewards over card assets, with a random generator of its own.
class GachaChestSimulator : public Tracked {
public:
    static constexpr std::uint64_t k_DefaultSeed = 1;

    struct GachaCardState {
        int Level = 0;
        int Fragments = 0;
    };

    explicit GachaChestSimulator(const std::vector<Ref<GachaCardSO>>& cards, std::uint64_t seed = k_DefaultSeed);

    // The first chest brings the first automator to level 1 and the second to level 2; later ones give fragments of
    // one to four random common cards. Every chest adds gems.
    void GrantChestReward_Common();
    void GrantCard(GachaCard card, int targetLevel);
    GachaCard GetRandomCommonCard();
    void AddFragments(GachaCard card, int count);

    int GetLevel(GachaCard card) const;
    int GetFragments(GachaCard card) const;
    int GetTotalGems() const { return m_TotalGems; }
    int ChestCount() const { return m_ChestCount; }

private:
    // Cards that were not given at construction are reported and left alone.
    GachaCardState* StateOf(GachaCard card);

    std::map<GachaCard, GachaCardState> m_CardStates;
    std::map<GachaCard, Ref<GachaCardSO>> m_CardData;
    int m_TotalGems = 0;
    int m_ChestCount = 0;
    RandomGenerator m_Rng;
};

} // namespace Tovak
