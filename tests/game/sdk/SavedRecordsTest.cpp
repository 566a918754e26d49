// Saves that the game wrote before it stored enums by value, one grown town of each era with its preferences, load the
// same; and what the game writes then holds values where it once held names.

#include "engine/data/EnumTables.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "playtest/Driver.h"
#include "playtest/Interpreter.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Value;

const fs::path& Fixtures() {
    static const fs::path folder = fs::path(ORVALIA_SOURCE_DIR) / "tests/game/sdk/saves";
    return folder;
}

Value ReadSave(const fs::path& folder) {
    return Platform::ParseJson(Platform::ReadFile(folder / "gameData.es3").value());
}

// Records whose numbers move while a town plays for a moment: money, clocks and counters of what was served.
bool NumbersMayMove(std::string_view key) {
    static constexpr std::string_view k_Moving[] = {"CurrencyManagerDBKey",
                                                    "General_Key",
                                                    "Stats",
                                                    "LastQuitTime",
                                                    "KEY_OFFLINE_EARNINGS",
                                                    "KEY_MISSIONS_DB",
                                                    "TownTrainSystem_OnboardingKey",
                                                    "SagaMapV2_Key"};
    static constexpr std::string_view k_MovingPrefixes[] = {"Key_TR", "S_"};
    return key.ends_with("_time") || std::ranges::find(k_Moving, key) != std::end(k_Moving) ||
           std::ranges::any_of(k_MovingPrefixes, [&](std::string_view prefix) { return key.starts_with(prefix); });
}

bool IsMemberName(std::string_view text) {
    return std::ranges::any_of(Engine::KnownEnumTables(),
                               [&](const Engine::EnumTable* table) { return table->Find(text) != nullptr; });
}

// Whether some enumeration gives `number` the name `name`.
bool NamesNumber(std::string_view name, const Value& number) {
    return number.IsInteger() && std::ranges::any_of(Engine::KnownEnumTables(), [&](const Engine::EnumTable* table) {
               const Engine::EnumTable::Member* member = table->Find(name);
               return member && member->Number == number.AsInteger();
           });
}

bool SameKey(const std::string& earlier, const std::string& now) {
    return earlier == now || NamesNumber(earlier, Value::FromWord(now));
}

// `earlier` and `now` hold the same, where a name of an enum member may have become its value.
void ExpectSame(const Value& earlier, const Value& now, const std::string& where, bool numbersMayMove) {
    if (earlier.IsText() && !now.IsText()) {
        EXPECT_TRUE(NamesNumber(earlier.AsText(), now))
            << where << ": " << earlier.Summary() << " became " << now.Summary();
    } else if (earlier.IsMap() && now.IsMap()) {
        ASSERT_EQ(earlier.Entries().size(), now.Entries().size()) << where;
        for (std::size_t i = 0; i < earlier.Entries().size(); ++i) {
            const auto& [earlierKey, earlierEntry] = earlier.Entries()[i];
            const auto& [key, entry] = now.Entries()[i];
            EXPECT_TRUE(SameKey(earlierKey, key)) << where << ": the key " << earlierKey << " became " << key;
            ExpectSame(earlierEntry, entry, where + "/" + earlierKey, numbersMayMove);
        }
    } else if (earlier.IsList() && now.IsList()) {
        ASSERT_EQ(earlier.Items().size(), now.Items().size()) << where;
        for (std::size_t i = 0; i < earlier.Items().size(); ++i)
            ExpectSame(earlier.Items()[i], now.Items()[i], fmt::format("{}/{}", where, i), numbersMayMove);
    } else if (earlier.IsNumber() && numbersMayMove) {
        EXPECT_TRUE(now.IsNumber()) << where << ": " << now.Summary();
    } else if (earlier.IsText() && now.IsText() && numbersMayMove) {
        EXPECT_EQ(IsMemberName(earlier.AsText()), IsMemberName(now.AsText())) << where;
    } else {
        EXPECT_EQ(Platform::WriteJson(earlier), Platform::WriteJson(now)) << where;
    }
}

// Every text of a record, and every key of its maps, with its place.
void EachText(const Value& value, const std::string& where,
              const std::function<void(const std::string&, const std::string&)>& visit) {
    if (value.IsText()) {
        visit(where, value.AsText());
    } else if (value.IsMap()) {
        for (const auto& [key, entry] : value.Entries()) {
            visit(where + " (key)", key);
            EachText(entry, where + "/" + key, visit);
        }
    } else if (value.IsList()) {
        for (std::size_t i = 0; i < value.Items().size(); ++i)
            EachText(value.Items()[i], fmt::format("{}/{}", where, i), visit);
    }
}

// Texts that are no enum, whatever their words: what the player's truck was doing, by the name of its state, and the
// dummy record that marks the file as the game's.
bool IsPlainText(const std::string& where) {
    return where.ends_with("/LastState") || where == "Dummy";
}

class EarlierSaves : public ::testing::TestWithParam<int> {};

TEST_P(EarlierSaves, LoadTheSame) {
    const TemporaryFolder folder;
    fs::copy(Fixtures() / fmt::format("era-{}", GetParam()), folder.Path());
    const Value earlier = ReadSave(folder.Path());
    {
        Playtest::Driver game({.DataFolder = folder.Path(), .Era = GetParam()});
        ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load";
        EXPECT_EQ(Tovak::TovakSDK::GameLevel->CurrentLevelNumber(), GetParam());
        EXPECT_EQ(Tovak::TovakSDK::Localization->SelectedLanguage(), Tovak::Language::French);
        game.Quit();
    }
    const Value now = ReadSave(folder.Path());
    for (const auto& [key, record] : earlier.Entries()) {
        const Value* written = now.Find(key);
        ASSERT_TRUE(written) << "the record " << key << " was lost";
        ExpectSame(record, *written, key, NumbersMayMove(key));
    }
}

INSTANTIATE_TEST_SUITE_P(Era, EarlierSaves, ::testing::Range(1, 7));

class GrownSaves : public ::testing::TestWithParam<int> {};

// Every record that the game writes, walked to its last text: none is the name of an enum member.
TEST_P(GrownSaves, HoldNoNameOfAnEnumMember) {
    const TemporaryFolder folder;
    {
        Playtest::Driver game({.DataFolder = folder.Path(), .Era = GetParam()});
        ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the town did not load";
        Playtest::Interpreter(game).Run("grow");
        ASSERT_TRUE(game.WaitUntil(IsInTown, 20)) << "the grown town did not load";
        game.Wait(30);
        game.Quit();
    }
    const Value save = ReadSave(folder.Path());
    EXPECT_GT(save.Entries().size(), 30u);
    for (const auto& [key, record] : save.Entries())
        EachText(record, key, [&](const std::string& where, const std::string& text) {
            EXPECT_TRUE(IsPlainText(where) || !IsMemberName(text)) << where << " holds the name " << text;
        });
}

INSTANTIATE_TEST_SUITE_P(Era, GrownSaves, ::testing::Range(1, 7));

} // namespace
} // namespace Testing
