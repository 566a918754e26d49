/*
 * Shows the investment that comes with the current era and sends it to the top panel as coins when
 * the player collects. Initialise must come first, since the era is looked up through the map that
 * SagaMapUIV2 holds. Show fills in the texts and icons before it opens the panel, and
 * HandleColliect starts the coins and closes it.
 */
#include "game/progression/eras/SagaMapAngelInvestmentUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/localization/LocalizationManager.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(SagaMapAngelInvestmentUI);

void SagaMapAngelInvestmentUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Panel", m_Panel);
    fields.Required("m_CoinCollectTransform", m_CoinCollectTransform);
    fields.Required("m_EraTitleTM", m_EraTitleTM);
    fields.Required("m_EraSubTitleTM", m_EraSubTitleTM);
    fields.Required("m_InvestmentValueTM", m_InvestmentValueTM);
    fields.Required("m_EraIcon", m_EraIcon);
    fields.Required("m_PreviousEraCoin", m_PreviousEraCoin);
    fields.Required("m_CurrentEraCoin", m_CurrentEraCoin);
    fields.Required("m_CoinIcon", m_CoinIcon);
    fields.Method("HandleColliect", [this] { HandleColliect(); });
}

void SagaMapAngelInvestmentUI::Initialise(Ref<SagaMapUIV2> sagaMapUIV2) {
    m_SagaMapUIV2 = sagaMapUIV2;
    Hide();
}

// Looked up afresh on each call, so the amount that HandleColliect pays follows the era index at
// that moment and not the one Show displayed.
const EraData& SagaMapAngelInvestmentUI::CurrentEra() const {
    const SagaMapV2& map = *m_SagaMapUIV2->SagaMap();
    return map.EraConfigs()->At(map.GetCurrentEraIndex());
}

void SagaMapAngelInvestmentUI::Show() {
    const EraData& era = CurrentEra();
    m_EraTitleTM->SetText(TovakSDK::Localization->GetText(era.EraName) + ", " + era.EraYear);
    m_EraSubTitleTM->SetKey(era.EraSubTitle);
    m_InvestmentValueTM->SetText(LargeNumberCalculator::FormatNumber(era.EraInvestmentValue, "{0}{1}"));
    m_EraIcon->SetSprite(era.EraIcon);

    const CurrencyManager& wallet = *TovakSDK::Currency;
    // At level 5 this asks for the coin of level 4, to stand beside the coin the wallet gives when
    // no level is named.
    m_PreviousEraCoin->SetSprite(wallet.GetCoinIconForLevel(TovakSDK::GameLevel->CurrentLevelNumber() - 1));
    m_CurrentEraCoin->SetSprite(wallet.GetCoinIconForLevel());
    m_CoinIcon->SetSprite(wallet.GetCoinIconForLevel());
    SetShown(true);
}

bool SagaMapAngelInvestmentUI::IsOpen() const {
    return m_Canvas->IsEnabled();
}

// Canvas and panel are switched together, which is why IsOpen can judge by the canvas alone.
void SagaMapAngelInvestmentUI::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
    m_Panel->SetActive(isShown);
}

void SagaMapAngelInvestmentUI::HandleColliect() {
    TovakSDK::UIMenu->FlyToTopPanel(Bindings::Currency::Coin, m_CoinCollectTransform,
                                    CollectionData::InTenths(CurrentEra().EraInvestmentValue));
    Hide();
}

} // namespace Tovak
