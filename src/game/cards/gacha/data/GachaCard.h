#pragma once

#include "game/sdk/Bindings.h"

namespace Tovak {

// The values of these enumerations are in save files and never change.
NAMED_ENUM(GachaCard, Automator_Zone1, Automator_Zone2, Automator_Zone3, Automator_Zone4, Automator_Zone5,
           Currency_Gems, Currency_Coins, Warehouse_A, Warehouse_B, Resource_A, Resource_B, Resource_C, Warehouse_C,
           Automator_Zone6, Currency_Potion, NONE = 1000);
NAMED_ENUM(GachaRarity, Common, Rare, Epic, Legendary);
NAMED_ENUM(GachaCat, Profit, Speed, Capacity);

// A card is Locked until the player has the experience for it, and NotFound until its first fragment.
NAMED_ENUM(GachaCardState, Found, NotFound, Locked);

// Where a reward came from, and the chest that it is shown in.
NAMED_ENUM(GachaCurrencySource, MissionReward, MissionChest, FreeChest, PackedChest, GoldChest);
NAMED_ENUM(ChestType, Basic, Packed, Gold);

// A currency card is no part of the collection; it only carries an amount through a chest's reveal.
constexpr std::optional<Bindings::Currency> CurrencyOf(GachaCard card) {
    switch (card) {
    case GachaCard::Currency_Gems: return Bindings::Currency::Jewel;
    case GachaCard::Currency_Coins: return Bindings::Currency::Coin;
    case GachaCard::Currency_Potion: return Bindings::Currency::Potion;
    default: return std::nullopt;
    }
}

constexpr bool IsCurrencyCard(GachaCard card) {
    return CurrencyOf(card).has_value();
}

// One line of a chest: fragments of a card, or an amount of a currency.
struct GachaReward {
    Tovak::GachaCard GachaCard = Tovak::GachaCard::NONE;
    double RewardValue = 0;
};

} // namespace Tovak
