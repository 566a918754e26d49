/*
 * Runs the button from offer to unlock. SetupUnlocker stores the terms and arms it, Update greys
 * it by the wallet, and a tap hides the canvas and leads through two delays to the end of the
 * unlock. The price is compared here, not spent.
 */
#include "game/town/zones/UIBasedUnlocker.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/events/Transaction.h"
#include "game/sdk/wallet/CurrencyManager.h"

namespace Tovak {

REGISTER_CLASS(UIBasedUnlocker);

Ref<UIBasedUnlocker> UIBasedUnlocker::TakeFromPool(const GameObject& marker) {
    return PutUp(Type::UIBasedUnlocker, marker).As<UIBasedUnlocker>();
}

void UIBasedUnlocker::Describe(Fields& fields) {
    IUnlocker::Describe(fields);
    fields.Required("m_Canvas", m_Canvas);
    fields.Required("m_BuildTM", m_BuildTM);
}

void UIBasedUnlocker::Awake() {
    m_BuildTM->SetKey("BUILD");
    m_Button = Object().GetComponentInChildren<Button>(Inactive::Include);
}

// Checked each frame, so the button follows the wallet while it is up.
void UIBasedUnlocker::Update() {
    if (m_Button)
        m_Button->SetInteractable(IsReady());
}

// A price of 500 is met by exactly 500 coins. At zero or below the wallet is not asked.
bool UIBasedUnlocker::IsReady() const {
    return m_Config.Price <= 0 || TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::Coin) >= m_Config.Price;
}

void UIBasedUnlocker::SetupUnlocker(Config config, Action onUnlock) {
    m_Config = std::move(config);
    Arm(std::move(onUnlock));
    // A tap switched the canvas off, so a reused button has to get it back.
    m_Canvas->SetEnabled(true);
}

void UIBasedUnlocker::OnTapped() {
    m_Canvas->SetEnabled(false);
}

void UIBasedUnlocker::BeginUnlock() {
    TransactionEvent::Raise(Transaction::Type::UnlockInitiated, Transaction::Data::UnlockInitiated());
    const auto burst = [this] {
        TovakSDK::FX->PlayFX(m_Config.UnlockParticle, m_Config.ParticlePos);
        FinishAfter(m_Config.UnlockEndDelay);
    };
    // With the default delays the particle plays 1.5 seconds after this call and the unlock ends
    // 0.5 later, 2 seconds in total.
    ExecuteAfter(m_Config.UnlockStartDelay, {this, burst});
}

} // namespace Tovak
