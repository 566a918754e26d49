/*
 * Collects for the player once the product is owned, and sells it until then. SagaMapV2 hands each
 * collected amount to TimeTravellerUI, which queues it and lets a single routine fly the amounts
 * to the wallet one by one. The offer on the map opens the popup, and a completed purchase hides
 * both. Since the coins are credited late, the queue is settled directly when focus is lost, at
 * quit, before a wipe and before a journey.
 */
#include "game/progression/eras/TimeTraveller.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTransition.h"
#include "game/progression/eras/SagaMapUIV2.h"
#include "game/progression/eras/SagaMapV2.h"
#include "game/progression/features/FeatureUnlocker.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/services/store/IAPManager.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(TimeTraveller);
REGISTER_CLASS(TimeTravellerUI);
REGISTER_CLASS(TimeTravellerPopupUI);
REGISTER_CLASS(TimeTravellerUpsellIngressUI);

namespace {

// The beats of one deposit.
constexpr double k_SecondsBeforeEntry = 0.3;
constexpr double k_SecondsBeforeCoins = 0.7;
constexpr double k_SecondsToLeave = 0.3;

} // namespace

void TimeTravellerScreen::Describe(Fields& fields) {
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_Parent", m_Parent);
    fields.Method("Close", [this] { Hide(); });
}

void TimeTravellerScreen::SetShown(bool isShown) {
    m_Canvas->SetEnabled(isShown);
    m_Parent->SetActive(isShown);
}

void TimeTravellerUpsellIngressUI::Describe(Fields& fields) {
    TimeTravellerScreen::Describe(fields);
    fields.Method("Btn_HandleClick", [this] { Btn_HandleClick(); });
}

// Can hide as well as show: when the feature is locked or the product is owned, the offer is
// switched off.
void TimeTravellerUpsellIngressUI::Show() {
    SetShown(TovakSDK::Features->IsUnlocked(FeatureID::TimeTraveller) && !TimeTraveller::IsOwned());
}

void TimeTravellerUpsellIngressUI::Btn_HandleClick() {
    m_TimeTraveller->PopupUI()->Show();
}

void TimeTravellerPopupUI::Describe(Fields& fields) {
    TimeTravellerScreen::Describe(fields);
    fields("m_IAPProduct", m_IAPProduct);
    fields.Required("m_PriceTM", m_PriceTM);
    fields.Method("Btn_HandlePurchaseTimeTraveller", [this] { Btn_HandlePurchaseTimeTraveller(); });
}

void TimeTravellerPopupUI::Show() {
    SetShown(true);
    // Without product details the label keeps the text it has.
    if (TovakSDK::IAP->GetProductDetailFor(m_IAPProduct))
        m_PriceTM->SetText(TovakSDK::IAP->GetDisplayPrice(m_IAPProduct));
}

void TimeTravellerPopupUI::Btn_HandlePurchaseTimeTraveller() {
    TovakSDK::IAP->BuyProduct(m_IAPProduct, {this, [this] {
                                                 Hide();
                                                 m_TimeTraveller->UpsellIngressUI()->Hide();
                                             }});
}

void TimeTravellerUI::Describe(Fields& fields) {
    TimeTravellerScreen::Describe(fields);
    fields.Required("m_UITransitionMove", m_UITransitionMove);
    fields.Required("m_DepositSourceTransform", m_DepositSourceTransform);
}

void TimeTravellerUI::DepositCollection(double amount) {
    m_DepositQueue.push_back(amount);
    // The exchange sets the flag and returns its old value, so only the first amount starts the
    // routine. Later ones join the queue that it is working through.
    if (!std::exchange(m_DepositRoutineRunning, true))
        StartRoutine(DepositAll());
}

// An amount stays in the queue until its coins fly, so that it can be settled at any moment.
Routine TimeTravellerUI::DepositAll() {
    while (!m_DepositQueue.empty()) {
        co_await Seconds(k_SecondsBeforeEntry);
        Show();
        m_UITransitionMove->TransitionIn();
        co_await Seconds(k_SecondsBeforeCoins);
        // Checked again, because SettleDeposits may have emptied the queue during the waits, and
        // front() on an empty deque is undefined.
        if (!m_DepositQueue.empty()) {
            // Set before the flight starts; if the callback came at once, setting it afterwards
            // would leave the routine waiting for ever.
            m_AreCoinsInTheAir = true;
            Deposit(m_DepositQueue.front(), {this, [this] { m_AreCoinsInTheAir = false; }});
            // Nothing suspends between the start of the flight and this removal, so a settlement
            // from another callback cannot find the amount still queued and credit it twice.
            m_DepositQueue.pop_front();
            co_await While([this] { return m_AreCoinsInTheAir; });
        }
        m_UITransitionMove->TransitionOut();
        co_await Seconds(k_SecondsToLeave);
        Hide();
    }
    // Reached only with an empty queue. An amount added while he slides out is found by the loop's
    // test, and one added after this line starts a new routine.
    m_DepositRoutineRunning = false;
}

void TimeTravellerUI::Deposit(double amount, Action onCollectionComplete) {
    TovakSDK::UIMenu->FlyToTopPanel(Bindings::Currency::Coin, m_DepositSourceTransform,
                                    CollectionData::InTenths(amount), std::move(onCollectionComplete));
}

// The queue is emptied before anything is credited, so a repeated call pays nothing twice. Coins
// already flying are no longer in it and are not touched here.
void TimeTravellerUI::SettleDeposits() {
    for (const double amount : std::exchange(m_DepositQueue, {}))
        TovakSDK::Currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, amount);
}

void TimeTravellerUI::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus)
        SettleDeposits();
}

bool TimeTraveller::IsOwned() {
    return TovakSDK::IAP->IS_TIME_TRAVELLER_ACQUIRED;
}

void TimeTraveller::Describe(Fields& fields) {
    fields.Required("m_TimeTravellerUI", m_TimeTravellerUI);
    fields.Required("m_TimeTravellerPopupUI", m_TimeTravellerPopupUI);
    fields.Required("m_TimeTravellerUpsellIngressUI", m_TimeTravellerUpsellIngressUI);
}

void TimeTraveller::Initialize(Ref<SagaMapV2> sagaMapV2) {
    m_SagaMapV2 = sagaMapV2;
    m_TimeTravellerUI->Initialize(this);
    m_TimeTravellerPopupUI->Initialize(this);
    m_TimeTravellerUpsellIngressUI->Initialize(this);

    // What was measured by the old town must not arrive in the new one.
    TovakSDK::DB->OnBeforeWipe.Connect(this, [this] { m_TimeTravellerUI->SettleDeposits(); });
}

void TimeTraveller::Activate() {
    // The offer belongs to the map, so with the map closed it is left hidden.
    if (m_SagaMapV2->UI()->IsOpen())
        m_TimeTravellerUpsellIngressUI->Show();
}

} // namespace Tovak
