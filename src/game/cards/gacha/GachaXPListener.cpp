/*
 * Unlocks cards on each experience update by walking the locked list from its front and stopping
 * at the first card that needs more than the new total.
 */
#include "game/cards/gacha/GachaXPListener.h"

#include "game/cards/gacha/GachaManager.h"
#include "game/progression/xp/XPManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(GachaXPListener);

void GachaXPListener::OnEnable() {
    TovakSDK::Events->AddListener(this, {TovakEvent::XP::Updated});
}

void GachaXPListener::OnDisable() {
    if (TovakSDK::Events)
        TovakSDK::Events->RemoveListenerFromAllEvents(this);
}

void GachaXPListener::OnEvent(TovakEvent, const IEventData& data) {
    const auto* update = data.As<XPUpdatedEventData>();
    if (!update)
        return;
    // A copy, since each unlock shortens the list.
    for (const GachaCardDetails& locked : std::vector(TovakSDK::Gacha->SortedLockedGachaList())) {
        // Stopping early relies on the list being in rising order of MinXP. A card whose MinXP
        // equals NewXP is unlocked.
        if (locked.CardSO->MinXP > update->NewXP)
            break;
        TovakSDK::Gacha->UnlockCard(locked.Card);
    }
}

} // namespace Tovak
