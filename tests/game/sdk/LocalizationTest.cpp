/*
 * Checks the localization manager and, in the same run, the game's real translation tables. Tests
 * of the manager add two tiny tables for English and German and start the SDK on top of them.
 * Tests of the tables start no SDK: they read each file of a folder, collect all faults as
 * readable strings and expect none. Each of those checks also runs on made-up tables with known
 * faults, except the one for glyphs, so that a check that finds nothing cannot pass for good
 * tables. The last test starts the whole game with a given device language.
 */
#include "engine/content/Content.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/localization/LocalizationSettingSO.h"
#include "platform/Json.h"
#include "support/PlayedGame.h"
#include "support/SdkTest.h"

#include <regex>
#include <set>

using namespace Tovak;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Keeps each change as a pair of the old and the new language. The cast to a reference throws if
// the event ever carries data of another class.
class LanguageListener : public Component, public IEventsListener {
public:
    std::vector<std::pair<Language, Language>> Changes;

    void OnEvent(TovakEvent, const IEventData& data) override {
        const auto& change = dynamic_cast<const LanguageChangedEventData&>(data);
        Changes.emplace_back(change.PreviousLanguage, change.NewLanguage);
    }
};
// Makes the class known by name, so that a test can put it on an object through YAML.
REGISTER_CLASS(LanguageListener);

class Localization : public Testing::TestWorld {
protected:
    Localization() { StartSdk(); }

    // Also called by tests that crash or restart the world and then need the SDK again. The tables
    // are added before the SDK object is spawned, so they are there when its managers start.
    void StartSdk() {
        // An entry without a value means that the key is the English text itself. Blank has an
        // empty text instead. German leaves out a_Tip and asks for placeholders with higher
        // numbers than the keys have, which the format checks rely on.
        AddFile("text/en/test.yaml", R"({Apple: , a_Tip: Tap it, "{0} pears": , "{1} plums": , Blank: ""})");
        AddFile("text/de/test.yaml", R"({Apple: Apfel, "{0} pears": "{1} Birnen", "{1} plums": "{2} Pflaumen"})");
        Spawn("template: templates/sdk");
    }
    // Goes through the slot at each call, so it gives the current manager after a restart too.
    LocalizationManager& Texts() { return *TovakSDK::Localization; }
};

TEST_F(Localization, AnUntranslatedTextShowsItsKeyAndWhatEnglishLacksIsNoted) {
    Texts().SetLanguage(Language::German);
    EXPECT_EQ(Texts().GetText("Apple"), "Apfel");
    // Without a German text the key appears, not the English "Tap it". It is not noted as missing,
    // since English has it.
    EXPECT_EQ(Texts().GetText("a_Tip"), "a_Tip");
    EXPECT_FALSE(Texts().HasKey("a_Tip"));
    EXPECT_EQ(Texts().GetText("Quince"), "Quince");
    // A text without letters reads the same everywhere, so it is returned as it is and not noted.
    EXPECT_EQ(Texts().GetText("<sprite=0> 20"), "<sprite=0> 20");
    EXPECT_EQ(Texts().GetTextOrDefault("Quince", "none"), "none");
    EXPECT_THAT(Texts().MissingKeys(), ElementsAre("Quince"));

    EXPECT_EQ(Texts().GetTextFormat("{0} pears", 3, 4), "4 Birnen");
    // The German text asks for a second argument that isn't given, so the key serves as the format
    // instead.
    EXPECT_EQ(Texts().GetTextFormat("{0} pears", 3), "3 pears");
    // Neither the German {2} nor the key's {1} can be filled from one argument. The German text
    // then stays as written, with its placeholder.
    EXPECT_EQ(Texts().GetTextFormat("{1} plums", 3), "{2} Pflaumen");

    Texts().SetLanguage(Language::English);
    EXPECT_EQ(Texts().GetText("a_Tip"), "Tap it");
    EXPECT_TRUE(Texts().HasKey("Blank"));
    // An empty text counts as present but is never shown; the key takes its place.
    EXPECT_EQ(Texts().GetText("Blank"), "Blank");
}

