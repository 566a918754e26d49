/*
 * Runs one era's income through its cycle: a bar fills for the time left, the button then wakes
 * and bobs, and a click sends the coins off and calls back. Setup starts the cycle and ClearSetup
 * ends it, so that a pooled widget can serve another era. For an owner of the time traveller the
 * button does not wake; ForceComplete calls back without sending coins.
 */
#include "game/progression/eras/SagaMapPassiveIncomeUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/progression/eras/TimeTraveller.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/support/LargeNumberCalculator.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/ui/TovakProgressBar.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

REGISTER_CLASS(SagaMapPassiveIncomeUI);

namespace {

constexpr float k_BobHeight = 10;
constexpr float k_BobSeconds = 0.8f;

} // namespace

void SagaMapPassiveIncomeUI::Describe(Fields& fields) {
    fields.Required("m_ProgressBar", m_ProgressBar);
    fields.Required("m_CollectButton", m_CollectButton);
    fields.Required("m_CoinSpawnTransform", m_CoinSpawnTransform);
    fields.Required("m_InProgressUI", m_InProgressUI);
    fields.Required("m_CollectUI", m_CollectUI);
    fields.Required("m_CollectAmountTM", m_CollectAmountTM);
    fields.Required("m_CoinImage1", m_CoinImage1);
    fields.Required("m_CoinImage2", m_CoinImage2);
    fields.Required("m_TimeTravellerIcon", m_TimeTravellerIcon);
    fields.Method("HandleClick", [this] { HandleClick(); });
}

void SagaMapPassiveIncomeUI::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::IAP::ProductPurchased});
}

void SagaMapPassiveIncomeUI::OnDisable() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void SagaMapPassiveIncomeUI::Setup(double currencyValue, TimeSpan timeLeft, double totalCollectTime,
                                   Action onCollectCallback) {
    m_CurrencyToCollect = currencyValue;
    m_OnCollectCallback = std::move(onCollectCallback);
    m_CollectAmountTM->SetText(LargeNumberCalculator::FormatNumber(currencyValue));
    for (const Ref<Image>& coin : {m_CoinImage1, m_CoinImage2})
        coin->SetSprite(TovakSDK::Currency->GetCoinIconForLevel());
    m_TimeTravellerIcon->SetActive(TimeTraveller::IsOwned());
    // Has to come before the branch below: for an owner of the time traveller EnableForCollection
    // returns at once, and this waiting state is the one that stays.
    ShowReady(false);

    const double seconds = timeLeft.TotalSeconds();
    if (seconds <= 0) {
        m_ProgressBar->SetProgressTo(1);
        EnableForCollection();
        return;
    }
    // With 25 of 100 seconds left the bar starts at 0.75 and takes 25 seconds to reach 1.
    m_ProgressBar->SetProgressTo(static_cast<float>(1 - seconds / totalCollectTime));
    m_ProgressBar->ProgressTo(1, static_cast<float>(seconds), {this, &SagaMapPassiveIncomeUI::EnableForCollection});
}

void SagaMapPassiveIncomeUI::ShowReady(bool isReady) {
    m_CollectButton->SetInteractable(isReady);
    m_InProgressUI->SetActive(!isReady);
    m_CollectUI->SetActive(isReady);
}

// Stopping the bar keeps its callback from reaching a widget that is back in the pool. The tween
// goes before the position is reset, or it would move the widget again.
void SagaMapPassiveIncomeUI::ClearSetup() {
    m_ProgressBar->StopProgress();
    m_CollectButton->SetInteractable(false);
    m_CollectionReadyTween.Kill();
    Object().SetLocalPosition({});
}

void SagaMapPassiveIncomeUI::EnableForCollection() {
    if (TimeTraveller::IsOwned())
        return;
    ShowReady(true);
    // Bobs between the present y and 10 above it, so the widget must be at its resting place when
    // this starts.
    m_CollectionReadyTween = Tween::LocalMoveY(Object(), Object().LocalPosition().y + k_BobHeight, k_BobSeconds)
                                 .Ease(Ease::InOutSine)
                                 .Loops(Tween::k_Forever, LoopType::Yoyo);
}

void SagaMapPassiveIncomeUI::HandleClick() {
    if (!m_CollectButton->IsInteractable())
        return;
    // Off at once, so that a second click stops at the check above.
    m_CollectButton->SetInteractable(false);
    m_CollectionReadyTween.Kill();
    TovakSDK::UIMenu->FlyToTopPanel(Bindings::Currency::Coin, m_CoinSpawnTransform,
                                    CollectionData::InTenths(m_CurrencyToCollect));
    // Comes last, because SagaMapUIV2's callback returns this widget to the pool and may set it up
    // again.
    m_OnCollectCallback();
}

void SagaMapPassiveIncomeUI::ForceComplete() {
    if (!TimeTraveller::IsOwned())
        return;
    m_CollectionReadyTween.Kill();
    m_OnCollectCallback();
}

// The purchase may have been the time traveller. Income that was waiting for a click is then
// handed over, while a bar still running is left to finish.
void SagaMapPassiveIncomeUI::OnEvent(TovakEvent, const IEventData&) {
    m_TimeTravellerIcon->SetActive(TimeTraveller::IsOwned());
    if (m_CollectButton->IsInteractable())
        ForceComplete();
}

} // namespace Tovak
