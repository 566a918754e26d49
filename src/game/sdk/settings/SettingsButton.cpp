/*
 * Shows its mark until the settings manager reports the community's reward as given. Start
 * connects to the signal and also draws once, because the reward may have been given before this
 * button existed.
 */
#include "game/sdk/settings/SettingsButton.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/settings/SettingsManager.h"

namespace Tovak {

REGISTER_CLASS(SettingsButton);

void SettingsButton::Describe(Fields& fields) {
    fields.Required("m_Exclamation", m_Exclamation);
    fields.Method("OpenSettings", [] { TovakSDK::Settings->ShowPopup(); });
}

void SettingsButton::Start() {
    TovakSDK::Settings->OnDiscordRewardGiven.Connect(this, &SettingsButton::UpdateMark);
    UpdateMark();
}

void SettingsButton::UpdateMark() {
    m_Exclamation->SetActive(!TovakSDK::Settings->WasDiscordRewardGiven());
}

} // namespace Tovak
