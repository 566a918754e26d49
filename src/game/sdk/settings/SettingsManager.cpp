/*
 * Keeps the player's settings and the state of the community's reward in one record, and runs the
 * settings popup. Init loads the record and listens for cloud and language events, which redraw
 * the popup while it is open; ShowPopup does the same redraw for whatever changed while it was
 * closed. Gems are paid in two ways: the community's reward once, when the player returns to the
 * game after pressing its button, and grants from the cloud document, after a claim has succeeded.
 */
#include "game/sdk/settings/SettingsManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTransition.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/localization/LocalizationSettingsUI.h"
#include "game/sdk/sound/SoundManager.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/ui/hud/UIMenuManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Host.h"

namespace Tovak {

namespace {

// The time the exit transition gets before the popup is disabled. A longer transition would be cut
// off.
constexpr double k_ClosingSeconds = 0.3;
constexpr Bindings::Currency k_Gems = Bindings::Currency::Jewel;

Platform::Device& ThisDevice() {
    return World::Current().Host().GetDevice();
}

void PlaySound(Bindings::Sounds sound) {
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(sound);
}

// Gives 0 when there is no user document, so callers treat that like having nothing to collect.
double PendingGems() {
    const UserData* user = TovakSDK::CloudDB->UserData();
    return user ? user->TotalPendingForCurrency(k_Gems) : 0;
}

} // namespace

REGISTER_CLASS(SettingsManager);

void SettingsManager::Payload::Describe(Fields& fields) {
    fields("PlayHaptic", PlayHaptic);
    fields("PlaySound", PlaySound);
    fields("WasDiscordOpened", WasDiscordOpened);
    fields("WasDiscordRewardGiven", WasDiscordRewardGiven);
}

void SettingsManager::Describe(Fields& fields) {
    fields.Required("m_PopupCanvas", m_PopupCanvas);
    fields.Required("m_Popup", m_Popup);
    fields.Required("m_TransitionScaleExit", m_TransitionScaleExit);
    fields.Required("m_UserIDValueTM", m_UserIDValueTM);
    fields.Required("m_Exclamation", m_Exclamation);
    fields.Required("m_DiscordButton", m_DiscordButton);
    fields.Required("m_DiscordRewardPopup", m_DiscordRewardPopup);
    fields.Required("m_LocalizationSettingsUI", m_LocalizationSettingsUI);
    // The object references that are not required may be absent, and each is tested before it is
    // used. A new optional one needs the same test.
    fields("m_ChinaOnly", m_ChinaOnly);
    fields("m_LinkPlayGamesButton", m_LinkPlayGamesButton);
    fields("m_PlayGamesStatusText", m_PlayGamesStatusText);
    fields("m_LinkPlayGamesLabel", m_LinkPlayGamesLabel);
    fields("m_GrantsSectionParent", m_GrantsSectionParent);
    fields.Required("m_GrantsButton", m_GrantsButton);
    fields("m_GrantsButtonText", m_GrantsButtonText);
    fields.Required("m_SupportAddress", m_SupportAddress);
    fields.Required("m_PrivacyPolicyUrl", m_PrivacyPolicyUrl);
    fields.Required("m_CommunityUrl", m_CommunityUrl);
    fields("m_CommunityRewardGems", m_CommunityRewardGems);

    fields.Method("ShowPopup", [this] { ShowPopup(); });
    fields.Method("HidePopup", [this] { HidePopup(); });
    fields.Method("Btn_Discord", [this] { Btn_Discord(); });
    fields.Method("Btn_CollectGrants", [this] { Btn_CollectGrants(); });
    fields.Method("Btn_ContactSupport", [this] { Btn_ContactSupport(); });
    fields.Method("Btn_Languages", [this] { Btn_Languages(); });
    fields.Method("Btn_LinkPlayGames", [this] { Btn_LinkPlayGames(); });
    fields.Method("Btn_PrivacyPolicy", [this] { Btn_PrivacyPolicy(); });
    fields.Method("Btn_RestorePurchases", [this] { Btn_RestorePurchases(); });
    fields.Method("CopyUserID", [this] { CopyUserID(); });
}

void SettingsManager::Init() {
    m_Payload = TovakSDK::DB->GetPayload<Payload>(DBKey());
    // Needs the payload that was just read, since the marks depend on whether the reward was
    // given.
    HandleDiscordUI();
    // Entries may be null. The others are hidden here, and nothing in this class shows them again.
    for (const Ref<GameObject>& object : m_ChinaOnly)
        if (object)
            object->SetActive(false);
    TovakSDK::Events->AddListener(this, {TovakEvent::CloudDB::UserReady, TovakEvent::Localization::LanguageChanged});
}

void SettingsManager::OnEvent(TovakEvent, const IEventData&) {
    // A closed popup can skip the event, because ShowPopup fills in the same three sections.
    if (!m_Popup->IsActiveInHierarchy())
        return;
    PopulateUserID();
    UpdatePlayGamesUI();
    UpdateGrantsUI();
}

void SettingsManager::SetCanPlaySound(bool canPlay) {
    m_Payload.PlaySound = canPlay;
    Save();
    // Sent after the payload has changed, so a listener that asks for the setting gets the new
    // value.
    OnSettingsChanged();
}

void SettingsManager::SetCanPlayHaptik(bool canPlay) {
    m_Payload.PlayHaptic = canPlay;
    Save();
    OnSettingsChanged();
}

void SettingsManager::Save() const {
    TovakSDK::DB->SetPayload(DBKey(), m_Payload);
}

void SettingsManager::ShowPopup() {
    // A popup that is on its way out is put away first, so that all of it comes in afresh.
    m_Closing.Stop();
    DisableCanvas();

    // Filled in before the canvas is enabled, so that the texts of the last opening are not seen.
    PopulateUserID();
    UpdatePlayGamesUI();
    UpdateGrantsUI();
    m_PopupCanvas->SetEnabled(true);
    m_Popup->SetActive(true);
    PlaySound(Bindings::Sounds::ButtonPress);
}

void SettingsManager::HidePopup() {
    PlaySound(Bindings::Sounds::ButtonClose);
    m_TransitionScaleExit->TransitionOut();
    m_Closing.Stop();
    // A second call within the 0.3 seconds replaces the running timer instead of adding one. The
    // handle also lets ShowPopup call off a closing that would otherwise shut the popup it has
    // just opened.
    m_Closing = After(k_ClosingSeconds, [this] { DisableCanvas(); });
}

void SettingsManager::DisableCanvas() {
    m_PopupCanvas->SetEnabled(false);
    m_Popup->SetActive(false);
}

// Both marks follow the saved flag, so this has to be called again whenever the flag changes.
void SettingsManager::HandleDiscordUI() {
    m_Exclamation->SetActive(!WasDiscordRewardGiven());
    m_DiscordRewardPopup->SetActive(!WasDiscordRewardGiven());
}

void SettingsManager::PopulateUserID() {
    const std::string& userId = TovakSDK::CloudDB->UserId();
    // The placeholder is a text key and gets translated, while a real id is shown as it is.
    if (userId == CloudDBManager::k_PlaceholderUserId)
        m_UserIDValueTM->SetKey(userId);
    else
        m_UserIDValueTM->SetText(userId);
}

void SettingsManager::UpdatePlayGamesUI() {
    const bool isLinked = TovakSDK::CloudDB->IsLinkedToPlatform();
    if (m_LinkPlayGamesButton)
        m_LinkPlayGamesButton->SetInteractable(!isLinked);
    if (m_PlayGamesStatusText)
        m_PlayGamesStatusText->SetKey(isLinked ? "Connected" : "Not Connected");
    // The greyed button says what the row says, not what it no longer does.
    if (m_LinkPlayGamesLabel)
        m_LinkPlayGamesLabel->SetKey(isLinked ? "Connected" : "Connect");
}

void SettingsManager::UpdateGrantsUI() {
    if (!m_GrantsSectionParent)
        return;
    // Only what this button pays is shown: a grant of another currency waiting alone leaves the section hidden.
    const UserData* user = TovakSDK::CloudDB->UserData();
    m_GrantsSectionParent->SetActive(user && user->HasPendingGrants() && PendingGems() > 0);
    // The claim flag counts here too: an event that redraws the popup during a claim must not
    // enable the button again.
    m_GrantsButton->SetInteractable(!m_IsCollectingGrants && PendingGems() > 0);
    if (m_GrantsButtonText)
        m_GrantsButtonText->SetText(
            TovakSDK::Localization->GetTextFormat("Collect<br>{0:0} <sprite=0>", PendingGems()));
}

void SettingsManager::Btn_Discord() {
    if (!WasDiscordRewardGiven()) {
        // Saved before the player leaves for the link, so the reward is still due if the game is
        // closed in the meantime. Once it has been given there is nothing left to note.
        m_Payload.WasDiscordOpened = true;
        Save();
    }
    ThisDevice().OpenUrl(m_CommunityUrl);
}

// Pays the community's reward the first time the game gains focus after the button was pressed.
// Losing focus, a link not yet opened and a reward already given all end it here.
void SettingsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !m_Payload.WasDiscordOpened || WasDiscordRewardGiven())
        return;
    // Set and saved before the payment, so a further gain of focus finds the reward given and does
    // not pay it twice.
    m_Payload.WasDiscordRewardGiven = true;
    Save();
    // The gems fly out of the button only if the popup is open to show it. Otherwise the count is
    // raised directly.
    if (m_Popup->IsActiveInHierarchy())
        GiveGemsWithUIEffect(m_DiscordButton, m_CommunityRewardGems);
    else
        TovakSDK::Currency->IncrementCurrencyCountBy(k_Gems, m_CommunityRewardGems);
    TovakSDK::Stats->PublishResourceSource(m_CommunityRewardGems, "Reward", "Discord");
    HandleDiscordUI();
    // Comes last, because the settings button reads the given flag again when it hears this.
    OnDiscordRewardGiven();
}

