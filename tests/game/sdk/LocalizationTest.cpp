#include "engine/content/Content.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/localization/LocalizationSettingSO.h"
#include "platform/Json.h"
#include "support/PlayedGame.h"
#include "support/SdkTest.h"

using namespace Tovak;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class LanguageListener : public Component, public IEventsListener {
public:
    std::vector<std::pair<Language, Language>> Changes;

    void OnEvent(TovakEvent, const IEventData& data) override {
        const auto& change = dynamic_cast<const LanguageChangedEventData&>(data);
        Changes.emplace_back(change.PreviousLanguage, change.NewLanguage);
    }
};
REGISTER_CLASS(LanguageListener);

class Localization : public Testing::TestWorld {
protected:
    Localization() { StartSdk(); }

    void StartSdk() {
        AddFile("text/en/test.yaml", R"({Apple: , a_Tip: Tap it, "{0} pears": , "{1} plums": , Blank: ""})");
        AddFile("text/de/test.yaml", R"({Apple: Apfel, "{0} pears": "{1} Birnen", "{1} plums": "{2} Pflaumen"})");
        Spawn("template: templates/sdk");
    }
    LocalizationManager& Texts() { return *TovakSDK::Localization; }
};

TEST_F(Localization, AnUntranslatedTextShowsItsKeyAndWhatEnglishLacksIsNoted) {
    Texts().SetLanguage(Language::German);
    EXPECT_EQ(Texts().GetText("Apple"), "Apfel");
    EXPECT_EQ(Texts().GetText("a_Tip"), "a_Tip");
    EXPECT_FALSE(Texts().HasKey("a_Tip"));
    EXPECT_EQ(Texts().GetText("Quince"), "Quince");
    EXPECT_EQ(Texts().GetText("<sprite=0> 20"), "<sprite=0> 20");
    EXPECT_EQ(Texts().GetTextOrDefault("Quince", "none"), "none");
    EXPECT_THAT(Texts().MissingKeys(), ElementsAre("Quince"));

    EXPECT_EQ(Texts().GetTextFormat("{0} pears", 3, 4), "4 Birnen");
    EXPECT_EQ(Texts().GetTextFormat("{0} pears", 3), "3 pears");
    EXPECT_EQ(Texts().GetTextFormat("{1} plums", 3), "{2} Pflaumen");

    Texts().SetLanguage(Language::English);
    EXPECT_EQ(Texts().GetText("a_Tip"), "Tap it");
    EXPECT_TRUE(Texts().HasKey("Blank"));
    EXPECT_EQ(Texts().GetText("Blank"), "Blank");
}

// The texts of the cards and the missions' goals are looked up by keys, which would show as they stand in a language
// that lacks them.
TEST_F(Localization, EveryLanguageWritesTheCardsAndTheMissionGoals) {
    const Ref<LocalizationSettingSO> settings = Content::Get().Load<LocalizationSettingSO>("config/localization");
    int keyedTexts = 0;
    for (const auto& [key, english] : settings->EnglishFile()->Translations()) {
        if (!key.starts_with("vault.") && !key.starts_with("gacha.") && !key.starts_with("a_Mission"))
            continue;
        ++keyedTexts;
        for (const Language language :
             {Language::French, Language::German, Language::Japanese, Language::Korean, Language::Russian}) {
            const std::string* text = settings->GetLanguageFile(language)->Translations().Find(key);
            EXPECT_TRUE(text && !text->empty()) << EnumName(language) << " lacks " << key;
        }
    }
    EXPECT_GT(keyedTexts, 80);
}

TEST_F(Localization, SavesAndAnnouncesOnlyAChange) {
    const Ref<LanguageListener> listener = Spawn("components: {LanguageListener: }")->GetComponent<LanguageListener>();
    TovakSDK::Events->AddListener(listener, {TovakEvent::Localization::LanguageChanged});
    Texts().SetLanguage(Language::English);
    TovakSDK::DB->DeleteDB();
    EXPECT_FALSE(TovakSDK::DB->HasKey(LocalizationManager::DBKey()));

    Texts().SetLanguage(Language::Korean);
    EXPECT_THAT(listener->Changes, ElementsAre(std::pair(Language::English, Language::Korean)));
}

