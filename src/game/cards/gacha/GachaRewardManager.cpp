/*
 * Decides what each chest holds, under one of two economies picked by the A/B test. A chest is a
 * list of card and amount lines, joined from coins, potions or gems and card fragments.
 * ChooseCards draws different unlocked cards, and two distributors spread a total over them. Saved
 * counters tell how many chests have been given, which lets the first mission chests follow a
 * script, so GetChestRewardsFor has to be called once per chest given and not for a preview.
 */
#include "game/cards/gacha/GachaRewardManager.h"

#include "engine/data/Random.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/data/GachaConfigLoader.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

REGISTER_CLASS(GachaRewardManager);

using enum GachaCard;
using enum GachaCurrencySource;
using Rewards = GachaRewardManager::Rewards;

namespace {

// The chance that a draw asks for a rare card. When no card of the wanted kind is left the draw
// takes any, so a rare card can still turn up at 0 and a common one at 1.
constexpr float k_NeverRare = 0;
constexpr float k_SometimesRare = 0.2f;
constexpr float k_AlwaysRare = 1;

constexpr int k_PotionSpread = 2;
constexpr double k_CoinsPerProductionValue = 1.5;

// The cards of a mission chest: some that are sure, and fragments spread at random over other cards.
struct ChestScript {
    Rewards Fixed;
    int RandomFragments = 0;
    int FewestCards = 0;
    int MostCards = 0;
};

// An era's first chests bring the cards that it is about to need.
ChestScript ScriptFor(int era, int counter) {
    // Keyed by era, with one script per chest in the order given. Era 2 has two: counter 1 takes
    // the second, and counter 2 falls through to the general script of 7 fragments over 2 to 4
    // cards.
    static const std::map<int, std::vector<ChestScript>> k_FirstChests{
        {1,
         {{{{Automator_Zone1, 4}, {Resource_A, 1}, {Automator_Zone2, 2}}},
          {{{Automator_Zone1, 4}, {Resource_A, 1}}, 2, 1, 2},
          {{{Resource_A, 4}}, 3, 1, 3}}},
        {2, {{{{Resource_A, 4}}, 3, 1, 3}, {{{Resource_A, 4}}, 3, 1, 3}}},
        {3, {{{{Resource_A, 3}}, 4, 2, 3}, {{{Resource_A, 4}}, 3, 2, 3}}},
        {4, {{{{Resource_B, 4}, {Automator_Zone3, 3}}}}}};

    const auto scripts = k_FirstChests.find(era);
    if (scripts != k_FirstChests.end() && counter < std::ssize(scripts->second))
        return scripts->second.at(static_cast<std::size_t>(counter));
    return {.RandomFragments = 7, .FewestCards = 2, .MostCards = era <= 3 ? 4 : 3};
}

int Era() {
    return TovakSDK::GameLevel->CurrentLevelNumber();
}

int Between(int least, int most) {
    // The upper bound of Range is left out of the draw, so one is added: Between(4, 6) gives 4, 5
    // or 6.
    return Random::Range(least, most + 1);
}

Rewards operator+(Rewards first, const Rewards& second) {
    // Lines are only placed one after another; the same card may then appear twice, and
    // MergeRewards is what adds such lines up.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Rewards Line(GachaCard card, double value) {
    return {{card, value}};
}

Rewards Coins() {
    return Line(Currency_Coins, GachaRewardManager::MissionChestCoins());
}

Rewards Potions(float basePotions) {
    const auto [least, most] = GachaRewardManager::PotionRangeFor(basePotions);
    return Line(Currency_Potion, Between(least, most));
}

Rewards Gems(GachaCurrencySource source) {
    return Line(Currency_Gems, GachaRewardManager::GetGemRewardFor(source));
}

// The place of a random line among those that are preferred, or among all when none is.
template <std::predicate<GachaCard> Preference>
std::size_t PickPreferring(const Rewards& lines, Preference isPreferred) {
    // The list must not be empty, since the fallback draws an index from 0 to one below its size.
    std::vector<std::size_t> preferred;
    for (std::size_t index = 0; index < lines.size(); ++index)
        if (isPreferred(lines[index].GachaCard))
            preferred.push_back(index);
    return preferred.empty() ? static_cast<std::size_t>(Random::Range(0, static_cast<int>(lines.size())))
                             : Random::Pick(preferred);
}

} // namespace

void GachaRewardManager::Payload::Describe(Fields& fields) {
    fields("RewardsGivenCounter", RewardsGivenCounter);
    fields("MissionChestGivenThisEraCounter", MissionChestGivenThisEraCounter);
}

void GachaRewardManager::Init(Ref<GachaManager> gachaManager) {
    // Called from GachaManager::Init once the card details are built.
    m_GachaManager = gachaManager;
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DB_KEY);
    TovakSDK::Events->AddListener(this, {TovakEvent::GameLevel::Complete});
}