void SettingsManager::GiveGemsWithUIEffect(Ref<GameObject> from, double gems, Action onComplete) {
    // Without a UI menu there is no counter to fly to, and the target is passed on as null.
    const Ref<GameObject> counter =
        TovakSDK::UIMenu ? TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, k_Gems)->UICollectTransform()
                         : nullptr;
    TovakSDK::Currency->CollectCurrencyWithUIEffect(k_Gems, {from}, {counter}, CollectionData::InTenths(gems), false,
                                                    std::move(onComplete));
}

void SettingsManager::Btn_CollectGrants() {
    const double total = PendingGems();
    if (total <= 0 || m_IsCollectingGrants)
        return;
    try {
        // Raised before the claim starts, because OnGrantsClaimed lowers it. Set afterwards, it
        // would stay up for good if the answer came before the call returned.
        m_IsCollectingGrants = true;
        m_GrantsButton->SetInteractable(false);
        // The document is saved first: a save that fails pays nothing, and one that succeeds cannot pay again.
        TovakSDK::CloudDB->ClaimGrantsAsync(k_Gems, {this, &SettingsManager::OnGrantsClaimed});
    } catch (const std::exception& error) {
        // If the claim throws as it starts, the flag must come down here, or every later press
        // would be turned away at the top.
        m_IsCollectingGrants = false;
        Log::Error("[SettingsManager] Btn_CollectGrants failed: {}", error.what());
    }
}