// What a translation must keep of the English text: its placeholders, in any order, and every one of its tags.
struct Markup {
    // A set, so order and repetition don't count: a translation may name {0} twice.
    std::set<std::string> Placeholders;
    // A multiset, so a tag that appears twice in English must appear twice in the translation as
    // well.
    std::multiset<std::string> Tags;

    explicit Markup(const std::string& text) {
        // The format after the colon is part of the match, so {0:0.0} in place of {0} counts as
        // another placeholder.
        static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
        static const std::regex tag("<[^<>]+>");
        for (auto found = std::sregex_iterator(text.begin(), text.end(), placeholder); found != std::sregex_iterator();
             ++found)
            Placeholders.insert(found->str());
        for (auto found = std::sregex_iterator(text.begin(), text.end(), tag); found != std::sregex_iterator(); ++found)
            Tags.insert(found->str());
    }
    bool operator==(const Markup&) const = default;
};

// Every fault of the tables below a folder ("text" holds en, de ...), each naming its language, file and key. A key
// without letters reads the same in every language and needs no text.
std::vector<std::string> TranslationFaults(std::string_view folder) {
    // Keeps the file beside the text, because the tables merge all files of a language and the
    // messages must still name the right one.
    struct Text {
        std::string File;
        std::string Value;
    };
    std::map<std::string, std::map<std::string, Text>> tables;
    for (const std::string& name : Content::Get().List(folder)) {
        // Cuts off the folder and its slash: "text/de/hud" becomes "de/hud", and the part before
        // the next slash is the language, "de".
        const std::string file = name.substr(folder.size() + 1);
        const std::string language = file.substr(0, file.find('/'));
        const Value& entries = Content::Get().Require(name);
        if (entries.IsNull())
            continue;
        // A missing value is stored as an empty text, so that both cases can be treated alike
        // below.
        for (const auto& [key, entry] : entries.Entries())
            tables[language].emplace(key, Text{file, entry.IsNull() ? "" : entry.AsText()});
    }
    std::vector<std::string> faults;
    // Walks the English keys, so a key that exists in another language alone is not reported.
    for (const auto& [key, english] : tables["en"]) {
        const std::string englishText = english.Value.empty() ? key : english.Value;
        // Passes over texts such as "+{0}". The character is taken as unsigned because isalpha is
        // undefined for the negative values that bytes of UTF-8 can have as char.
        if (!std::ranges::any_of(PlainTextOf(englishText), [](unsigned char c) { return std::isalpha(c) != 0; }))
            continue;
        for (const auto& [language, table] : tables) {
            if (language == "en")
                continue;
            const auto found = table.find(key);
            // An empty translation counts as a missing one, as it would show the key to the
            // player.
            if (found == table.end() || found->second.Value.empty())
                faults.push_back(fmt::format("{} lacks '{}' of {}", language, key, english.File));
            else if (Markup(found->second.Value) != Markup(englishText))
                faults.push_back(fmt::format("{} {}: '{}' has other placeholders or tags than the English", language,
                                             found->second.File, key));
        }
    }
    return faults;
}

// The game's own tables, without the texts that the other tests bring.
class Translations : public Testing::TestWorld {};

TEST_F(Translations, EveryLanguageHasEveryEnglishKeyWithItsPlaceholdersAndTags) {
    EXPECT_THAT(TranslationFaults("text"), testing::IsEmpty());
    // A wrong folder would yield no tables and therefore no faults. This makes sure that there is
    // a real amount of text behind the result.
    EXPECT_GT(Content::Get().Load<LocalizationSettingSO>("config/localization")->EnglishFile()->Translations().Count(),
              500);
}

