#pragma once

#include "game/cards/gacha/data/GachaConfigData.h"

namespace Tovak {

// Reads the economy file once and keeps it for the run. Faults are logged, and never leave a card without an answer:
// defaults stand in for an unreadable file, and for each card table that is missing or empty.
class GachaConfigLoader {
public:
    static void Load();

    // Loads first, with a warning, when nothing is loaded or Reset has forgotten it.
    static const GachaConfigData& Config();
    static void Reset();

    // Logs each gap and changes nothing.
    static void ValidateConfig(const std::optional<GachaConfigData>& config);

    static GachaConfigData EmergencyDefaults();
};

// The potions that each kind of chest holds in the first era, before the random spread.
class GachaConstants {
public:
    static float BASE_MISSION_CHEST_POTION_REWARD() { return GetChestPotionsBase("Mission", 50); }
    static float BASE_AD_CHEST_POTION_REWARD() { return GetChestPotionsBase("Ad", 25); }
    static float BASE_PACKED_CHEST_POTION_REWARD() { return GetChestPotionsBase("Packed", 160); }
    static float BASE_GOLD_CHEST_POTION_REWARD() { return GetChestPotionsBase("Gold", 360); }

    // Logs an error each time that it has to fall back.
    static float GetChestPotionsBase(std::string_view key, float fallback);
};

} // namespace Tovak