void SettingsManager::OnGrantsClaimed(const Platform::Result<double>& claimed) {
    // Lowered before anything else, since UpdateGrantsUI reads it to decide whether the button can
    // be pressed again.
    m_IsCollectingGrants = false;
    // An empty Value means that the claim failed. A Value of 0 is a success that pays nothing and
    // only hides the section. What is paid is the amount the claim reports, not the total read
    // when the button was pressed.
    if (!claimed.Value) {
        Log::Error("[SettingsManager] Error in grants onComplete callback: {}", claimed.Error);
        UpdateGrantsUI();
        return;
    }
    // The document no longer holds these gems, so they are credited and committed at once, and the icons only show
    // them: a share paid as its icon lands would be lost if the game were killed before the last one.
    if (const double gems = *claimed.Value; gems > 0) {
        TovakSDK::Stats->PublishResourceSource(ToInt(gems), "Grant", "Admin");
        const Ref<GameObject> counter =
            TovakSDK::UIMenu ? TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, k_Gems)->UICollectTransform()
                             : nullptr;
        TovakSDK::Currency->GrantCurrencyWithUIEffect(k_Gems, {m_GrantsButton->Object()}, {counter},
                                                      CollectionData::InTenths(gems));
        TovakSDK::DB->CommitDB();
    }
    if (m_GrantsSectionParent)
        m_GrantsSectionParent->SetActive(false);
}

void SettingsManager::Btn_ContactSupport() {
    const Platform::DeviceFacts& facts = ThisDevice().Facts();
    // The UTC tick count serves as the ticket's id. The same text goes into the upload and the
    // mail, so that the two can be matched.
    const std::string ticketId = std::to_string(DateTime::UtcNow().Ticks());
    // The upload does not hold up the mail: it is started without waiting for its result, and
    // exceptions from starting it are caught inside.
    UploadSupportDataToFirestore(facts.Model + " / " + facts.OperatingSystem, ticketId);

    const std::string body =
        fmt::format("User ID: {}\nTicket ID: {}\n\n--- Add details below ---\n", TovakSDK::CloudDB->UserId(), ticketId);
    // Subject and body are percent-encoded, because a space, a line break or an & in them would
    // break the mailto link.
    ThisDevice().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", m_SupportAddress,
                                     Platform::PercentEncode("Orvalia Support"), Platform::PercentEncode(body)));
}

void SettingsManager::UploadSupportDataToFirestore(const std::string& deviceInfo, const std::string& ticketId) {
    try {
        // With no save text there is nothing to attach, so no ticket is uploaded and the mail
        // opens all the same.
        if (const std::optional<std::string> save = TovakSDK::DB->SaveFileText())
            TovakSDK::CloudDB->UploadSupportTicketAsync(ticketId, deviceInfo, *save);
    } catch (const std::exception& error) {
        Log::Error("[SettingsManager] Error uploading support data: {}", error.what());
    }
}

void SettingsManager::Btn_Languages() {
    // A change of language comes back as the LanguageChanged event, on which OnEvent redraws the
    // open popup.
    m_LocalizationSettingsUI->Show();
}

void SettingsManager::Btn_LinkPlayGames() {
    // Nothing is redrawn here. The row shows a new link when the next event or opening calls
    // UpdatePlayGamesUI.
    TovakSDK::CloudDB->RetryPlayGamesLink();
}

void SettingsManager::Btn_PrivacyPolicy() {
    ThisDevice().OpenUrl(m_PrivacyPolicyUrl);
}

void SettingsManager::Btn_RestorePurchases() {
    TovakSDK::IAP->RestorePurchases();
}

void SettingsManager::CopyUserID() {
    ThisDevice().SetClipboard(TovakSDK::CloudDB->UserId());
}

} // namespace Tovak