// Whatever a table says can be drawn: each character is in the default font, its fallbacks or the pictograms.
TEST_F(Translations, EveryCharacterOfEveryTableHasAGlyph) {
    const Ref<Font> font = Font::Default();
    // A set, so a character that occurs several times in one text is reported once.
    std::set<std::string> faults;
    for (const std::string& name : Content::Get().List("text")) {
        const Value& entries = Content::Get().Require(name);
        if (entries.IsNull())
            continue;
        for (const auto& [key, entry] : entries.Entries()) {
            // An entry without a value shows its key, so then it is the key that needs the glyphs.
            const std::string text = entry.IsNull() ? key : entry.AsText();
            // Control characters and spaces need no picture, which includes the no-break space,
            // the narrow no-break space and the ideographic space. For the rest, an empty Source
            // means that the font in question has no glyph.
            for (const char32_t code : DecodeUtf8(PlainTextOf(text)))
                if (code > U' ' && code != U'\u00A0' && code != U'\u202F' && code != U'\u3000' &&
                    !font->Find(code).Source && !Font::Pictograms()->Find(code).Source)
                    faults.insert(fmt::format("{} '{}': U+{:04X}", name, key, static_cast<std::uint32_t>(code)));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// What a player of another language would read as left over: a Korean particle in brackets for the game to choose
// ("을(를)"), or an English word. Languages of another script keep only the words below; languages that write in the
// Latin letters too are asked only about texts that read just as the English does.
std::vector<std::string> WordsLeftOver(std::string_view folder) {
    // The expression works on bytes, and each of these syllables takes several. That is why they
    // are alternatives: a class in square brackets would match their single bytes.
    static const std::regex particle(R"(\((을|를|이|가|은|는|와|과|으|으로|로|아|야|이여|여)\))");
    static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
    static const std::regex word("[A-Za-z]+");
    // Words that all the languages write as English does: button words that players everywhere know, names, the game's
    // units and numerals, and words that German and French share with English.
    static const std::set<std::string> allowed = {
        "OK",    "MAX",     "AUTO",      "ON",        "OFF",      "ID",       "Lv",     "x",         "h",    "m",
        "s",     "I",       "II",        "III",       "Orvalia",  "Play",     "Alder",  "Professor", "Shop", "Support",
        "Bonus", "Tickets", "Vibration", "Community", "Investor", "Missions", "Profit", "PROFIT",    "Rare"};
    // Holds what English shows for each key, which is the key itself where the text is missing or
    // empty.
    std::map<std::string, std::string> english;
    for (const std::string& name : Content::Get().List(fmt::format("{}/en", folder)))
        if (const Value& entries = Content::Get().Require(name); !entries.IsNull())
            for (const auto& [key, entry] : entries.Entries())
                english[key] = entry.IsNull() || entry.AsText().empty() ? key : entry.AsText();
    // Puts a space where a placeholder was, so that the words on either side don't grow together.
    const auto plain = [](const std::string& text) { return std::regex_replace(PlainTextOf(text), placeholder, " "); };
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };

    std::vector<std::string> faults;
    for (const std::string& name : Content::Get().List(folder)) {
        const std::string file = name.substr(folder.size() + 1);
        const std::string language = file.substr(0, file.find('/'));
        const Value& entries = Content::Get().Require(name);
        if (language == "en" || entries.IsNull())
            continue;
        // Shared letters make single words a poor sign here, since many are spelled alike. A
        // German or French text is looked at further only if the whole of it equals the English,
        // apart from case.
        const bool latin = language == "de" || language == "fr";
        for (const auto& [key, entry] : entries.Entries()) {
            const std::string text = entry.IsNull() ? "" : entry.AsText();
            // Comes before the lookup of the English text, so that a Korean text is checked even
            // if English lacks its key.
            if (language == "ko" && std::regex_search(text, particle))
                faults.push_back(fmt::format("{} '{}': '{}' leaves the particle to choose", file, key, text));
            const auto found = english.find(key);
            if (found == english.end() || (latin && lower(plain(text)) != lower(plain(found->second))))
                continue;
            // The spaces at both ends let the search for a word between two non-letters find the
            // first and the last word too.
            const std::string source = " " + lower(plain(found->second)) + " ";
            // Needs a name of its own, because the iterators below refer to this string and must
            // not outlive it.
            const std::string translated = plain(text);
            // A word counts as left over if it also stands as a whole word in the English text of
            // the same key. The comparison ignores case, so the Japanese "GO" is found in "Go",
            // but the list of allowed words is matched exactly.
            for (auto each = std::sregex_iterator(translated.begin(), translated.end(), word);
                 each != std::sregex_iterator(); ++each)
                if (!allowed.contains(each->str()) &&
                    std::regex_search(source, std::regex("[^a-z]" + lower(each->str()) + "[^a-z]")))
                    faults.push_back(fmt::format("{} '{}': '{}' is English", file, key, each->str()));
        }
    }
    return faults;
}

TEST_F(Translations, NoTextLeavesAParticleToChooseOrAWordInEnglish) {
    EXPECT_THAT(WordsLeftOver("text"), testing::IsEmpty());

    // A separate folder keeps these tables away from the game's own under "text".
    AddFile("tables/en/hud.yaml", R"({Go: , VIP: , "{0} coins": , Tickets: , a_Goal: "Raise {1} to {0}"})");
    AddFile("tables/fr/hud.yaml", R"({Go: Go, VIP: VIP, "{0} coins": "{0} pièces", Tickets: Tickets})");
    AddFile("tables/ja/hud.yaml", R"({Go: GO, VIP: ロイヤル, "{0} coins": "コイン{0}枚 OK", Tickets: チケット})");
    AddFile("tables/ko/hud.yaml", R"({a_Goal: "{1}을(를) 레벨 {0}까지", Go: 가기})");
    // What is not reported matters as much: French "Tickets" is an allowed word, the Japanese "OK"
    // is too, and the French coins differ from the English as a whole.
    EXPECT_THAT(WordsLeftOver("tables"),
                testing::UnorderedElementsAre(
                    "fr/hud 'Go': 'Go' is English", "fr/hud 'VIP': 'VIP' is English", "ja/hud 'Go': 'GO' is English",
                    "ko/hud 'a_Goal': '{1}을(를) 레벨 {0}까지' leaves the particle to choose"));
}

TEST_F(Translations, TheCheckNamesLanguageFileAndKey) {
    // German has a fault of each kind: no Shop, {1} in place of {0}, and a hint without its colour
    // tags. The empty "+{0}" is no fault, having no letters. Japanese moves its placeholder and
    // keeps its tags, so it must not be reported.
    AddFile("tables/en/hud.yaml", R"({Shop: , "{0} coins": , a_Hint: "Tap <color=red>here</color>", "+{0}": })");
    AddFile("tables/de/hud.yaml", R"({"{0} coins": "{1} Münzen", a_Hint: Tippe hier, "+{0}": })");
    AddFile("tables/ja/hud.yaml",
            R"({Shop: ショップ, "{0} coins": "コイン{0}枚", a_Hint: "<color=red>ここ</color>をタップ"})");
    EXPECT_THAT(TranslationFaults("tables"),
                testing::UnorderedElementsAre("de lacks 'Shop' of en/hud",
                                              "de de/hud: '{0} coins' has other placeholders or tags than the English",
                                              "de de/hud: 'a_Hint' has other placeholders or tags than the English"));
}

TEST_F(Localization, SavesAndAnnouncesOnlyAChange) {
    const Ref<LanguageListener> listener = Spawn("components: {LanguageListener: }")->GetComponent<LanguageListener>();
    TovakSDK::Events->AddListener(listener, {TovakEvent::Localization::LanguageChanged});
    Texts().SetLanguage(Language::English);
    TovakSDK::DB->DeleteDB();
    EXPECT_FALSE(TovakSDK::DB->HasKey(LocalizationManager::DBKey()));

    Texts().SetLanguage(Language::Korean);
    // A single entry, although English was set first: that was the language already, so nothing
    // was announced.
    EXPECT_THAT(listener->Changes, ElementsAre(std::pair(Language::English, Language::Korean)));
}

TEST_F(Localization, TheChoiceOutlastsEraTravel) {
    Texts().SetLanguage(Language::German);
    // Wipes the database after the choice was made. German must still be there when the SDK starts
    // again, so the choice cannot depend on what the wipe removes.
    TovakSDK::DB->DeleteDB();
    Crash();
    StartSdk();
    EXPECT_EQ(Texts().GetText("Apple"), "Apfel");
}

TEST_F(Localization, ALanguageWithoutATableIsEnglish) {
    // Plants a saved choice for which the game has no table, as the next start would find it.
    TovakSDK::DB->SetPayload(LocalizationManager::DBKey(), Value::Map({{"SelectedLanguage", "Thai"}}));
    Restart();
    StartSdk();
    EXPECT_EQ(Texts().SelectedLanguage(), Language::English);

    // German comes in between so that the fallback shows: staying with the previous language would
    // give "Apfel".
    Texts().SetLanguage(Language::German);
    Texts().SetLanguage(Language::Thai);
    EXPECT_EQ(Texts().GetText("Apple"), "Apple");
}

TEST_F(Localization, LabelsFollowTheLanguageUnlessTheyShowAText) {
    const auto labelOf = [this](std::string_view yaml) { return Spawn(yaml)->GetComponent<Label>(); };
    // An inactive label must follow the language as well, or it would show the old one when it is
    // switched on.
    const Ref<Label> hidden = labelOf("{text: Apple, active: false}");
    const Ref<Label> literal = labelOf("text: {text: Apple, translate: false}");
    const Ref<Label> written = labelOf("text: Quince");
    const Ref<Label> updated = labelOf("{text: Apple, components: {LocalizationUpdater: {m_TextsToUpdate: [.]}}}");
    const Ref<Label> empty = labelOf("{text: {}, components: {LocalizationUpdater: {m_TextsToUpdate: [.]}}}");
    // A text set by code is shown as it is, even where it happens to be a key. The label stays
    // "Apple" in German, and so does a copy of it.
    written->SetText("Apple");
    // The updater makes the difference here: on a change of language it brings back the
    // translation of the label's original text, over what code has set.
    updated->SetText("Pear");
    EXPECT_EQ(hidden->Text(), "Apple");

    Texts().SetLanguage(Language::German);
    EXPECT_EQ(hidden->Text(), "Apfel");
    EXPECT_EQ(Instantiate(hidden)->Text(), "Apfel");
    EXPECT_EQ(literal->Text(), "Apple");
    EXPECT_EQ(Instantiate(written)->Text(), "Apple");
    EXPECT_EQ(updated->Text(), "Apfel");
    EXPECT_EQ(empty->Text(), "");
    // None of the labels left a note, neither for the replaced "Quince", the "Pear" set by code
    // nor the empty text.
    EXPECT_THAT(Texts().MissingKeys(), ElementsAre());
}

TEST_F(Localization, TwoFilesMayNotDisagree) {
    AddFile("text/xx/a.yaml", "{Apple: One, Pear: Two}");
    // Pear has the same text in both files, which is allowed. Apple has two, and as the order of
    // the files should not decide which one wins, loading fails.
    AddFile("text/xx/b.yaml", "{Pear: Two, Apple: Three}");
    AddFile("xx.yaml", "m_Folder: text/xx");
    EXPECT_THAT([] { Content::Get().Load<LocalizationSO>("xx"); },
                testing::ThrowsMessage<DataError>(HasSubstr("'Apple' a different text")));
}

TEST_F(Localization, TablesGoToTranslatorsAndComeBack) {
    AddFile("few.yaml", R"(m_LanguageFiles:
      English: {LocalizationFile: {m_Translations: {Claim: Claim, a_Tip: Tap it}}}
      French: {LocalizationFile: {LanguageCode: fr, LanguageName: Français, m_Translations: {a_Tip: Touchez}}})");
    const Ref<LocalizationSettingSO> settings = Content::Get().Load<LocalizationSettingSO>("few");
    LocalizationSO& french = *settings->GetLanguageFile(Language::French);
    // Parsing and writing again evens out the layout before the comparison. The template has a
    // line for Claim, which French lacks, filled with the English text, so a translator sees what
    // is left to do.
    EXPECT_EQ(Platform::WriteJson(Platform::ParseJson(french.GenerateCompleteTemplateJSON(*settings))),
              R"({"languageCode":"fr","languageName":"Français","translationCount":2,"translations":)"
              R"([{"key":"Claim","value":"Claim"},{"key":"a_Tip","value":"Touchez"}]})");

    LocalizationSO copy;
    EXPECT_EQ(copy.ImportFromJSON(french.GenerateCurrentTranslationsJSON()), 1);
    // Without a list of translations the import changes nothing, not even the language code, which
    // is still "fr" on the next line.
    EXPECT_EQ(copy.ImportFromJSON(R"({"languageCode": "xx"})"), 0);
    EXPECT_EQ(copy.LanguageCode, "fr");
    EXPECT_EQ(copy.Translations(), french.Translations());

    // Two entries remain of four: a null value becomes an empty text, the entry with the empty key
    // is skipped, and of the two for A the later one wins.
    EXPECT_EQ(copy.ImportFromJSON(R"({"translations": [{"key": "B", "value": null}, {"key": "", "value": "x"},
                                                       {"key": "A", "value": "a"}, {"key": "A", "value": "b"}]})"),
              2);
    // The import met B before A, so the entries are sorted before they are compared with the
    // expected list.
    copy.SortByKey();
    EXPECT_EQ(copy.Translations(), (LocalizationEntriesDict{{"A", "b"}, {"B", ""}}));

    EXPECT_THAT(settings->GenerateConstantsClass(), HasSubstr(R"(A_TIP = "a_Tip";)"));
    EXPECT_THAT(settings->GenerateConstantsClass(), testing::Not(HasSubstr("CLAIM")));
}

