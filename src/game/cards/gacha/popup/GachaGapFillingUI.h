#pragma once

#include "game/Game.h"
#include "game/cards/gacha/data/GachaCard.h"

namespace Tovak {

// Offers, for gems, exactly the fragments and potions that a card's next level still lacks.
class GachaGapFillingUI : public Component {
public:
    static constexpr int CostOfOneCommonCardInGems = 9;
    static constexpr int CostOfOneRareCardInGems = 27;

    // Potions are priced after the shop's pouch, which holds more in each era.
    static constexpr int BasePouchPotionCostInGems = 70;
    static constexpr int BasePotionInPouch = 150;

    void Describe(Fields& fields) override;

    void ShowFor(GachaCard card, Action onSuccessfulPurchase);
    void Hide();

    // Buys, or sends a player without the gems to the shop.
    void HandleBtnClick();

private:
    bool CanAfford() const;
    void ShowOffer() const;
    void ReportOffer() const;

    Ref<Canvas> m_Canvas;
    Ref<GameObject> m_PanelGO;
    Ref<GameObject> m_CardDetailsGO;
    Ref<Label> m_MissingCardsTM;
    Ref<GameObject> m_PotionDetailsGO;
    Ref<Label> m_MissingsPotionsTM;
    Ref<Label> m_TotalCostTM;

    GachaCard m_GachaCard = GachaCard::NONE;
    int m_MissingCards = 0;
    int m_MissingPotions = 0;
    int m_TotalCost = 0;
    Action m_OnSuccessfulPurchase;
};

} // namespace Tovak
