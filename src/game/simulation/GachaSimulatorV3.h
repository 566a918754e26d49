#pragma once

#include "engine/data/OrderedSet.h"
#include "game/cards/gacha/data/GachaCard.h"
#include "game/simulation/GachaSimulatorV2.h"

#include <optional>

namespace Tovak {

// The records of a playback file: a JSON object of eras, each with the cards owned at its start and its events in
// time order. Member names match in any letter case, and others are passed over.
namespace Playback {

struct CardState {
    std::string Card;
    int Level = 0;
    int Fragments = 0;
};

struct SimEventDetails {
    std::optional<std::vector<std::string>> fragments;
    std::string chest_type;
    std::string card;
    int level = 0;
    double cost = 0;
};

struct SimEvent {
    float time = 0;
    std::string type;
    SimEventDetails details;
};

struct EraData {
    std::vector<CardState> start_state;
    std::vector<SimEvent> events;
};

// The era of that name, or none when the file lacks it. Throws a DataError for text that is no such file.
std::optional<EraData> ReadEra(std::string_view json, std::string_view era);

} // namespace Playback

// Replays one era of recorded chest drops and card upgrades from a playback file made outside the game, so that the
// railway simulator can run on the card levels of real play. Gems are never spent.
class GachaSimulatorV3 : public Component {
public:
    void Describe(Fields& fields) override;

    static std::vector<std::string> GetEraNames() { return {"Era1", "Era2", "Era3", "Era4"}; }

    void Initialize();

    // The member of the playback file that Initialize plays.
    void SetEraToSimulate(std::string era) { m_EraToSimulate = std::move(era); }

    // The card of a code such as "ZM1" or "RA", exactly as written; NONE for any other.
    static GachaCard ParseCardCode(std::string_view code);

    void RegisterCardAutomationLevel(GachaCard card, int automationLevel);

    // Plays every event whose minute has come.
    void Tick(double tick);

    double GetStatAtCurrentLevel(GachaCard card) const;
    int GetCardLevel(GachaCard card) const;
    int GetCardFragments(GachaCard card) const;

    float TotalGems() const { return m_TotalGems; }
    int EventIndex() const { return m_EventIndex; }
    const OrderedSet<GachaCard>& UnlockedCards() const { return m_UnlockedCards; }
    const std::vector<GachaSnapshotEntry>& LatestSnapshot() const { return m_LatestSnapshot; }
    const std::vector<std::string>& Logs() const { return m_Logs; }

private:
    void Discover(GachaCard card);
    void ExecuteEvent(const Playback::SimEvent& event);
    void ApplyFragments(GachaCard card, int count);
    void SnapshotState();
    const GachaCardSO* AssetOf(GachaCard card) const;

    std::string m_JsonFile;
    std::string m_EraToSimulate = "Era1";
    float m_StartingGems = 0;
    Ref<GachaCollectionSO> m_CardCollectionSO;

    float m_TotalGems = 0;
    std::map<GachaCard, int> m_CardLevels;
    std::map<GachaCard, int> m_CardFragments;
    OrderedSet<GachaCard> m_UnlockedCards;
    std::map<GachaCard, Ref<GachaCardSO>> m_CardSODict;
    std::map<GachaCard, int> m_CardAutomationLevels;
    std::vector<GachaSnapshotEntry> m_LatestSnapshot;
    std::vector<std::string> m_Logs;
    std::optional<std::vector<Playback::SimEvent>> m_CurrentEraEvents;
    int m_EventIndex = 0;
    double m_CurrentTick = 0;
};

} // namespace Tovak
