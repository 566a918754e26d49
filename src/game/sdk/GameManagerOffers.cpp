// The start-up offers, and the top bar that follows the cards and the shop.

#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/ui/GachaCardsPanelUI.h"
#include "game/cards/gacha/ui/GachaUI.h"
#include "game/cards/vault/VaultManager.h"
#include "game/cards/vault/offers/IAPVaultFastLaneOfferUI.h"
#include "game/cards/vault/offers/VaultIAPHandler.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/StarterBundle.h"
#include "game/services/store/ui/IAPNoAdsOfferPopupUI.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

// The argument can only add to what the panels report. With false while the shop is still open,
// the cards bar stays, so a caller that closes one panel need not know about the other.
void GameManager::SwitchTopPanel(bool hasCardsOrShopOpened) {
    const bool showsCardsBar =
        hasCardsOrShopOpened || TovakSDK::Gacha->UI()->CardsPanelUI()->IsOpen() || TovakSDK::IAP->UI()->IsPanelOpen();
    // Both calls read the same flag, so one bar is shown and the other hidden whichever way it
    // falls.
    TovakSDK::UIMenu->ShowPanel(showsCardsBar ? UIPanel::TopPanel_Gacha : UIPanel::TopPanel);
    TovakSDK::UIMenu->HidePanel(showsCardsBar ? UIPanel::TopPanel : UIPanel::TopPanel_Gacha);
}

// Each offer hands the next one on as its callback, in the order starter bundle, royal offer, fast
// lane. An offer that does not apply calls the next directly, so the chain goes on without it.
void GameManager::ShowStartupOfferChain() {
    const Ref<StarterBundle> bundle = TovakSDK::IAP->StarterBundle();
    if (!bundle->IsAvailable())
        return ShowRoyalOffer();
    bundle->ShowOfferPopupOncePerSession({Instance(), [] { ShowRoyalOffer(); }});
}

void GameManager::ShowRoyalOffer() {
    if (!ABTestManager::IS_NO_ADS_ROYAL_ITERATION_AB_T1)
        return ShowFastLaneOffer();
    TovakSDK::IAP->UI()->IAPRoyalNoAdsOfferPopupUI()->ShowOfferPopupOncePerSession(
        {Instance(), [] { ShowFastLaneOffer(); }});
}

void GameManager::ShowFastLaneOffer() {
    // Both the handler and its offer may be null.
    if (const Ref<VaultIAPHandler> offers = TovakSDK::IAP->VaultIAPHandler(); offers && offers->FastLaneOffer())
        offers->FastLaneOffer()->RevealOnStartup();
    // Does not depend on the offer above, only on the vault's slot being filled.
    if (TovakSDK::Vault)
        TovakSDK::Vault->TryPlayFastLaneUpsell();
}

} // namespace Tovak
