/*
 * Lends out card views from one pool and passes requests on to the card screens. GetCardUIFor
 * takes a view from the pool and paints it, UpdateCardUI paints it again in place, and
 * ReturnCardToPool takes it back. Init has to come before the first loan, because it sets up the
 * pool under PoolKey.
 */
#include "game/cards/gacha/ui/GachaUI.h"

#include "engine/content/Fields.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/chest/GachaChestInfoPopupUI.h"
#include "game/cards/gacha/chest/GachaRewardsUI.h"
#include "game/cards/gacha/popup/GachaCardPopupUI.h"
#include "game/cards/gacha/popup/GachaGapFillingUI.h"
#include "game/cards/gacha/ui/GachaCardUI.h"
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/pools/TovakPool.h"

namespace Tovak {

REGISTER_CLASS(GachaUI);

namespace {

constexpr int k_ViewsMadeInAdvance = 5;

} // namespace

void GachaUI::Describe(Fields& fields) {
    fields.Required("m_CardTemplate", m_CardTemplate);
    fields.Required("m_Pool", m_Pool);
    fields.Required("m_GachaRewardsUI", m_GachaRewardsUI);
    fields.Required("m_GachaChestInfoPopupUI", m_GachaChestInfoPopupUI);
    fields.Required("m_GachaCardsPanelUI", m_GachaCardsPanelUI);
    fields.Required("m_GachaCardPopupUI", m_GachaCardPopupUI);
    fields.Required("m_GachaGapFillingUI", m_GachaGapFillingUI);
}

void GachaUI::Init() {
    // Set up before the screens below receive this hub, so that a view can be had from the moment
    // they know it.
    m_Pool->SetupPool(PoolKey, {m_CardTemplate, k_ViewsMadeInAdvance});
    m_GachaRewardsUI->Init(this);
    m_GachaCardsPanelUI->Init(this);
    m_GachaCardPopupUI->Init(this);
}

Ref<GachaCardUI> GachaUI::GetCardUIFor(const GachaCardDetails& details, int overwriteFragmentCount,
                                       std::string_view currencySource) {
    const auto view = m_Pool->GetFromPool<GachaCardUI>(PoolKey);
    // Painted on each loan, as a pooled view may still carry the card, count and tap action of its
    // previous borrower.
    GachaHelper::PaintGachaCardUI(*view, details, PopupOpener(details.Card), overwriteFragmentCount, currencySource);
    return view;
}

Ref<GachaCardUI> GachaUI::GetCardUIFor(GachaCard card, int overwriteFragmentCount, std::string_view currencySource) {
    return GetCardUIFor(TovakSDK::Gacha->GetCardDetails(card), overwriteFragmentCount, currencySource);
}

void GachaUI::UpdateCardUI(Ref<GachaCardUI> view, const GachaCardDetails& details) {
    // Paints the player's own count and no currency source, so an overwrite or source given to
    // GetCardUIFor does not outlast an update.
    GachaHelper::PaintGachaCardUI(*view, details, PopupOpener(details.Card), k_OwnFragments, {});
}

void GachaUI::ReturnCardToPool(Ref<GachaCardUI> view) {
    m_Pool->ReturnToPool(view);
}

Action GachaUI::PopupOpener(GachaCard card) {
    // Keeps the card and not its details. ShowCardPopupUI fetches those at the tap, so the popup
    // shows the card as it is then, even if the view was painted earlier.
    return {this, [this, card] { ShowCardPopupUI(card); }};
}

void GachaUI::ShowCardsPanel() {
    m_GachaCardsPanelUI->Show();
}

void GachaUI::HideCardsPanel() {
    m_GachaCardsPanelUI->Hide();
}

void GachaUI::ShowCardPopupUI(GachaCard card) {
    m_GachaCardPopupUI->ShowFor(TovakSDK::Gacha->GetCardDetails(card));
}

void GachaUI::GiveReward(ChestType chestType, const std::vector<GachaReward>& rewards,
                         std::optional<GachaCurrencySource> source) {
    m_GachaRewardsUI->GiveRewards(chestType, rewards, source);
}

} // namespace Tovak
