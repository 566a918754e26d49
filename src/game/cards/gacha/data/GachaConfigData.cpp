/*
 * Gives the parts of the economy configuration their field names and turns the compact list of
 * fixed drops into structures and back. The loader decodes the parsed JSON into GachaConfigData,
 * whose members lead on to the nested types, each with its own Describe. The quoted names are the
 * keys in the file, so renaming a member here without changing the file loses its value. Members
 * that the file leaves out keep the initial values from the header.
 */
#include "game/cards/gacha/data/GachaConfigData.h"

#include "engine/content/Fields.h"

namespace Tovak {

void CardDef::Describe(Fields& fields) {
    fields("rarity", rarity);
    fields("unlock_era", unlock_era);
    fields("unlock_mission", unlock_mission);
}

void ChestDistribution::Describe(Fields& fields) {
    fields("min_unique", min_unique);
    fields("max_unique", max_unique);
    fields("rare_chance", rare_chance);
}

void ChestPhase::Describe(Fields& fields) {
    // The base part comes first and writes into the same Fields, so a phase has its card range,
    // rare chance and fragments side by side, not in a nested object.
    ChestDistribution::Describe(fields);
    fields("fragments", fragments);
}

void ChestConfig::Describe(Fields& fields) {
    fields("fragments", fragments);
    fields("potions_base", potions_base);
    fields("distribution", distribution);
    fields("rare_phase", rare_phase);
    fields("common_phase", common_phase);
}

void FixedDropListConverter::Read(const Value& value, std::vector<FixedDrop>& drops, const CodecContext& context) {
    // The list is replaced, not extended, so defaults or an earlier read leave nothing behind.
    drops.clear();
    // Elements past the second are ignored: [["A", 4, 9], ["B"], 7] gives the single drop A with
    // count 4.
    for (const Value& pair : value.Items())
        if (pair.IsList() && pair.Items().size() >= 2)
            drops.push_back({Decode<std::string>(pair.Items()[0], context), Decode<int>(pair.Items()[1], context)});
}

Value FixedDropListConverter::Write(const std::vector<FixedDrop>& drops, const CodecContext&) {
    Value pairs = Value::List();
    // Keeps the order of the drops and the id before the count, which is the order Read expects.
    for (const FixedDrop& drop : drops)
        pairs.Append(Value::List({drop.CardId, drop.Count}));
    return pairs;
}

void RiggedChestDef::Describe(Fields& fields) {
    fields("counter", counter);
    fields("mission", mission);
    fields("label", label);
    fields("fixed_drops", fixed_drops);
    fields("random_frags", random_frags);
    fields("random_min_cards", random_min_cards);
    fields("random_max_cards", random_max_cards);
    fields("random_rare_chance", random_rare_chance);
    fields("exclude", exclude);
}

void UpgradeStrategy::Describe(Fields& fields) {
    fields("use_reserve", use_reserve);
    fields("hoard_threshold", hoard_threshold);
}

void GachaConfigData::Describe(Fields& fields) {
    fields("version", version);
    fields("description", description);
    fields("cards", cards);
    fields("fragment_requirements", fragment_requirements);
    fields("potion_costs", potion_costs);
    fields("growth_values", growth_values);
    fields("chest_configs", chest_configs);
    fields("era_scaling", era_scaling);
    fields("rigged_chests", rigged_chests);
    fields("era_missions", era_missions);
    fields("upgrade_strategy", upgrade_strategy);
    fields("ads_per_day", ads_per_day);
    fields("era_playtime_bases", era_playtime_bases);
    fields("minutes_per_mission_fallback", minutes_per_mission_fallback);
}

} // namespace Tovak
