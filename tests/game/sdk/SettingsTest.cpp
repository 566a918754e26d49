#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/events/EventManager.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/settings/SettingsManager.h"
#include "game/sdk/sound/SoundManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/CloudDBManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "platform/Json.h"
#include "platform/services/local/LocalServices.h"
#include "support/PlayedGame.h"
#include "support/SdkTest.h"

#include <fstream>

using namespace Tovak;
using testing::ElementsAre;

namespace {

template <class T>
Ref<T> Named(std::string_view name) {
    for (const Ref<T>& component : Scenes::Get().FindAll<T>(Inactive::Include))
        if (component->Object().Name() == name)
            return component;
    return nullptr;
}

class Settings : public Testing::SdkTest {
protected:
    SettingsManager& Manager() { return *TovakSDK::Settings; }
    Platform::ScriptedDevice& Device() { return dynamic_cast<Platform::ScriptedDevice&>(World().Host().GetDevice()); }
    static double Gems() { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel); }

    void SignIn() {
        ASSERT_TRUE(RunUntil([] { return TovakSDK::CloudDB->UserData() != nullptr; }, 60));
    }
    std::filesystem::path CloudFile(std::vector<std::string> below = {}) {
        below.insert(below.begin(), {"users", TovakSDK::CloudDB->UserId()});
        return World().Host().StandIns().Documents.FileOf(below);
    }

    // Puts a document that grants these gems in the player's place, starts again and collects them in the settings
    // panel; then the game is killed and started again. Gives the gems once they are paid and after the kill.
    std::pair<double, double> CollectGemsAndKill(const std::vector<double>& amounts) {
        SignIn();
        UserData granted;
        for (const double amount : amounts)
            granted.Grants.push_back(
                Grant{static_cast<int>(Bindings::Currency::Jewel), amount, "thanks", std::string(Grant::k_Pending)});
        std::filesystem::create_directories(CloudFile().parent_path());
        std::ofstream(CloudFile()) << Platform::WriteJson(granted.ToDictionary());
        const double before = Gems();
        RestartSdk();
        SignIn();
        Manager().ShowPopup();
        Named<Button>("CollectGrants")->Click();
        EXPECT_TRUE(RunUntil([before] { return Gems() > before; }, 5));
        const double paid = Gems();
        Crash();
        StartSdk();
        SignIn();
        return {paid, Gems()};
    }
};

TEST_F(Settings, ReopeningWhileItClosesKeepsThePopupOpen) {
    const Ref<Button> copy = Named<Button>("Copy");
    Manager().ShowPopup();
    Manager().HidePopup();
    Run(0.2);
    Manager().ShowPopup();
    Run(1);
    EXPECT_TRUE(copy->IsActiveAndEnabled());

    Manager().HidePopup();
    Run(0.4);
    EXPECT_FALSE(copy->IsActiveAndEnabled());
}

// The row and its button tell the same: before the link "Not Connected" beside a "Connect" to press, after it
// "Connected" on both, and nothing to press.
TEST_F(Settings, TheSignInRowAndItsButtonAgree) {
    const auto textAt = [](std::string_view row, std::string_view name) {
        for (const Ref<Label>& label : Scenes::Get().FindAll<Label>(Inactive::Include)) {
            const std::string path = label->Object().Path();
            if (Strings::Contains(path, fmt::format("/{}/", row)) && path.ends_with(fmt::format("/{}", name)))
                return label->PlainText();
        }
        return std::string();
    };
    const Ref<Button> link = Named<Button>("LinkPlayGames");
    World().Host().StandIns().SetNextOutcome("sign-in", "cancel");
    Run(1.5);
    Manager().ShowPopup();
    EXPECT_EQ(textAt("PlayGames", "Note"), "Not Connected");
    EXPECT_EQ(textAt("LinkPlayGames", "Label"), "Connect");
    EXPECT_TRUE(link->IsInteractable());

    link->Click();
    Run(1.5);
    EXPECT_EQ(textAt("PlayGames", "Note"), "Connected");
    EXPECT_EQ(textAt("LinkPlayGames", "Label"), "Connected");
    EXPECT_FALSE(link->IsInteractable());
}

TEST_F(Settings, TheCommunityPaysOnceOnReturnEvenAfterARestart) {
    Away(5);
    EXPECT_EQ(Gems(), 0);
    Named<Button>("Community")->Click();
    EXPECT_THAT(Device().OpenedUrls, ElementsAre(testing::EndsWith("/community")));
    RestartSdk();
    Away(5);
    EXPECT_EQ(Gems(), 20);

    RestartSdk();
    Manager().Btn_Discord();
    Away(5);
    EXPECT_EQ(Gems(), 20);
}

