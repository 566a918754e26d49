/*
 * Plays recorded card events back against simulated time. Initialize resets the state, has ReadEra
 * turn the JSON text into plain records, seeds the cards owned at the start and stores the events.
 * Tick then hands each due event to ExecuteEvent, which adds chest fragments or sets a card's
 * level. Until Initialize has loaded an era, m_CurrentEraEvents is unset and Tick does no more
 * than note the time. Automation levels are registered separately and survive Initialize.
 */
#include "game/simulation/GachaSimulatorV3.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "game/cards/gacha/data/GachaCollectionSO.h"
#include "game/simulation/SimulationLogger.h"
#include "platform/Json.h"

#include <charconv>

namespace Tovak {

REGISTER_CLASS(GachaSimulatorV3);

using Platform::DataError;
using Platform::Value;

namespace Playback {

namespace {

// Texts of different length are unequal. The casts are needed because std::tolower is undefined
// for negative char values, which bytes outside ASCII can be.
bool SameLetters(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The first entry whose name matches decides. A null value counts as absent, so the readers below
// fall back to their defaults for it.
const Value* Member(const Value& record, std::string_view name) {
    if (!record.IsMap())
        throw DataError(record, "a record must be an object, not " + record.Summary());
    for (const auto& [key, value] : record.Entries())
        if (SameLetters(key, name))
            return value.IsNull() ? nullptr : &value;
    return nullptr;
}

// An absent member reads as empty text; an event without a type is thus kept, but matches no
// branch of ExecuteEvent.
std::string TextOf(const Value& record, std::string_view name) {
    const Value* member = Member(record, name);
    return member ? member->AsText() : std::string();
}

int IntegerOf(const Value& record, std::string_view name) {
    const Value* member = Member(record, name);
    return member ? static_cast<int>(member->AsInteger()) : 0;
}

double NumberOf(const Value& record, std::string_view name) {
    const Value* member = Member(record, name);
    return member ? member->AsReal() : 0;
}

// A missing list is an error for the whole era, unlike a malformed entry: this throws outside the
// try block of ReadEach and so leaves ReadEra.
const std::vector<Value>& ListOf(const Value& record, std::string_view name) {
    const Value* member = Member(record, name);
    if (!member)
        throw DataError(record, std::string("the era has no list \"") + std::string(name) + "\"");
    return member->Items();
}

// Reads each entry on its own, so that one that is malformed is reported and left out, and the others still play.
template <class Read>
void ReadEach(const std::vector<Value>& items, std::string_view what, Read read) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        try {
            read(items[index]);
        } catch (const DataError& error) {
            Log::Warning("[GachaSimulatorV3] {} {} is left out: {}", what, index, error.what());
        }
    }
}

} // namespace

std::optional<EraData> ReadEra(std::string_view json, std::string_view era) {
    // The found era points into this local value, so the records below copy their text out of it
    // before it goes.
    const Value file = Platform::ParseJson(json);
    const Value* found = file.Find(era);
    if (!found)
        return std::nullopt;

    EraData data;
    ReadEach(ListOf(*found, "start_state"), "start-state entry", [&](const Value& item) {
        data.start_state.push_back({TextOf(item, "Card"), IntegerOf(item, "Level"), IntegerOf(item, "Fragments")});
    });
    ReadEach(ListOf(*found, "events"), "event", [&](const Value& item) {
        SimEvent event{.time = static_cast<float>(NumberOf(item, "time")), .type = TextOf(item, "type"), .details = {}};
        if (const Value* details = Member(item, "details")) {
            if (const Value* fragments = Member(*details, "fragments")) {
                // Keeps a list that is present but empty distinct from an absent one; ExecuteEvent
                // adds nothing for either.
                event.details.fragments.emplace();
                for (const Value& entry : fragments->Items())
                    event.details.fragments->push_back(entry.AsText());
            }
            event.details.chest_type = TextOf(*details, "chest_type");
            event.details.card = TextOf(*details, "card");
            event.details.level = IntegerOf(*details, "level");
            event.details.cost = NumberOf(*details, "cost");
        }
        // Added only once every detail has been read, so a malformed detail drops the whole event
        // instead of leaving half of it.
        data.events.push_back(std::move(event));
    });
    return data;
}

} // namespace Playback

namespace {

std::optional<int> ReadCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be a number: "3" gives 3, while "3x", an empty text or a value too large
    // for an int gives none.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return count;
}

} // namespace

