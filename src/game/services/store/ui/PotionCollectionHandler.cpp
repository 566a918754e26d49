/*
 * Sells potions for gems from a list of offers, shown only to players whose economy experiment is
 * on. Each time the component is enabled it works out the amounts for the current era, writes them
 * on the labels and binds the buttons anew. A press runs HandlePurchase, which checks the gems,
 * takes them, reports the spending and sends the potions flying to the counter.
 */
#include "game/services/store/ui/PotionCollectionHandler.h"

#include "engine/content/Fields.h"
#include "engine/data/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/Stats.h"
#include "game/services/store/IAPManager.h"
#include "game/services/store/ui/IAPUI.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(PotionCollectionHandler);

void PotionCollectionHandler::OfferData::Describe(Fields& fields) {
    fields.Required("BasePotionAmount", BasePotionAmount);
    fields.Required("Cost", Cost);
    fields.Required("ValueTM", ValueTM);
    fields.Required("OfferBtn", OfferBtn);
    fields.Required("CollectTM", CollectTM);
}

void PotionCollectionHandler::Describe(Fields& fields) {
    fields.Required("m_Offers", m_Offers);
}

// The experiment flag counts once the values are locked. If that has already happened no event is
// awaited; otherwise the decision is left to OnEvent.
void PotionCollectionHandler::Awake() {
    if (TovakSDK::ABTest->IsLocked())
        CheckFeatureAvailability();
    else
        TovakSDK::Events->AddListener(this, {TovakEvent::ABTest::ABTestValuesLocked});
}

void PotionCollectionHandler::OnDestroy() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

// The event is not examined because Awake subscribes to just one.
void PotionCollectionHandler::OnEvent(TovakEvent, const IEventData&) {
    CheckFeatureAvailability();
}

void PotionCollectionHandler::CheckFeatureAvailability() {
    Object().SetActive(ABTestManager::IS_ECONOMY_ITERATION_AB_T1);
}

void PotionCollectionHandler::Initialize() {
    for (const OfferData& offer : m_Offers) {
        // Scaled from the base amount, not from the last result, so running this again in a later
        // era does not compound the scaling.
        const int amount = TovakSDK::GameLevel->GetScaledPotionsForEra(ToInt(offer.BasePotionAmount));
        offer.ValueTM->SetText(Format("{0}", amount));
        // OnEnable brings us here repeatedly. Without dropping the old connection, a press after
        // three enables would buy three times.
        offer.OfferBtn->OnClick.Disconnect(this);
        // Copied into the handler by value along with the amount, so a press pays out exactly what
        // the label showed when it was bound.
        const float cost = offer.Cost;
        const Ref<GameObject> from = offer.CollectTM;
        offer.OfferBtn->OnClick.Connect(
            this, [this, cost, amount, from] { HandlePurchase(cost, static_cast<float>(amount), from); });
    }
}

void PotionCollectionHandler::HandlePurchase(float cost, float potionAmount, Ref<GameObject> from) {
    Log::Info("Handle Purchase for Potion Offer");
    // Gems that a chest is still taking are not there to spend.
    if (TovakSDK::IAP->UI()->IsSpendingGems())
        return;
    // Too few gems: the shop shows where more are to be had, as the vault's draws do.
    if (TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Jewel) < cost) {
        TovakSDK::IAP->UI()->ShowAndMoveToGems();
        return;
    }
    // Both refusals return above this line, so a refused purchase leaves the wallet untouched. A
    // balance equal to the cost is enough: at a cost of 50, 50 gems buy and 49 lead to the shop.
    TovakSDK::Currency->ReduceCurrencyCountBy(Bindings::Currency::Jewel, cost);
    TovakSDK::Stats->PublishResourceSink(ToInt(cost), "Potion_Pouch", "Pouch");
    const Ref<GameObject> counter =
        TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel_Gacha, Bindings::Currency::Potion)->UICollectTransform();
    // The second number is the share of one icon, so that all icons together bring the full
    // amount. Were there 10 icons, 25 potions would travel as 2.5 each.
    TovakSDK::Currency->CollectCurrencyWithUIEffect(
        Bindings::Currency::Potion, {from}, {counter},
        {CollectionData::k_UsualIconCount, potionAmount / static_cast<float>(CollectionData::k_UsualIconCount)});
}

} // namespace Tovak