TEST_F(Settings, TheCommunitysGemsFlyWhileThePopupIsOpen) {
    Manager().ShowPopup();
    Manager().Btn_Discord();
    Away(5);
    EXPECT_LT(Gems(), 20);
    Run(5);
    EXPECT_EQ(Gems(), 20);
}

TEST_F(Settings, CollectingPaysGemGrantsOnceAndLeavesOthersPending) {
    SignIn();
    const auto pending = [](Bindings::Currency currency, double amount) {
        return Grant{static_cast<int>(currency), amount, "thanks", std::string(Grant::k_Pending)};
    };
    const UserData granted{.Grants = {pending(Bindings::Currency::Jewel, 33), pending(Bindings::Currency::Coin, 5)}};
    std::filesystem::create_directories(CloudFile().parent_path());
    std::ofstream(CloudFile()) << Platform::WriteJson(granted.ToDictionary());
    RestartSdk();
    SignIn();

    Ref<Button> collect = Named<Button>("CollectGrants");
    Manager().ShowPopup();
    EXPECT_EQ(collect->Object().GetComponentInChildren<Label>()->Text(), "Collect<br>33 <sprite=0>");
    {
        // A document that cannot be saved pays nothing, and leaves the grant to collect again.
        const Testing::ExpectedError expected("Error in grants onComplete callback");
        World().Host().StandIns().SetNextOutcome("documents", "fail");
        collect->Click();
        Run(5);
    }
    EXPECT_EQ(Gems(), 0);
    RestartSdk();
    SignIn();
    collect = Named<Button>("CollectGrants");
    Manager().ShowPopup();
    ASSERT_TRUE(collect->IsActiveAndEnabled() && collect->IsInteractable());
    collect->Click();
    Manager().ShowPopup();
    collect->Click();
    Run(5);
    EXPECT_EQ(Gems(), 33);
    EXPECT_FALSE(collect->IsActiveAndEnabled());

    RestartSdk();
    SignIn();
    EXPECT_EQ(TovakSDK::CloudDB->UserData()->TotalPendingForCurrency(Bindings::Currency::Jewel), 0);
    EXPECT_EQ(TovakSDK::CloudDB->UserData()->TotalPendingForCurrency(Bindings::Currency::Coin), 5);
    // What is left is not paid here, so the section offers nothing: no "Collect 0" on a button that does nothing.
    Manager().ShowPopup();
    EXPECT_FALSE(Named<Button>("CollectGrants")->IsActiveAndEnabled());
    EXPECT_FALSE(Named<Component>("Grants")->Object().IsActiveInHierarchy());
}

// A document may grant more than a wallet holds: the gems fill it, in play and in the save, and the next start keeps
// them, the player's own among them.
TEST_F(Settings, GrantsBeyondWhatTheWalletHoldsFillItAndTheNextStartKeepsThem) {
    for (const std::vector<double>& amounts : {std::vector{6e99, 6e99}, std::vector{1e101}}) {
        SCOPED_TRACE(amounts.size());
        SignIn();
        TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::Jewel, 20);
        const double most = CurrencyManager::LargestAmountOf(Bindings::Currency::Jewel);
        EXPECT_EQ(CollectGemsAndKill(amounts), std::pair(most, most));
    }
}

// The claim is saved before anything is paid, so the gems are paid and committed at once and the icons only show them:
// a kill while they fly, or just after the claim, loses nothing and pays nothing twice.
TEST_F(Settings, AKillWhileTheGrantsIconsFlyKeepsEveryGem) {
    EXPECT_EQ(CollectGemsAndKill({40}), std::pair(40.0, 40.0));
    EXPECT_EQ(TovakSDK::CloudDB->UserData()->TotalPendingForCurrency(Bindings::Currency::Jewel), 0);
}

