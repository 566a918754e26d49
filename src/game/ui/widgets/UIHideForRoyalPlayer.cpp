/*
 * Checks for ownership when enabled and again on each purchase event, and hides the target if the
 * product is owned. Nothing here shows it again. The listener is registered on enabling and
 * removed on disabling.
 */
#include "game/ui/widgets/UIHideForRoyalPlayer.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/services/store/IAPManager.h"

namespace Tovak {

REGISTER_CLASS(UIHideForRoyalPlayer);

void UIHideForRoyalPlayer::Describe(Fields& fields) {
    fields("m_Target", m_Target);
    fields("m_DeactivateGameObject", m_DeactivateGameObject);
}

void UIHideForRoyalPlayer::OnEnable() {
    if (TovakSDK::Events)
        TovakSDK::Events->AddListener(this, {TovakEvent::IAP::ProductPurchased});
    // Covers a purchase made before this component began to listen.
    Evaluate();
}

void UIHideForRoyalPlayer::OnDisable() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void UIHideForRoyalPlayer::Evaluate() {
    // An exception is logged here instead of reaching OnEnable or whoever sent the event.
    try {
        if (TovakSDK::IAP && TovakSDK::IAP->IS_ROYAL_NO_ADS_ACQUIRED)
            Hide();
    } catch (const std::exception& error) {
        Log::Error("[UIHideForRoyalPlayer] '{}' failed to evaluate: {}", Object().Name(), error.what());
    }
}

void UIHideForRoyalPlayer::Hide() {
    GameObject& target = m_Target ? *m_Target : Object();
    if (m_DeactivateGameObject)
        return target.SetActive(false);

    const Ref<CanvasGroup> existing = target.GetComponent<CanvasGroup>();
    // A group already there is reused, so hiding twice does not add a second one.
    CanvasGroup& group = *(existing ? existing : target.AddComponent<CanvasGroup>());
    group.Alpha = 0;
    group.IsInteractable = false;
    group.BlocksHits = false;
}

} // namespace Tovak
