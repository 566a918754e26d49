#pragma once

#include "engine/content/Codec.h"
#include "engine/data/OrderedMap.h"
#include "game/Game.h"

// The economy file, member by member. The game reads the three tables and each chest's potions; the rest is there for
// the balancing tools.
namespace Tovak {

struct CardDef {
    std::string rarity;
    int unlock_era = 0;
    int unlock_mission = 0;

    void Describe(Fields& fields);
};

struct ChestDistribution {
    int min_unique = 0;
    int max_unique = 0;
    float rare_chance = 0;

    void Describe(Fields& fields);
};

struct ChestPhase : ChestDistribution {
    int fragments = 0;

    void Describe(Fields& fields);
};

struct ChestConfig {
    int fragments = 0;
    float potions_base = 0;
    std::optional<ChestDistribution> distribution = {};
    std::optional<ChestPhase> rare_phase = {};
    std::optional<ChestPhase> common_phase = {};

    void Describe(Fields& fields);
};

struct FixedDrop {
    std::string CardId;
    int Count = 0;

    bool operator==(const FixedDrop&) const = default;
};

// The file has fixed drops as pairs: [["Resource_A", 4], ...]. An element that is no pair is passed over.
struct FixedDropListConverter {
    static void Read(const Value& value, std::vector<FixedDrop>& drops, const CodecContext& context);
    static Value Write(const std::vector<FixedDrop>& drops, const CodecContext& context);
};

struct RiggedChestDef {
    int counter = 0;
    int mission = 0;
    std::string label;
    std::vector<FixedDrop> fixed_drops;
    int random_frags = 0;
    int random_min_cards = 0;
    int random_max_cards = 0;
    float random_rare_chance = 0;
    std::vector<std::string> exclude;

    void Describe(Fields& fields);
};

struct UpgradeStrategy {
    bool use_reserve = false;
    float hoard_threshold = 0;

    void Describe(Fields& fields);
};

struct GachaConfigData {
    // The rarity classes. The second serves every rarity but Common.
    static constexpr const char* k_Common = "Common";
    static constexpr const char* k_Rare = "Rare";

    int version = 0;
    std::string description;
    OrderedMap<std::string, CardDef> cards;

    // By level, and the first two by rarity class.
    OrderedMap<std::string, std::vector<int>> fragment_requirements;
    OrderedMap<std::string, std::vector<float>> potion_costs;
    std::vector<float> growth_values;

    std::optional<OrderedMap<std::string, ChestConfig>> chest_configs;
    float era_scaling = 0;
    OrderedMap<std::string, std::vector<RiggedChestDef>> rigged_chests;
    OrderedMap<std::string, int> era_missions;
    UpgradeStrategy upgrade_strategy;
    int ads_per_day = 0;
    OrderedMap<std::string, float> era_playtime_bases;
    float minutes_per_mission_fallback = 0;

    void Describe(Fields& fields);
};

} // namespace Tovak

template <>
struct Engine::Codec<std::vector<Tovak::FixedDrop>> : Tovak::FixedDropListConverter {};
