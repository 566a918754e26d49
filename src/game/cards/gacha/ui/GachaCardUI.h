#pragma once

#include "game/cards/CardView.h"
#include "game/cards/gacha/data/GachaCardDetails.h"

namespace Tovak {

class CardsSliderUI;

// A card as every screen shows it: locked, not found, found with its level and fragments, or as an amount of currency.
// Get one from GachaUI.
class GachaCardUI : public CardView {
public:
    struct Data {
        GachaCardState CardState = GachaCardState::Locked;
        GachaRarity Rarity = GachaRarity::Common;
        int MinXPRequired = 0;
        std::string CardName;
        Ref<Sprite> CardIcon;
        int CardLevel = 0;
        int FragmentCount = 0;
        int CardMax = 0;
        Action OnCardClicked;
        bool IsCurrencyCard = false;
        Bindings::Currency Currency = Bindings::Currency::Coin;
        double CurrencyAmount = 0;
        std::string CurrencySource;
    };

    Ref<Label> CardNameTM;
    Ref<Label> CardLevelTM;
    Ref<Label> CurrencyDetailTM;
    Ref<Label> XPDetailTM;
    Ref<Image> CardIcon;
    Ref<Image> CurrencyDetailIcon;
    Ref<Tovak::CardsSliderUI> CardsSliderUI;
    Ref<Button> ThisButton;

    // The four faces.
    Ref<GameObject> ActiveCardUI;
    Ref<GameObject> CurrencyCardUI;
    Ref<GameObject> NotFoundUI;
    Ref<GameObject> LockedUI;

    void Describe(Fields& fields) override;

    void Configure(Data data);

    // Counts the fragments up to a new number.
    void AnimateCard(int newFragmentCount);

    // A currency card's amount flies to the top bar, and unless silent is credited as it lands.
    bool IsCurrencyCard() const { return m_Data.IsCurrencyCard; }
    Bindings::Currency GetCurrency() const { return m_Data.Currency; }
    void CollectCurrency(Action onComplete, bool isSilent = false);

    void HandleButtonClick();

protected:
    void Awake() override;

private:
    Ref<Label> m_NotFoundTM;
    Ref<GameObject> m_CommonCardBG;
    Ref<GameObject> m_RareCardBG;

    Data m_Data;
};

namespace GachaHelper {

// A currency card shows its stored amount, whatever the fragment count.
void PaintGachaCardUI(GachaCardUI& view, const GachaCardDetails& details, Action onCardClicked,
                      int overwriteFragmentCount, std::string_view currencySource);

} // namespace GachaHelper

} // namespace Tovak
