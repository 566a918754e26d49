#pragma once

#include "game/cards/gacha/data/GachaCardDetails.h"

namespace Tovak {

class GachaCardPopupUI;
class GachaCardUI;
class GachaCardsPanelUI;
class GachaChestInfoPopupUI;
class GachaRewardsUI;
class GachaGapFillingUI;
class TovakPool;

// The hub of the card screens. It owns them, and lends painted card views to whoever shows a card.
//
//     m_View = TovakSDK::Gacha->UI()->GetCardUIFor(card);
//     m_View->ShowUnder(m_CardSlot);
class GachaUI : public Component {
public:
    static constexpr std::string_view PoolKey = "GachaUI_PoolKey";

    // In place of a fragment count: those that the player has.
    static constexpr int k_OwnFragments = -1;

    void Describe(Fields& fields) override;
    void Init();

    // A view comes inactive and unplaced, and a tap on it opens the card's popup. Return it exactly once.
    Ref<GachaCardUI> GetCardUIFor(const GachaCardDetails& details, int overwriteFragmentCount = k_OwnFragments,
                                  std::string_view currencySource = {});
    Ref<GachaCardUI> GetCardUIFor(GachaCard card, int overwriteFragmentCount = k_OwnFragments,
                                  std::string_view currencySource = {});
    void UpdateCardUI(Ref<GachaCardUI> view, const GachaCardDetails& details);
    void ReturnCardToPool(Ref<GachaCardUI> view);

    void ShowCardsPanel();
    void HideCardsPanel();
    void ShowCardPopupUI(GachaCard card);
    void GiveReward(ChestType chestType, const std::vector<GachaReward>& rewards,
                    std::optional<GachaCurrencySource> source = {});

    Ref<GachaRewardsUI> RewardsUI() const { return m_GachaRewardsUI; }
    Ref<GachaChestInfoPopupUI> ChestInfoUI() const { return m_GachaChestInfoPopupUI; }
    Ref<GachaCardsPanelUI> CardsPanelUI() const { return m_GachaCardsPanelUI; }
    Ref<GachaCardPopupUI> CardPopupUI() const { return m_GachaCardPopupUI; }
    Ref<GachaGapFillingUI> GapsFillUI() const { return m_GachaGapFillingUI; }

private:
    Action PopupOpener(GachaCard card);

    Ref<GachaCardUI> m_CardTemplate;
    Ref<TovakPool> m_Pool;
    Ref<GachaRewardsUI> m_GachaRewardsUI;
    Ref<GachaChestInfoPopupUI> m_GachaChestInfoPopupUI;
    Ref<GachaCardsPanelUI> m_GachaCardsPanelUI;
    Ref<GachaCardPopupUI> m_GachaCardPopupUI;
    Ref<GachaGapFillingUI> m_GachaGapFillingUI;
};

} // namespace Tovak
