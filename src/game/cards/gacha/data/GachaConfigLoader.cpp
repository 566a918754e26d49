/*
 * Loads the economy configuration from its JSON file, patches it with built-in defaults and serves
 * it from a cache in the current World. Load and the first call of Config both go through
 * LoadIntoCache, which reads and validates the file, then fills gaps and stores the result. Later
 * calls of Config return that stored object by reference. Such a reference holds only until the
 * next Load or Reset, both of which destroy the cached object. GachaConstants draws its chest
 * potions from the same cache.
 */
#include "game/cards/gacha/data/GachaConfigLoader.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/World.h"
#include "platform/Json.h"

namespace Tovak {

namespace {

constexpr std::string_view k_File = "config/GachaConfig/gacha_config.json";

// Being a System of the World, the cache belongs to whichever World is current, and another World
// starts with an empty one.
struct GachaConfigCache : System {
    std::optional<GachaConfigData> Config;
};

std::optional<GachaConfigData>& CachedConfig() {
    return World::Current().Get<GachaConfigCache>().Config;
}

// Each complaint names the file as well, so that a damaged copy is easy to trace.
void Complain(std::string_view complaint) {
    Log::Error("{} ({})", complaint, k_File);
}

// A rarity whose table is present but empty counts as missing, the same test by which FillGaps
// decides what to replace.
template <class Tables>
bool HasBothRarities(const Tables& tables) {
    return !tables.GetOr(GachaConfigData::k_Common).empty() && !tables.GetOr(GachaConfigData::k_Rare).empty();
}

// Works on whole tables: a file with Common {0, 4} and no Rare keeps its two Common entries and
// gains the full default Rare table. A short table is not lengthened.
template <class Tables>
void FillGaps(Tables& tables, const Tables& defaults) {
    for (const auto& [rarity, table] : defaults)
        if (tables[rarity].empty())
            tables[rarity] = table;
}

// A member that is null counts as absent.
void DropNullMembers(Value& value) {
    if (value.IsList())
        std::ranges::for_each(value.Items(), DropNullMembers);
    if (!value.IsMap())
        return;
    // Nulls go before the descent, so the recursion sees only members that stay. Null elements of
    // a list are kept, since removing them would shift the later ones to other positions: {"a":
    // null, "b": [null, 3]} becomes {"b": [null, 3]}.
    std::erase_if(value.Entries(), [](const Value::Entry& member) { return member.second.IsNull(); });
    for (auto& [name, member] : value.Entries())
        DropNullMembers(member);
}

// Returns nothing when the file is absent, when reading or decoding throws, or when the document
// itself decodes to no config. Each case is logged here or in ValidateConfig, and the caller
// supplies the defaults.
std::optional<GachaConfigData> ReadConfigFile() {
    try {
        if (const std::optional<std::string> text = Content::Get().ReadFile(k_File)) {
            Value document = Platform::ParseJson(*text);
            DropNullMembers(document);
            // Read as tolerantly as a save, since the balancing tools may add members of their own.
            auto config = FromSaved<std::optional<GachaConfigData>>(document);
            // Runs before LoadIntoCache fills the gaps, so the log tells what the file lacks;
            // afterwards the defaults would hide it.
            GachaConfigLoader::ValidateConfig(config);
            return config;
        }
        Log::Error("[GachaConfigLoader] gacha_config.json not found!");
    } catch (const std::exception& error) {
        Complain(fmt::format("[GachaConfigLoader] Failed to load gacha config: {}", error.what()));
    }
    return std::nullopt;
}

// Reads the file into the cache and returns what it holds: the emergency defaults at worst.
const GachaConfigData& LoadIntoCache() {
    const GachaConfigData defaults = GachaConfigLoader::EmergencyDefaults();
    std::optional<GachaConfigData> config = ReadConfigFile();
    if (!config) {
        Log::Error(
            "[GachaConfigLoader] Config is null after Load(). Game will use emergency defaults to prevent crash.");
        // With the defaults taken whole, the filling below finds nothing to do. It matters for a
        // file that was read but is incomplete.
        config = defaults;
    }
    FillGaps(config->fragment_requirements, defaults.fragment_requirements);
    FillGaps(config->potion_costs, defaults.potion_costs);
    if (config->growth_values.empty())
        config->growth_values = defaults.growth_values;
    // The result is cached even when it is only the defaults, so a bad file is not read again on
    // each access, but only after Reset or by another Load.
    return CachedConfig().emplace(std::move(*config));
}

} // namespace

void GachaConfigLoader::Load() {
    LoadIntoCache();
}

const GachaConfigData& GachaConfigLoader::Config() {
    if (const std::optional<GachaConfigData>& cached = CachedConfig(); cached)
        return *cached;
    Log::Warning("[GachaConfigLoader] Config accessed before Init. Loading now (expected only in editor tests).");
    return LoadIntoCache();
}

void GachaConfigLoader::Reset() {
    CachedConfig().reset();
}

void GachaConfigLoader::ValidateConfig(const std::optional<GachaConfigData>& config) {
    if (!config) {
        Complain("[GachaConfigLoader] Deserialized config is null.");
        return;
    }
    if (!HasBothRarities(config->fragment_requirements))
        Complain("[GachaConfigLoader] Missing fragment_requirements keys (Common/Rare).");
    if (!HasBothRarities(config->potion_costs))
        Complain("[GachaConfigLoader] Missing potion_costs keys (Common/Rare).");
    if (!config->chest_configs)
        Complain("[GachaConfigLoader] Missing chest_configs.");
    // Without the chest table the loop stays silent, as the complaint above already covers it;
    // otherwise each absent chest gets its own line.
    for (const std::string_view chest : {"Mission", "Ad", "Packed", "Gold"})
        if (config->chest_configs && !config->chest_configs->Contains(chest))
            Complain(fmt::format("[GachaConfigLoader] Missing chest_configs key: {}", chest));
    if (config->growth_values.empty())
        Complain("[GachaConfigLoader] Missing or empty growth_values.");
}

GachaConfigData GachaConfigLoader::EmergencyDefaults() {
    GachaConfigData config;
    config.fragment_requirements = {{GachaConfigData::k_Common, {0, 5, 10, 20, 25, 35}},
                                    {GachaConfigData::k_Rare, {0, 5, 10, 20, 20, 30}}};
    config.potion_costs = {{GachaConfigData::k_Common, {0, 50, 120, 300, 800, 1500, 2500, 4000, 5500, 7500, 10000}},
                           {GachaConfigData::k_Rare, {0, 100, 250, 600, 1400, 3000, 5000, 7500, 10000, 13000, 17000}}};
    config.growth_values = {1, 1.25f, 1.75f, 2.5f, 3.5f, 5, 7, 10, 14};
    // The potions match the fallbacks that GachaConstants passes for the same keys, so a change to
    // one belongs in the other too.
    config.chest_configs = OrderedMap<std::string, ChestConfig>{{"Mission", {.fragments = 7, .potions_base = 50}},
                                                                {"Ad", {.fragments = 4, .potions_base = 25}},
                                                                {"Packed", {.fragments = 25, .potions_base = 160}},
                                                                {"Gold", {.fragments = 55, .potions_base = 360}}};
    config.era_scaling = 1.2f;
    return config;
}

float GachaConstants::GetChestPotionsBase(std::string_view key, float fallback) {
    const auto& chests = GachaConfigLoader::Config().chest_configs;
    // Only a missing key or a missing chest table leads to the fallback. If "Gold" is absent the
    // caller gets its 360, but a "Gold" entry without potions_base gives 0.
    if (chests && chests->Contains(key))
        return chests->At(key).potions_base;
    Log::Error("[GachaConstants] Missing chest_configs key: {0}, using fallback {1}", key, fallback);
    return fallback;
}

} // namespace Tovak