void GachaSimulatorV3::Describe(Fields& fields) {
    fields("m_JsonFile", m_JsonFile);
    fields("m_EraToSimulate", m_EraToSimulate);
    fields("m_StartingGems", m_StartingGems);
    fields("m_CardCollectionSO", m_CardCollectionSO);
}

GachaCard GachaSimulatorV3::ParseCardCode(std::string_view code) {
    using enum GachaCard;
    // Built on the first call and then reused. The keys are views of string literals, which live
    // as long as the program, so no text is copied.
    static const std::map<std::string_view, GachaCard> codes{
        {"WA", Warehouse_A},      {"WB", Warehouse_B},      {"WC", Warehouse_C},      {"RA", Resource_A},
        {"RB", Resource_B},       {"RC", Resource_C},       {"ZM1", Automator_Zone1}, {"ZM2", Automator_Zone2},
        {"ZM3", Automator_Zone3}, {"ZM4", Automator_Zone4}, {"ZM5", Automator_Zone5}, {"ZM6", Automator_Zone6},
    };
    const auto found = codes.find(code);
    return found == codes.end() ? NONE : found->second;
}

void GachaSimulatorV3::Initialize() {
    m_EventIndex = 0;
    m_CurrentTick = 0;
    m_TotalGems = m_StartingGems;
    m_Logs.clear();
    m_CardLevels.clear();
    m_CardFragments.clear();
    m_UnlockedCards = {};
    m_LatestSnapshot.clear();
    // Unset before anything can fail, so that an early return below leaves Tick with nothing to
    // play instead of the previous run's events.
    m_CurrentEraEvents.reset();
    m_CardSODict.clear();
    // Playback goes on without a collection: stats then count as 1, and upgrades take no
    // fragments.
    if (m_CardCollectionSO) {
        for (const auto& [card, config] : m_CardCollectionSO->GachaCardsDict)
            if (config.SO)
                m_CardSODict[config.SO->GachaCard] = config.SO;
    } else {
        Log::Error("❌ GachaSimulatorV3: CardCollectionSO is missing!");
    }

    if (m_JsonFile.empty())
        return;
    const std::optional<std::string> text = Content::Get().ReadFile(m_JsonFile);
    if (!text) {
        Log::Error("❌ JSON Parse Error: there is no file {}", m_JsonFile);
        return;
    }
    try {
        std::optional<Playback::EraData> era = Playback::ReadEra(*text, m_EraToSimulate);
        if (!era) {
            // The message goes in as an argument, so braces in an era name are not read as
            // placeholders.
            Log::Error("{}", "❌ Era '" + m_EraToSimulate + "' not found in JSON.");
            return;
        }
        for (const Playback::CardState& start : era->start_state) {
            const GachaCard card = ParseCardCode(start.Card);
            if (card == GachaCard::NONE)
                continue;
            // Discover adds the card with zeros, which the recorded values then replace; a card
            // listed twice keeps its later entry.
            Discover(card);
            m_CardLevels[card] = start.Level;
            m_CardFragments[card] = start.Fragments;
        }
        m_Logs.push_back(Format("✅ Initialized {0}. Loaded {1} cards from History.", m_EraToSimulate,
                                std::ssize(era->start_state)));
        // Must come before the move below, which gives the list of events away.
        m_Logs.push_back(Format("✅ Loaded {0} future events for playback.", std::ssize(era->events)));
        m_CurrentEraEvents = std::move(era->events);
    } catch (const std::exception& error) {
        Log::Error("❌ JSON Parse Error: {}", error.what());
    }
}

// A card found in a chest stays at level 0 until a recorded upgrade, whereas GachaSimulatorV2
// starts it at level 1 with one fragment.
void GachaSimulatorV3::Discover(GachaCard card) {
    if (!m_UnlockedCards.Add(card))
        return;
    m_CardLevels.try_emplace(card, 0);
    m_CardFragments.try_emplace(card, 0);
}

void GachaSimulatorV3::RegisterCardAutomationLevel(GachaCard card, int automationLevel) {
    m_CardAutomationLevels[card] = automationLevel;
}

void GachaSimulatorV3::Tick(double tick) {
    m_CurrentTick = tick;
    if (!m_CurrentEraEvents)
        return;
    const float minute = static_cast<float>(tick / 60);
    // One tick may play several events: with events at minutes 1, 1.5 and 3, tick 120 is minute 2
    // and plays the first two. The loop stops at the first event not yet due, so an earlier one
    // listed after it has to wait.
    while (m_EventIndex < std::ssize(*m_CurrentEraEvents) &&
           minute >= (*m_CurrentEraEvents)[static_cast<std::size_t>(m_EventIndex)].time) {
        const Playback::SimEvent event = (*m_CurrentEraEvents)[static_cast<std::size_t>(m_EventIndex)];
        ++m_EventIndex;
        ExecuteEvent(event);
    }
}