// The document keeps backups as the save does. Damaged after the game read it or collected its grants, it is set aside,
// and its newest backup takes its place: an override that support added by hand still counts, and a grant collected
// is not offered, nor paid, again.
TEST_F(Settings, ADamagedDocumentIsTakenFromItsBackupAndPaysNothingTwice) {
    ASSERT_EQ(CollectGemsAndKill({40}), std::pair(40.0, 40.0));
    Platform::Value document = Platform::ParseJson(Platform::ReadFile(CloudFile()).value());
    document.Set("overrides", Value::Map({{"speedBoost", true}}));
    std::ofstream(CloudFile()) << Platform::WriteJson(document);
    RestartSdk();
    SignIn();
    std::ofstream(CloudFile()) << R"({"grants": [{"currency": 1, "amount": 40, "status": "pen)";
    RestartSdk();
    SignIn();
    EXPECT_TRUE(std::filesystem::exists(CloudFile().string() + ".damaged-1"));
    EXPECT_TRUE(TovakSDK::CloudDB->UserData()->IsSpeedBoostOverrideActive());
    EXPECT_EQ(TovakSDK::CloudDB->UserData()->TotalPendingForCurrency(Bindings::Currency::Jewel), 0);
    Manager().ShowPopup();
    EXPECT_FALSE(Named<Button>("CollectGrants")->IsActiveAndEnabled());
    EXPECT_EQ(Gems(), 40);
}

TEST_F(Settings, TheSupportMailNamesTheUploadedTicket) {
    SignIn();
    TovakSDK::DB->CommitDB();
    const std::string ticket = std::to_string(DateTime::UtcNow().Ticks());
    Named<Button>("Support")->Click();
    Run(2);
    EXPECT_THAT(Device().OpenedUrls,
                ElementsAre("mailto:support@orvalia.example?subject=Orvalia%20Support&body=User%20ID%3A%20" +
                            TovakSDK::CloudDB->UserId() + "%0ATicket%20ID%3A%20" + ticket +
                            "%0A%0A---%20Add%20details%20below%20---%0A"));
    EXPECT_TRUE(std::filesystem::exists(CloudFile({"support-tickets", ticket})));

    Named<Button>("Copy")->Click();
    EXPECT_EQ(Device().Clipboard, TovakSDK::CloudDB->UserId());
}

TEST_F(Settings, NothingVibratesWhileTheSwitchIsOff) {
    for (const int vibrations : {0, 1}) {
        Named<Button>("HapticsSwitch")->Click();
        TovakSDK::Haptic->PlayHaptic(Platform::HapticPreset::Success);
        EXPECT_EQ(Device().HapticCount, vibrations);
    }
}

TEST_F(Settings, MusicWaitsForItsMilestoneAndFollowsTheSwitch) {
    const auto isPlaying = [] { return Named<AudioSource>("Music")->IsPlaying(); };
    Manager().SetCanPlaySound(true);
    Run(2);
    EXPECT_FALSE(isPlaying());
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstTrainStationBuilt);
    EXPECT_TRUE(isPlaying());
    Manager().SetCanPlaySound(false);
    EXPECT_FALSE(isPlaying());
    Manager().SetCanPlaySound(true);
    EXPECT_TRUE(isPlaying());

    RestartSdk();
    Run(1.1);
    EXPECT_TRUE(isPlaying());
}

class ButtonSounds : public Testing::PlayedGame {};

TEST_F(ButtonSounds, OnlyTheirOwnButtonsSoundAndNoneWhileSoundIsOff) {
    EnterTown();
    std::vector<std::string> heard;
    Audio::Get().OnStarted.Connect(&Audio::Get(), [&](const Sound& sound) { heard.push_back(sound.Name()); });
    for (const std::string target :
         {"SettingsButton", "Privacy", "Close", "SettingsButton", "SoundSwitch", "Close", "SettingsButton"})
        Play("tap " + target + "\nwait 0.5");
    EXPECT_THAT(heard, ElementsAre("press", "close", "press"));
}

class EventDelegates : public Testing::TestWorld {};

TEST_F(EventDelegates, AnswerTheirEventInOrder) {
    const Ref<GameObject> bus = Spawn(R"(
        components:
          EventManager:
          EventDelegateManager:
            events:
              - {eventName: OnTransaction, calls: {call: Lamp.SetActive, with: true}}
              - {eventName: OnTransaction, calls: {call: Lamp.SetActive, with: false}}
        children: [{name: Lamp}])");
    const Ref<EventManager> events = bus->GetComponent<EventManager>();
    events->Init();
    events->TriggerEvent(Bindings::Events::OnUpgrade);
    EXPECT_TRUE(bus->Child(0).IsActiveInHierarchy());
    events->TriggerEvent(Bindings::Events::OnTransaction);
    EXPECT_FALSE(bus->Child(0).IsActiveInHierarchy());
}

} // namespace
