#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/Bindings.h"

namespace Tovak {

// The card prototype: four placeholder kinds of card, apart from the game's own card collection.
NAMED_ENUM(CardType, CardType1, CardType2, CardType3, CardType4);
NAMED_ENUM(CardRarity, Common, Rare, Epic, Legendary);
NAMED_ENUM(CardUIType, FoundPanel, UnlockPanel);

struct UpgradeRequirement {
    int RequiredCopies = 0;
    int UpgradeCost = 0;

    void Describe(Fields& fields);
};

// One kind of card, with the copies and the price of each level.
class CardDataSO : public Asset {
public:
    CardRarity Rarity = CardRarity::Common;
    Tovak::CardType CardType = Tovak::CardType::CardType1;
    std::string Name;
    Ref<Sprite> CardImage;
    std::string Description;
    Bindings::Currency UpgradeCurrencyNeeded = Bindings::Currency::Coin;
    std::vector<Tovak::UpgradeRequirement> UpgradeRequirement;

    void Describe(Fields& fields) override;

    // The entry for that level, or the first beyond the list.
    const Tovak::UpgradeRequirement& GetUpgradeRequirement(int level) const;
};

struct GatchaBoostedStats {
    float IncomeMultiplier = 1;
};

// What a card does to the stats at its level.
class CardEffectBase : public Asset {
public:
    virtual void ApplyEffect(GatchaBoostedStats& boostedStats, int level) const = 0;
};

// Multiplies the income by the entry of its level, counted from 1; other levels change nothing.
class IncomeBoostEffect : public CardEffectBase {
public:
    std::vector<float> levelMultipliers;

    void Describe(Fields& fields) override;
    void ApplyEffect(GatchaBoostedStats& boostedStats, int level) const override;
};

struct SavedCardData {
    int CurrentLevel = 1;
    int CardCount = 0;

    void Describe(Fields& fields);
};

// What one card tile shows.
struct UnlockCardUIConfig {
    int Index = 0;
    float Delay = 0;
    int ReceivedCards = 0;
    int CurrentLevel = 1;
    int CurrentCardCount = 0;
    int MaxCardCount = 1;
    bool IsFound = false;
};

struct CardDisplayData {
    UnlockCardUIConfig Config;
    Ref<CardDataSO> CardData;
};

using CardTypeToAmountDict = OrderedMap<CardType, int>;
using CardCountDictionary = OrderedMap<CardType, SavedCardData>;
using CardUIdataDictionary = OrderedMap<CardType, CardDisplayData>;
using CardDataDictionary = OrderedMap<CardType, Ref<CardDataSO>>;

} // namespace Tovak
