#pragma once

#include "game/sdk/Bindings.h"

namespace Tovak::Constants {

// Keys of the preferences.
inline constexpr std::string_view KEY_PALETTE_INDEX = "HP_KEY_PALETTE_INDEX";
inline constexpr std::string_view KEY_LOADING_TIME_START = "KEY_LOADING_TIME_START";
inline constexpr std::string_view KEY_INVENTORY_BOUGHT = "KEY_INVENTORY_BOUGHT";
inline constexpr std::string_view KEY_INVENTORY_CURRENT_ITEM_ID = "KEY_INVENTORY_CURRENT_ITEM_ID";
inline constexpr std::string_view KEY_CONVERTED_ON_SHOP_ONCE = "KEY_CONVERTED_ON_SHOP_ONCE";
inline constexpr std::string_view KEY_CAN_PLAY_HAPTIC = "KEY_CAN_PLAY_HAPTIC";
inline constexpr std::string_view KEY_CAN_PLAY_SOUND = "KEY_CAN_PLAY_SOUND";
inline constexpr std::string_view KEY_CURRENT_LEVEL_NULBER = "KEY_CURRENT_LEVEL_NULBER";
inline constexpr std::string_view KEY_COIN_COUNT = "KEY_COIN_COUNT";
inline constexpr std::string_view KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER = "KEY_LAST_PALETTE_CHANGE_LEVEL_NUMBER";
inline constexpr std::string_view KEY_OVERRIDE_LEVEL_STRING = "KEY_OVERRIDE_LEVEL_STRING";

// How far the shop scrolls to show its gems and its chests, in either treatment of the economy.
inline constexpr float IAP_PANEL_JEWELS_Y = 1200;
inline constexpr float IAP_PANEL_CHEST_Y = 3224;

// For wallet listeners.
inline const std::vector<Bindings::Currency> Currencies_Coin{Bindings::Currency::Coin};
inline const std::vector<Bindings::Currency> Currencies_Coin_Simulation{Bindings::Currency::Coin,
                                                                        Bindings::Currency::SimulationCoin};

// A large number with one decimal.
inline constexpr std::string_view FORMAT_SINGLE_DECIMAL = "{0:0.0}{1}";

// After the greatest number comes `numberToLoopAfter`: with 10 and 5, 11 gives 5, and the numbers repeat from there.
// A `numberToLoopAfter` outside 1 to `maxNumber` is taken as its nearer end, and a number below 1 as 1. With no
// numbers at all there is nothing to give, and the answer is 0.
int GetLoopingNumber(int currentNumber, int maxNumber, int numberToLoopAfter);

// "999", "1.2K", "1.5M".
std::string GetCointCountAsString(double displayValue);

} // namespace Tovak::Constants
