/*
 * Paints one card view from a single Data value and runs its fragment count, currency flight and
 * tap. GachaHelper::PaintGachaCardUI turns a card's details into that Data and hands it to
 * Configure, which stores it in m_Data and sets the faces, labels and icons. AnimateCard,
 * CollectCurrency and HandleButtonClick read m_Data later, so they act on what was painted last
 * and need a Configure before them.
 */
#include "game/cards/gacha/ui/GachaCardUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/ui/CardsSliderUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(GachaCardUI);

namespace {

// A double, like the amount that CollectCurrency divides by it: 12 jewels give five shares of 2.4,
// with no rounding here.
constexpr double k_FlyingIcons = 5;

} // namespace

void GachaCardUI::Describe(Fields& fields) {
    fields.Required("CardNameTM", CardNameTM);
    fields.Required("CardLevelTM", CardLevelTM);
    fields("m_NotFoundTM", m_NotFoundTM);
    fields.Required("CurrencyDetailTM", CurrencyDetailTM);
    fields.Required("XPDetailTM", XPDetailTM);
    fields.Required("CardIcon", CardIcon);
    fields.Required("CurrencyDetailIcon", CurrencyDetailIcon);
    fields.Required("CardsSliderUI", CardsSliderUI);
    fields.Required("ThisButton", ThisButton);
    fields.Required("ActiveCardUI", ActiveCardUI);
    fields.Required("CurrencyCardUI", CurrencyCardUI);
    fields.Required("NotFoundUI", NotFoundUI);
    fields.Required("LockedUI", LockedUI);
    fields.Required("m_CommonCardBG", m_CommonCardBG);
    fields.Required("m_RareCardBG", m_RareCardBG);
}

void GachaCardUI::Awake() {
    // Connected once per view. The handler looks up the action in m_Data at the tap, so a reused
    // view needs no new connection when it is painted for another card.
    ThisButton->OnClick.Connect(this, &GachaCardUI::HandleButtonClick);
}

void GachaCardUI::Configure(Data data) {
    m_Data = std::move(data);
    // A currency card fails this test whatever its CardState, so its face does not appear together
    // with one of the three state faces.
    const auto isIn = [this](GachaCardState state) { return !IsCurrencyCard() && m_Data.CardState == state; };
    LockedUI->SetActive(isIn(GachaCardState::Locked));
    NotFoundUI->SetActive(isIn(GachaCardState::NotFound));
    ActiveCardUI->SetActive(isIn(GachaCardState::Found));
    CurrencyCardUI->SetActive(IsCurrencyCard());
    m_CommonCardBG->SetActive(m_Data.Rarity == GachaRarity::Common);
    m_RareCardBG->SetActive(m_Data.Rarity != GachaRarity::Common);

    CardNameTM->SetKey(m_Data.CardName);
    CardIcon->SetSprite(m_Data.CardIcon);
    CardLevelTM->SetText(std::to_string(m_Data.CardLevel));
    XPDetailTM->SetText(std::to_string(m_Data.MinXPRequired));
    CardsSliderUI->Configure({m_Data.FragmentCount, m_Data.CardMax});
    // The one label that Describe does not require, hence the null check.
    if (m_NotFoundTM)
        m_NotFoundTM->SetKey("Not Found");

    // For an ordinary card the currency icon and label keep what they last showed; CurrencyCardUI
    // was switched off above.
    if (!IsCurrencyCard())
        return;
    CurrencyDetailIcon->SetSprite(TovakSDK::Currency->GetCurrencySprite(m_Data.Currency));
    CurrencyDetailTM->SetText(m_Data.Currency == Bindings::Currency::Coin
                                  ? LargeNumberCalculator::FormatNumber(m_Data.CurrencyAmount)
                                  : Format("{0}", m_Data.CurrencyAmount));
}

void GachaCardUI::AnimateCard(int newFragmentCount) {
    // The maximum is that of the last Configure, and m_Data.FragmentCount keeps its old value.
    CardsSliderUI->ProgressTo({newFragmentCount, m_Data.CardMax});
}

void GachaCardUI::CollectCurrency(Action onComplete, bool isSilent) {
    const UIPanel topBar = ABTestManager::IS_ECONOMY_ITERATION_AB_T1 ? UIPanel::TopPanel_Gacha : UIPanel::TopPanel;
    const Ref<GameObject> counter = TovakSDK::UIMenu->GetCurrencyInfoUI(topBar, m_Data.Currency)->UICollectTransform();
    TovakSDK::Currency->CollectCurrencyWithUIEffect(m_Data.Currency, {CardIcon->Object()}, {counter},
                                                    {k_FlyingIcons, m_Data.CurrencyAmount / k_FlyingIcons}, isSilent,
                                                    std::move(onComplete));
    // Reported for jewels alone, at once and for silent calls too, without waiting for onComplete.
    if (m_Data.Currency == Bindings::Currency::Jewel)
        TovakSDK::Stats->PublishResourceSource(ToInt(m_Data.CurrencyAmount), "Chest",
                                               m_Data.CurrencySource.empty() ? "Unattributed" : m_Data.CurrencySource);
}

void GachaCardUI::HandleButtonClick() {
    m_Data.OnCardClicked();
}

void GachaHelper::PaintGachaCardUI(GachaCardUI& view, const GachaCardDetails& details, Action onCardClicked,
                                   int overwriteFragmentCount, std::string_view currencySource) {
    const std::optional<Bindings::Currency> currency = CurrencyOf(details.Card);
    // With 12 fragments stored and an overwrite of 7, an ordinary card shows 7 and a currency card
    // 12. An overwrite of k_OwnFragments (-1) gives 12 for both.
    const bool showsOwn = currency || overwriteFragmentCount == GachaUI::k_OwnFragments;
    const double count = showsOwn ? details.CardData->FragmentCount : overwriteFragmentCount;
    // The designators must keep the order in which Data declares its fields. Coin is a mere filler
    // in Currency when the card is no currency card, so ask IsCurrencyCard first.
    view.Configure({.CardState = details.CardData->CardState,
                    .Rarity = details.CardSO->Rarity,
                    .MinXPRequired = details.CardSO->MinXP,
                    .CardName = details.CardSO->Name,
                    .CardIcon = currency == Bindings::Currency::Coin
                                    ? TovakSDK::Currency->GetCoinPicturesForLevel().Heap
                                    : details.CardSO->Icon,
                    .CardLevel = details.CardData->CurrentLevel,
                    .FragmentCount = ToInt(count),
                    .CardMax = ToInt(details.FragmentsNeeded()),
                    .OnCardClicked = std::move(onCardClicked),
                    .IsCurrencyCard = currency.has_value(),
                    .Currency = currency.value_or(Bindings::Currency::Coin),
                    .CurrencyAmount = count,
                    .CurrencySource = std::string(currencySource)});
}

} // namespace Tovak
