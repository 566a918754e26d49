/*
 * Works out which fragments and potions a card's next level lacks, prices them in gems and sells
 * them in one tap. ShowFor takes a snapshot of the shortfall and its cost, reports the offer and
 * opens the panel. HandleBtnClick charges that stored cost, grants the stored amounts and then
 * runs the callback that ShowFor was given. The gem balance is the exception: it is read again at
 * the tap, as it may have changed since the panel opened.
 */
#include "game/cards/gacha/popup/GachaGapFillingUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/popup/GachaCardPopupUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"

namespace Tovak {

REGISTER_CLASS(GachaGapFillingUI);

namespace {

using Bindings::Currency;

// Loose potions are dearer than a pouch.
constexpr double k_PotionMarkup = 1.1;

// Every rarity but Common pays the rare price: 8 missing fragments cost 72 gems for a Common card
// and 216 for any other.
int CostOfFragments(int count, GachaRarity rarity) {
    return count * (rarity == GachaRarity::Common ? GachaGapFillingUI::CostOfOneCommonCardInGems
                                                  : GachaGapFillingUI::CostOfOneRareCardInGems);
}

int CostOfPotions(int count) {
    // Returns early because the minimum of 1 below would otherwise charge a gem for no potions.
    if (count == 0)
        return 0;
    const int inPouch = TovakSDK::GameLevel->GetScaledPotionsForEra(GachaGapFillingUI::BasePotionInPouch);
    // Both sides are made floating point, since whole-number division would drop the part of a
    // pouch.
    const float pouches = static_cast<float>(count) / static_cast<float>(inPouch);
    // With a pouch of 150, 150 potions cost 1 * 1.1 * 70 = 77 gems. A single potion comes to about
    // 0.51 and is raised to 1, so that no shortfall is free.
    return std::max(1, ToInt(pouches * k_PotionMarkup * GachaGapFillingUI::BasePouchPotionCostInGems));
}

// A surplus counts as no shortfall: need 20 and have 12 gives 8, need 20 and have 25 gives 0.
int Shortfall(double need, double have) {
    return std::max(0, ToInt(need) - ToInt(have));
}

} // namespace

void GachaGapFillingUI::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_PanelGO", m_PanelGO);
    fields.Required("m_CardDetailsGO", m_CardDetailsGO);
    fields.Required("m_MissingCardsTM", m_MissingCardsTM);
    fields.Required("m_PotionDetailsGO", m_PotionDetailsGO);
    fields.Required("m_MissingsPotionsTM", m_MissingsPotionsTM);
    fields.Required("m_TotalCostTM", m_TotalCostTM);
    fields.Method("Close", [this] { Hide(); });
    fields.Method("HandleBtnClick", [this] { HandleBtnClick(); });
}

void GachaGapFillingUI::ShowFor(GachaCard card, Action onSuccessfulPurchase) {
    const GachaCardDetails& details = TovakSDK::Gacha->GetCardDetails(card);
    m_GachaCard = card;
    m_OnSuccessfulPurchase = std::move(onSuccessfulPurchase);
    m_MissingCards = Shortfall(details.FragmentsNeeded(), details.CardData->FragmentCount);
    m_MissingPotions = Shortfall(details.UpgradePrice(), TovakSDK::Currency->GetCurrencyCount(Currency::Potion));
    // For a Common card short of 8 fragments and 150 potions, with 150 in a pouch, this is 72 + 77
    // = 149 gems.
    m_TotalCost = CostOfFragments(m_MissingCards, details.CardSO->Rarity) + CostOfPotions(m_MissingPotions);
    // Both calls read the members set above, so they have to come last.
    ReportOffer();
    ShowOffer();
}

void GachaGapFillingUI::ShowOffer() const {
    m_CardDetailsGO->SetActive(m_MissingCards > 0);
    m_MissingCardsTM->SetText(std::to_string(m_MissingCards));
    m_PotionDetailsGO->SetActive(m_MissingPotions > 0);
    m_MissingsPotionsTM->SetText(std::to_string(m_MissingPotions));
    // The colour reflects the balance at opening and is not updated while the panel stays open.
    m_TotalCostTM->SetText(Format(CanAfford() ? "<sprite=0>{0}" : "<sprite=0><color=red>{0}</color>", m_TotalCost));
    m_Canvas->SetEnabled(true);
    m_PanelGO->SetActive(true);
}

void GachaGapFillingUI::ReportOffer() const {
    const char* context = m_MissingCards == 0 ? "potions" : m_MissingPotions == 0 ? "fragments" : "both";
    TovakSDK::Stats->LogBQEvent(
        "gap_fill_shown", {{"context", context}, {"gems_required", m_TotalCost}, {"card_id", EnumName(m_GachaCard)}});
}

void GachaGapFillingUI::Hide() {
    m_Canvas->SetEnabled(false);
    m_PanelGO->SetActive(false);
}

bool GachaGapFillingUI::CanAfford() const {
    return TovakSDK::Currency->GetCurrencyCount(Currency::Jewel) >= m_TotalCost;
}

void GachaGapFillingUI::HandleBtnClick() {
    // Gems that a chest is still taking would pay twice; the offer stays open for a tap once they are gone.
    if (IAPUI::AreGemsInFlight())
        return;
    Hide();
    // A player short of gems leaves for the shop, so the card popup behind the offer closes too.
    // Nothing has been charged or granted at this point.
    if (!CanAfford()) {
        TovakSDK::Gacha->UI()->CardPopupUI()->Hide();
        TovakSDK::IAP->UI()->Show(IAPUI::k_GemsY);
        return;
    }

    // Payment and grants come before the callback, because the card popup's callback upgrades at
    // once and needs the fragments and potions in place.
    TovakSDK::Currency->ReduceCurrencyCountBy(Currency::Jewel, m_TotalCost);
    TovakSDK::Stats->PublishResourceSink(m_TotalCost, "Gap_Fill", EnumName(m_GachaCard));
    if (m_MissingCards > 0)
        TovakSDK::Gacha->AddCardFragments(m_GachaCard, m_MissingCards);
    if (m_MissingPotions > 0)
        TovakSDK::Currency->IncrementCurrencyCountBy(Currency::Potion, m_MissingPotions);
    // The member is emptied before the callback runs, so the callback cannot run twice for one
    // purchase, and one that opens a new offer keeps the action it sets.
    std::exchange(m_OnSuccessfulPurchase, {})();
}

} // namespace Tovak