void GachaSimulatorV3::ExecuteEvent(const Playback::SimEvent& event) {
    if (event.type == "chest_drop") {
        m_Logs.push_back(Format("[{0:F2}m] 📦 Chest ({1})", event.time, event.details.chest_type));
        for (const std::string& entry : event.details.fragments.value_or(std::vector<std::string>{})) {
            // The first hyphen parts code from count: "ZM1-3" gives three fragments to
            // Automator_Zone1. An entry without a hyphen has no count and is reported, while an
            // unknown code with a valid count is passed over silently.
            const auto hyphen = entry.find('-');
            const std::optional<int> count =
                hyphen == std::string::npos ? std::nullopt : ReadCount(std::string_view(entry).substr(hyphen + 1));
            if (!count) {
                Log::Warning("[GachaSimulatorV3] The chest entry \"{}\" at minute {} is no card code and count; it is "
                             "left out",
                             entry, event.time);
                continue;
            }
            const GachaCard card = ParseCardCode(std::string_view(entry).substr(0, hyphen));
            if (card != GachaCard::NONE)
                ApplyFragments(card, *count);
        }
        SnapshotState();
    } else if (event.type == "upgrade") {
        const GachaCard card = ParseCardCode(event.details.card);
        if (card == GachaCard::NONE)
            return;
        const auto level = m_CardLevels.find(card);
        if (level == m_CardLevels.end()) {
            Log::Warning(
                "[GachaSimulatorV3] The upgrade of {} at minute {} comes before the card was found; it is left "
                "out",
                EnumName(card), event.time);
            return;
        }
        // Must run before the level changes, as the price is that of the level being left; leaving
        // level 0 is free. A need of 4.2 takes 5 fragments. Nothing checks that enough are held,
        // since the recording decides that the upgrade happened.
        if (const GachaCardSO* asset = AssetOf(card); asset && level->second > 0)
            m_CardFragments[card] -= static_cast<int>(std::ceil(asset->GetCardFragmentsForLevelUp(level->second)));
        // Takes the recorded level as it is instead of adding one, so the playback may skip
        // levels; automation is logged only when an upgrade lands exactly on the registered level.
        level->second = event.details.level;
        m_Logs.push_back(Format("[{0:F2}m] ⬆️ UPGRADE: {1} -> Lv {2}", event.time, card, event.details.level));
        const auto automation = m_CardAutomationLevels.find(card);
        if (automation != m_CardAutomationLevels.end() && automation->second == event.details.level)
            SimulationLogger::LogGachaAutomation(EnumName(card), m_CurrentTick);
    }
}

// Discover comes first so that the card joins m_UnlockedCards, the set that SnapshotState walks.
void GachaSimulatorV3::ApplyFragments(GachaCard card, int count) {
    Discover(card);
    const int total = m_CardFragments[card] += count;
    SimulationLogger::LogGachaFragments(EnumName(card), total, count, m_CurrentTick);
}

void GachaSimulatorV3::SnapshotState() {
    // Cleared first, so the snapshot describes only the latest chest; both gem fields stay 0.
    m_LatestSnapshot.clear();
    for (const GachaCard card : m_UnlockedCards)
        m_LatestSnapshot.push_back({card, GetCardLevel(card), GetCardFragments(card), 0, 0});
}

double GachaSimulatorV3::GetStatAtCurrentLevel(GachaCard card) const {
    const GachaCardSO* asset = AssetOf(card);
    return asset ? asset->GetValueAtLevel(GetCardLevel(card)) : 1.0;
}

// Zero covers both a card not yet found and one found but not yet upgraded.
int GachaSimulatorV3::GetCardLevel(GachaCard card) const {
    const auto found = m_CardLevels.find(card);
    return found == m_CardLevels.end() ? 0 : found->second;
}

int GachaSimulatorV3::GetCardFragments(GachaCard card) const {
    const auto found = m_CardFragments.find(card);
    return found == m_CardFragments.end() ? 0 : found->second;
}

// The pointer is borrowed from m_CardSODict, which Initialize clears, so it must not be kept
// across runs.
const GachaCardSO* GachaSimulatorV3::AssetOf(GachaCard card) const {
    const auto found = m_CardSODict.find(card);
    return found != m_CardSODict.end() && found->second ? found->second.Get() : nullptr;
}

} // namespace Tovak
