/*
 * Draws the price of a card's next level and decides which button the popup offers. Configure
 * compares the player's fragments and money with the card's needs, colours what falls short and
 * passes the verdict to GachaCardPopupUI, which uses it when the button is tapped. The popup calls
 * Configure on each paint and DisableButton when an upgrade starts.
 */
#include "game/cards/gacha/popup/GachaUpgradeBtnUI.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/cards/gacha/GachaManager.h"
#include "game/cards/gacha/popup/GachaCardPopupUI.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/support/Helper.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/hud/MenuBar.h"

namespace Tovak {

REGISTER_CLASS(GachaUpgradeBtnUI);

namespace {

// These indices go into the sprite tags of the price text and must match the sprites that the
// label uses. GachaGapFillingUI writes the gem's 0 directly into its own text.
constexpr int k_GemSprite = 0;
constexpr int k_PotionSprite = 1;

bool IsShopReachable() {
    // There may be no menu bar, so it is checked first; the level number or the unlocked feature
    // can then still open the shop.
    const Ref<MenuBar> menu = MenuBar::Current();
    return (menu && menu->IsMenuBarItemUnlocked(MenuBarItem::SHOP)) || TovakSDK::GameLevel->CurrentLevelNumber() > 1 ||
           TovakSDK::Features->IsUnlocked(FeatureID::Shop);
}

} // namespace

void GachaUpgradeBtnUI::Describe(Fields& fields) {
    fields.Required("m_ThisBtn", m_ThisBtn);
    fields.Required("m_GemTM", m_GemTM);
    fields.Required("m_CardFragmentTM", m_CardFragmentTM);
    fields.Required("m_UpgradeBtnGO", m_UpgradeBtnGO);
    fields.Required("m_GoToShopBtnGO", m_GoToShopBtnGO);
    fields.Required("m_CardPopupUI", m_CardPopupUI);
}

void GachaUpgradeBtnUI::Configure(const GachaCardDetails& details) {
    using enum GachaCardPopupUI::GachaAvailabilityState;
    const Bindings::Currency currency = GachaManager::UpgradeCurrency();
    const int have = ToInt(details.CardData->FragmentCount);
    const int need = ToInt(details.FragmentsNeeded());
    const bool lacksFragments = have < need;
    const bool lacksMoney = TovakSDK::Currency->GetCurrencyCount(currency) < details.UpgradePrice();

    // Undoes DisableButton. The button stays tappable even when something is missing, because the
    // tap then leads to an offer.
    m_ThisBtn->SetInteractable(true);
    m_CardFragmentTM->SetText(lacksFragments ? Format("<color=red>{0}</color>/{1}", have, need)
                                             : Helper::ProgressCounter(have, need));
    m_GemTM->SetText(Format(lacksMoney ? "<sprite={0}><color=red>{1}</color>" : "<sprite={0}>{1}",
                            currency == Bindings::Currency::Potion ? k_PotionSprite : k_GemSprite,
                            ToInt(details.UpgradePrice())));
    // Fragments take precedence: with 12 of 20 fragments and too little money, the popup hears
    // NOT_ENOUGH_CARDS.
    m_CardPopupUI->SetAvailability(lacksFragments ? NOT_ENOUGH_CARDS : lacksMoney ? NOT_ENOUGH_GEMS : AVAILABLE);

    const bool isFound = details.CardData->CardState == GachaCardState::Found;
    // At most one of the two objects is shown: the upgrade for a found card, the way to the shop
    // for any other.
    m_UpgradeBtnGO->SetActive(isFound && IsShopReachable());
    m_GoToShopBtnGO->SetActive(!isFound && IsShopReachable());
}

void GachaUpgradeBtnUI::DisableButton() {
    m_ThisBtn->SetInteractable(false);
}

} // namespace Tovak
