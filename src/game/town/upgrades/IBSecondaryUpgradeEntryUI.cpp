/*
 * Shows one offer and reports a tap on its buy button. Init copies the offer and its upgrade's
 * data into the row, and later refreshes of the texts and the button work from these copies.
 * Whether the offer can be afforded is kept nowhere but in the button's interactable state.
 */
#include "game/town/upgrades/IBSecondaryUpgradeEntryUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/sound/SoundManager.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(IBSecondaryUpgradeEntryUI);

void IBSecondaryUpgradeEntryUI::Describe(Fields& fields) {
    fields.Required("m_TitleTM", m_TitleTM);
    fields.Required("m_SubtitleTM", m_SubtitleTM);
    fields.Required("m_CostTM", m_CostTM);
    fields.Required("m_UpgradeIcon", m_UpgradeIcon);
    fields.Required("m_BuyButton", m_BuyButton);
    fields.Required("m_CurrencyIcon", m_CurrencyIcon);
    fields.Method("HandleBuyBtn_Click", [this] { HandleBuyBtn_Click(); });
}

void IBSecondaryUpgradeEntryUI::Init(const Tovak::IBSecondaryUpgradeEntry& entry, const IBUpgradeData& upgradeData,
                                     double availableIncome) {
    m_ThisEntry = entry;
    m_ThisUpgradeData = upgradeData;
    UpdateTexts();
    m_CostTM->SetText(LargeNumberCalculator::FormatNumber(entry.Cost));
    m_UpgradeIcon->SetSprite(entry.Icon ? entry.Icon : upgradeData.Icon);
    m_CurrencyIcon->SetSprite(TovakSDK::Currency->GetCoinIconForLevel());
    UpdateBuyButton(availableIncome);
}

void IBSecondaryUpgradeEntryUI::UpdateTexts() {
    const auto text = [](const std::string& key) -> std::string { return TovakSDK::Localization->GetText(key); };
    m_TitleTM->SetText(text(m_ThisEntry.TitleTM));
    // The offer's own text comes first, then the one that all offers of the same upgrade share.
    m_SubtitleTM->SetText(text(m_ThisEntry.SubTitleTM) + ' ' + text(m_ThisUpgradeData.SubTitle));
}

void IBSecondaryUpgradeEntryUI::UpdateBuyButton(double availableIncome) {
    // Equality is enough: with 100 coins an offer at 100 can be bought, with 99 it cannot.
    m_BuyButton->SetInteractable(availableIncome >= m_ThisEntry.Cost);
}

bool IBSecondaryUpgradeEntryUI::IsUpgradePossible() const {
    return m_BuyButton->IsInteractable();
}

void IBSecondaryUpgradeEntryUI::HandleBuyBtn_Click() {
    // The listener reads the offer out of this row while the signal runs, so the row may be
    // destroyed only after it.
    OnBuyButtonClicked(this);
    TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(Bindings::Sounds::ButtonPress2);
    Object().Destroy();
}

Ref<GameObject> IBSecondaryUpgradeEntryUI::BuyBtnTransform() const {
    return m_BuyButton->Object();
}

} // namespace Tovak