TEST_F(Localization, TheChoiceOutlastsEraTravel) {
    Texts().SetLanguage(Language::German);
    TovakSDK::DB->DeleteDB();
    Crash();
    StartSdk();
    EXPECT_EQ(Texts().GetText("Apple"), "Apfel");
}

TEST_F(Localization, ALanguageWithoutATableIsEnglish) {
    TovakSDK::DB->SetPayload(LocalizationManager::DBKey(), Value::Map({{"SelectedLanguage", "Thai"}}));
    Restart();
    StartSdk();
    EXPECT_EQ(Texts().SelectedLanguage(), Language::English);

    Texts().SetLanguage(Language::German);
    Texts().SetLanguage(Language::Thai);
    EXPECT_EQ(Texts().GetText("Apple"), "Apple");
}

TEST_F(Localization, LabelsFollowTheLanguageUnlessTheyShowAText) {
    const auto labelOf = [this](std::string_view yaml) { return Spawn(yaml)->GetComponent<Label>(); };
    const Ref<Label> hidden = labelOf("{text: Apple, active: false}");
    const Ref<Label> literal = labelOf("text: {text: Apple, translate: false}");
    const Ref<Label> written = labelOf("text: Quince");
    const Ref<Label> updated = labelOf("{text: Apple, components: {LocalizationUpdater: {m_TextsToUpdate: [.]}}}");
    const Ref<Label> empty = labelOf("{text: {}, components: {LocalizationUpdater: {m_TextsToUpdate: [.]}}}");
    written->SetText("Apple");
    updated->SetText("Pear");
    EXPECT_EQ(hidden->Text(), "Apple");

    Texts().SetLanguage(Language::German);
    EXPECT_EQ(hidden->Text(), "Apfel");
    EXPECT_EQ(Instantiate(hidden)->Text(), "Apfel");
    EXPECT_EQ(literal->Text(), "Apple");
    EXPECT_EQ(Instantiate(written)->Text(), "Apple");
    EXPECT_EQ(updated->Text(), "Apfel");
    EXPECT_EQ(empty->Text(), "");
    EXPECT_THAT(Texts().MissingKeys(), ElementsAre());
}

TEST_F(Localization, TwoFilesMayNotDisagree) {
    AddFile("text/xx/a.yaml", "{Apple: One, Pear: Two}");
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
    EXPECT_EQ(Platform::WriteJson(Platform::ParseJson(french.GenerateCompleteTemplateJSON(*settings))),
              R"({"languageCode":"fr","languageName":"Français","translationCount":2,"translations":)"
              R"([{"key":"Claim","value":"Claim"},{"key":"a_Tip","value":"Touchez"}]})");

    LocalizationSO copy;
    EXPECT_EQ(copy.ImportFromJSON(french.GenerateCurrentTranslationsJSON()), 1);
    EXPECT_EQ(copy.ImportFromJSON(R"({"languageCode": "xx"})"), 0);
    EXPECT_EQ(copy.LanguageCode, "fr");
    EXPECT_EQ(copy.Translations(), french.Translations());

    EXPECT_EQ(copy.ImportFromJSON(R"({"translations": [{"key": "B", "value": null}, {"key": "", "value": "x"},
                                                       {"key": "A", "value": "a"}, {"key": "A", "value": "b"}]})"),
              2);
    copy.SortByKey();
    EXPECT_EQ(copy.Translations(), (LocalizationEntriesDict{{"A", "b"}, {"B", ""}}));

    EXPECT_THAT(settings->GenerateConstantsClass(), HasSubstr(R"(A_TIP = "a_Tip";)"));
    EXPECT_THAT(settings->GenerateConstantsClass(), testing::Not(HasSubstr("CLAIM")));
}

TEST(LocalizationKeys, BecomeIdentifiers) {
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
    Options.Language = GetParam().first;
    Play("wait 0.1");
    EXPECT_EQ(TovakSDK::Localization->SelectedLanguage(), GetParam().second);
    EXPECT_FALSE(TovakSDK::DB->HasKey(LocalizationManager::DBKey()));
}

INSTANTIATE_TEST_SUITE_P(, DeviceLanguage,
                         testing::Values(std::pair("ja", Language::Japanese), std::pair("es", Language::English)));

} // namespace
