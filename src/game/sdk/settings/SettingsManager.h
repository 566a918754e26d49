#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/events/TovakEvent.h"
#include "platform/services/Reply.h"

namespace Tovak {

class LocalizationSettingsUI;

// The player's two switches, and the settings popup with its account, community and support buttons.
class SettingsManager : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view GAME_SETTING_PAYLOAD_KEY = "GAME_SETTING_PAYLOAD_KEY";
    static constexpr std::string_view DBKey() { return GAME_SETTING_PAYLOAD_KEY; }

    void Describe(Fields& fields) override;
    void Init() override;
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // Setting either saves it and raises the signal.
    bool CanPlaySound() const { return m_Payload.PlaySound; }
    bool CanPlayHaptik() const { return m_Payload.PlayHaptic; }
    void SetCanPlaySound(bool canPlay);
    void SetCanPlayHaptik(bool canPlay);
    Signal<> OnSettingsChanged;

    void ShowPopup();
    void HidePopup();

    // The community's gems are given once, at the first return to the game after its link was opened.
    void Btn_Discord();
    bool WasDiscordRewardGiven() const { return m_Payload.WasDiscordRewardGiven; }
    Signal<> OnDiscordRewardGiven;

    // Pays the gems that an administrator granted. Grants of other currencies stay pending.
    void Btn_CollectGrants();

    // Uploads the save file as a ticket, and opens a mail draft that names it.
    void Btn_ContactSupport();

    void Btn_Languages();
    void Btn_LinkPlayGames();
    void Btn_PrivacyPolicy();
    void Btn_RestorePurchases();
    void CopyUserID();

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    struct Payload {
        bool PlayHaptic = true;
        bool PlaySound = true;
        bool WasDiscordOpened = false;
        bool WasDiscordRewardGiven = false;

        void Describe(Fields& fields);
    };

    void Save() const;
    void DisableCanvas();
    void HandleDiscordUI();
    void PopulateUserID();
    void UpdatePlayGamesUI();
    void UpdateGrantsUI();
    void GiveGemsWithUIEffect(Ref<GameObject> from, double gems, Action onComplete = {});
    void OnGrantsClaimed(const Platform::Result<double>& claimed);
    void UploadSupportDataToFirestore(const std::string& deviceInfo, const std::string& ticketId);

    Ref<Canvas> m_PopupCanvas;
    Ref<GameObject> m_Popup;
    Ref<UiTransition> m_TransitionScaleExit;
    Ref<Label> m_UserIDValueTM;
    Ref<GameObject> m_Exclamation;
    Ref<GameObject> m_DiscordButton;
    Ref<GameObject> m_DiscordRewardPopup;
    Ref<LocalizationSettingsUI> m_LocalizationSettingsUI;
    std::vector<Ref<GameObject>> m_ChinaOnly;
    Ref<Button> m_LinkPlayGamesButton;
    Ref<Label> m_PlayGamesStatusText;
    Ref<Label> m_LinkPlayGamesLabel;
    Ref<GameObject> m_GrantsSectionParent;
    Ref<Button> m_GrantsButton;
    Ref<Label> m_GrantsButtonText;
    std::string m_SupportAddress;
    std::string m_PrivacyPolicyUrl;
    std::string m_CommunityUrl;
    int m_CommunityRewardGems = 20;

    Payload m_Payload;
    bool m_IsCollectingGrants = false;
    RoutineHandle m_Closing;
};

} // namespace Tovak
