/*
 * Keeps the state that the last Configure or ConfigureMaxed left, and a click acts on that state
 * alone: it runs the callback, shows a toast, or does nothing for a maxed card. Either call can
 * follow the other, since each resets the flag, label, text and colour that the other sets.
 */
#include "game/cards/vault/ui/VaultUpgradeBtnUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/feedback/TextToastManager.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/support/Helper.h"

namespace Tovak {

REGISTER_CLASS(VaultUpgradeBtnUI);

void VaultUpgradeBtnUI::Describe(Fields& fields) {
    fields.Required("m_ThisRectTransform", m_ThisRectTransform);
    fields.Required("m_UpgradeButton", m_UpgradeButton);
    fields.Required("m_UpgradeButtonImage", m_UpgradeButtonImage);
    fields.Required("m_CardFragmentCountText", m_CardFragmentCountText);
    fields.Required("m_UpgradeLabel", m_UpgradeLabel);
    fields("m_AvailableColor", m_AvailableColor);
    fields("m_UnavailableColor", m_UnavailableColor);
}

void VaultUpgradeBtnUI::Initialize() {
    m_UpgradeButton->OnClick.Connect(this, &VaultUpgradeBtnUI::OnUpgradeButtonClicked);
}

void VaultUpgradeBtnUI::Configure(int fragmentsRequired, double currentFragments, Action onUpgrade) {
    m_OnUpgradeCallback = std::move(onUpgrade);
    m_IsMaxed = false;
    // An exact match is enough: 10 of 10 can upgrade, 9 of 10 cannot. The count is compared as it
    // came, before ToInt prepares it for the text.
    m_AreFragmentsSufficient = currentFragments >= fragmentsRequired;
    m_UpgradeLabel->SetActive(true);
    m_CardFragmentCountText->SetText(Helper::ProgressCounter(ToInt(currentFragments), fragmentsRequired));
    m_UpgradeButtonImage->SetColor(m_AreFragmentsSufficient ? m_AvailableColor : m_UnavailableColor);
}

void VaultUpgradeBtnUI::ConfigureMaxed() {
    // The callback and the sufficiency flag of an earlier Configure stay in place; this flag keeps
    // a click from reaching them.
    m_IsMaxed = true;
    m_UpgradeLabel->SetActive(false);
    m_CardFragmentCountText->SetKey("MAX");
    m_UpgradeButtonImage->SetColor(m_AvailableColor);
}

void VaultUpgradeBtnUI::OnUpgradeButtonClicked() {
    if (m_IsMaxed)
        return;
    if (m_AreFragmentsSufficient)
        m_OnUpgradeCallback();
    else
        TovakSDK::Toast->Show(TovakSDK::Localization->GetText("Not enough fragments to upgrade this card."),
                              m_ThisRectTransform);
}

} // namespace Tovak