void GachaRewardManager::OnEvent(TovakEvent /*event*/, const IEventData& /*data*/) {
    // Only the count for the era starts over when a level is completed, so the scripted chests of
    // the next era begin at 0. RewardsGivenCounter runs on.
    m_Payload.MissionChestGivenThisEraCounter = 0;
    Save();
}

void GachaRewardManager::Save() const {
    TovakSDK::DB->SetPayload(DB_KEY, m_Payload);
}

double GachaRewardManager::GetGemRewardFor(GachaCurrencySource source) {
    // Only mission rewards have gem amounts of their own; the other sources share the potion
    // amounts, such as 20 to 30 for a mission chest.
    if (source != MissionReward)
        return GetPotionRewardFor(source);
    if (ABTestManager::IS_ECONOMY_ITERATION_AB_T1)
        return 5;
    return Era() <= 2 ? Between(4, 6) : Era() == 3 ? Between(5, 7) : Between(6, 7);
}

double GachaRewardManager::GetPotionRewardFor(GachaCurrencySource source) {
    switch (source) {
    // Ranges are drawn anew on each call, so a caller that shows the amount and then grants it has
    // to keep the first result.
    case MissionReward: return Between(4, 6);
    case MissionChest: return Between(20, 30);
    case FreeChest: return 10;
    default: return 0;
    }
}

double GachaRewardManager::MissionChestCoins() {
    // A highest zone production value of 200 gives 300 coins.
    return k_CoinsPerProductionValue * TownTrainSystem::Current()->GetMaxZoneProductionValue();
}

GachaRewardManager::PotionRange GachaRewardManager::PotionRangeFor(float basePotions) {
    const int potions = TovakSDK::GameLevel->GetScaledPotionsForEra(ToInt(basePotions));
    // Both ends can be drawn: 10 potions after scaling for the era give 8 to 12.
    return {potions - k_PotionSpread, potions + k_PotionSpread};
}

Rewards GachaRewardManager::GetChestRewardsFor(GachaCurrencySource source) {
    Rewards rewards =
        ABTestManager::IS_ECONOMY_ITERATION_AB_T1 ? ChestOfTableEconomy(source) : ChestOfGemEconomy(source);
    // Building the chest moves its counter on, so the save has to come after it.
    Save();
    return rewards;
}

Rewards GachaRewardManager::ChestOfTableEconomy(GachaCurrencySource source) {
    switch (source) {
    // The counter is passed on before it rises, so the first mission chest of an era sees 0.
    case MissionChest: return MissionChestRewardsNewEconomy(m_Payload.MissionChestGivenThisEraCounter++);
    case FreeChest:
        return Potions(GachaConstants::BASE_AD_CHEST_POTION_REWARD()) +
               FindAndDistributeFragmentsMinMax(4, 2, 3, k_NeverRare);
    case PackedChest:
        // Merged because both draws choose from the same cards: a card given 2 fragments by the
        // first and 7 by the second becomes one line of 9.
        return Potions(GachaConstants::BASE_PACKED_CHEST_POTION_REWARD()) +
               MergeRewards(FindAndDistributeFragmentsMinMax(3, 1, 2, k_AlwaysRare) +
                            FindAndDistributeFragmentsMinMax(22, 3, 4, k_NeverRare));
    case GoldChest:
        return Potions(GachaConstants::BASE_GOLD_CHEST_POTION_REWARD()) +
               MergeRewards(FindAndDistributeFragmentsMinMax(11, 2, 3, k_AlwaysRare) +
                            FindAndDistributeFragmentsMinMax(44, 3, 4, k_SometimesRare));
    default: return {};
    }
}

Rewards GachaRewardManager::MissionChestRewardsNewEconomy(int counter) const {
    const ChestScript script = ScriptFor(Era(), counter);
    // The fixed cards are kept out of the random draw, so the extra fragments go to other cards.
    std::vector<GachaCard> fixedCards;
    for (const GachaReward& line : script.Fixed)
        fixedCards.push_back(line.GachaCard);
    return Coins() + Potions(GachaConstants::BASE_MISSION_CHEST_POTION_REWARD()) + script.Fixed +
           FindAndDistributeFragmentsMinMax(script.RandomFragments, script.FewestCards, script.MostCards,
                                            k_SometimesRare, fixedCards);
}

Rewards GachaRewardManager::ChestOfGemEconomy(GachaCurrencySource source) {
    // Counted per source and never reset here, so the scripted mission chests of this economy come
    // once per record and not once per era.
    const int counter = m_Payload.RewardsGivenCounter.GetOr(source);
    m_Payload.RewardsGivenCounter.Set(source, counter + 1);
    switch (source) {
    case MissionChest: return Coins() + Gems(source) + MissionChestRewards(counter);
    case FreeChest: return Gems(source) + FindAndDistributeFragments(k_NeverRare, 2, 3);
    case PackedChest: return FindAndDistributeFragments(k_SometimesRare, 3, 6);
    case GoldChest: {
        // The chest holds 12 fragments in total: 4 on one card drawn as rare leave 8 for two
        // others.
        const int rareFragments = Between(1, 5);
        return FindAndDistributeFragments(k_AlwaysRare, 1, rareFragments) +
               FindAndDistributeFragments(k_SometimesRare, 2, 12 - rareFragments);
    }
    default: return {};
    }
}