TEST(LocalizationKeys, BecomeIdentifiers) {
    // A capital inside a word starts a new part, and a leading digit gets an underscore because an
    // identifier may not begin with one. A key of symbols alone leaves nothing to build on and
    // gets a fixed name, as does the empty key, with a different one.
    const std::pair<const char*, const char*> cases[] = {{"a_MissionEntry", "A_MISSION_ENTRY"},
                                                         {"Lvl. {0} <br>required", "LVL__0_BRREQUIRED"},
                                                         {"9 lives", "_9_LIVES"},
                                                         {"!!", "INVALID_KEY"},
                                                         {"", "EMPTY_KEY"}};
    for (const auto& [key, identifier] : cases)
        EXPECT_EQ(LocalizationSettingSO::ToValidIdentifier(key), identifier);
}

class DeviceLanguage : public Testing::PlayedGame,
                       public testing::WithParamInterface<std::pair<const char*, Language>> {};

TEST_P(DeviceLanguage, IsUsedIfTheGameHasItAndIsNotSaved) {
    // Must be set before Play, which starts the game with these options.
    Options.Language = GetParam().first;
    Play("wait 0.1");
    EXPECT_EQ(TovakSDK::Localization->SelectedLanguage(), GetParam().second);
    // The language found on the device is not written to the database, so it is never taken for a
    // choice of the player.
    EXPECT_FALSE(TovakSDK::DB->HasKey(LocalizationManager::DBKey()));
}

// Japanese has a table and is used. Spanish has none, so the game starts in English.
INSTANTIATE_TEST_SUITE_P(, DeviceLanguage,
                         testing::Values(std::pair("ja", Language::Japanese), std::pair("es", Language::English)));

} // namespace