Rewards GachaRewardManager::MissionChestRewards(int counter) const {
    // The first three chests are fixed; from counter 3 on, 6 fragments go to 3 random cards.
    switch (counter) {
    case 0: return Line(Automator_Zone1, 3);
    case 1: return Line(Automator_Zone1, 3) + Line(Resource_A, 1);
    case 2: return Line(Resource_A, 4) + Line(Automator_Zone2, 2);
    default: return FindAndDistributeFragments(k_SometimesRare, 3, 6);
    }
}

GachaRarity GachaRewardManager::RarityOf(GachaCard card) const {
    return m_GachaManager->GetCardDetails(card).CardSO->Rarity;
}

// That many different cards, or as many as there are, with one fragment each.
Rewards GachaRewardManager::ChooseCards(int count, float rareChance, const std::vector<GachaCard>& excludeCards) const {
    Rewards candidates;
    for (const GachaCardDetails& details : m_GachaManager->GetAllNonLockedCardDetails())
        if (std::ranges::find(excludeCards, details.Card) == excludeCards.end())
            candidates.push_back({details.Card, 1});

    Rewards chosen;
    while (std::ssize(chosen) < count && !candidates.empty()) {
        // The kind is drawn again for each card, so a chance of 0.2 asks for a rare one about once
        // in five picks.
        const GachaRarity wanted = Random::Value() < rareChance ? GachaRarity::Rare : GachaRarity::Common;
        const std::size_t index = PickPreferring(candidates, [&](GachaCard card) { return RarityOf(card) == wanted; });
        chosen.push_back(candidates[index]);
        // Taking the card out of the candidates is what keeps the chosen ones different and lets
        // the loop end when they run out.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return chosen;
}

Rewards GachaRewardManager::FindAndDistributeFragmentsMinMax(int totalFragments, int minUniqueCards, int maxUniqueCards,
                                                             float rareChance,
                                                             const std::vector<GachaCard>& excludeCards) const {
    // At least one card, but no more than there are fragments, as each starts with one. A total of
    // 0 therefore chooses no cards and returns an empty list, as in scripts without random
    // fragments.
    const int cards = std::min(std::max(Between(minUniqueCards, maxUniqueCards), 1), totalFragments);
    Rewards lines = ChooseCards(cards, rareChance, excludeCards);
    if (lines.empty())
        return lines;

    // Counting starts at the number of lines because each already holds one fragment. With 4
    // fragments on 3 cards, a single one is left to place.
    for (auto given = std::ssize(lines); given < totalFragments; ++given) {
        const bool wantsRare = Random::Value() < rareChance;
        // Splits the cards into rare and all others, whereas ChooseCards asks for Common by name.
        const auto isWanted = [&](GachaCard card) { return (RarityOf(card) == GachaRarity::Rare) == wantsRare; };
        ++lines[PickPreferring(lines, isWanted)].RewardValue;
    }
    return lines;
}

Rewards GachaRewardManager::FindAndDistributeFragments(float rarityChance, int cardsToGive, int maxFragments) const {
    Rewards lines = ChooseCards(cardsToGive, rarityChance, {});
    int fragmentsLeft = maxFragments;
    int cardsLeft = static_cast<int>(lines.size());
    for (GachaReward& line : lines) {
        // Holding back cardsLeft fragments leaves enough for the cards that follow. With 6
        // fragments on 3 cards the first gets 1 to 3; if it takes 3, the second gets 1 and the
        // last the remaining 2. For more than one card, the total must exceed the number of cards,
        // or the range would be empty.
        const int share = cardsLeft == 1 ? fragmentsLeft : Between(1, fragmentsLeft - cardsLeft);
        line.RewardValue = share;
        fragmentsLeft -= share;
        --cardsLeft;
    }
    return lines;
}

Rewards GachaRewardManager::MergeRewards(const Rewards& rewards) {
    Rewards merged;
    for (const GachaReward& reward : rewards) {
        // Each card keeps the place of its first line. Lines of 1, 5 and 3, where the first and
        // last are the same card, become 4 and 5.
        const auto earlier = std::ranges::find(merged, reward.GachaCard, &GachaReward::GachaCard);
        if (earlier == merged.end())
            merged.push_back(reward);
        else
            earlier->RewardValue += reward.RewardValue;
    }
    return merged;
}

} // namespace Tovak
