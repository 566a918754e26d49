/*
 * Holds the display, hold-to-upgrade and coin effects that zones share. The functions keep no
 * state of their own: the caller passes in the objects or the handler, and stops the repeating
 * routine itself.
 */
#include "game/town/zones/ZoneHelper.h"

#include "engine/data/Random.h"
#include "engine/tween/Tween.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/ui/hud/UIMenuManager.h"

namespace Tovak {

namespace {

constexpr float k_PopInSeconds = 0.3f;
constexpr float k_PopInStagger = 0.15f;
constexpr double k_HoldRepeatSeconds = 0.1;

} // namespace

// Each display starts 0.15 seconds after the one before, so the third starts at 0.3 and is full
// size at 0.6.
void ZoneHelper::PopIn(const std::vector<Ref<GameObject>>& displays) {
    float delay = 0;
    for (const Ref<GameObject>& display : displays) {
        display->SetActive(true);
        // Read before the scale is set to zero, or the tween would have zero as its target.
        const Vec3 fullSize = display->LocalScale();
        display->SetLocalScale(Vec3(0));
        Tween::Scale(display, fullSize, k_PopInSeconds).Ease(Ease::OutBack).Delay(delay);
        delay += k_PopInStagger;
    }
}

void ZoneHelper::ShowDisplays(const std::vector<Ref<GameObject>>& displays, Ref<GameObject> hiddenDisplay,
                              bool isAvailable) {
    for (const Ref<GameObject>& display : displays)
        display->SetActive(isAvailable);
    if (hiddenDisplay)
        hiddenDisplay->SetActive(!isAvailable);
}

// Waits before the first try, so a press shorter than a tenth of a second buys nothing here. The
// loop has no end of its own and goes on whatever Upgrade does.
Routine ZoneHelper::UpgradePropertyEvery(Ref<ZoneUpgradeHandler> handler, UpgradeProperty property) {
    while (true) {
        co_await Seconds(k_HoldRepeatSeconds);
        handler->Upgrade(property);
    }
}

void ZoneHelper::FlyUpgradeCoins(Ref<GameObject> target, bool isSilent, Action onLanded) {
    const Ref<GameObject> counter =
        TovakSDK::UIMenu->GetCurrencyInfoUI(UIPanel::TopPanel, Bindings::Currency::Coin)->UICollectTransform();
    // The upper bound is exclusive, which makes it one or two coins. They start in screen space
    // and end in world space.
    TovakSDK::Currency->SpendCurrencyWithUIEffect(Bindings::Currency::Coin, {counter, UISpace::Screen},
                                                  {target, UISpace::World}, Random::Range(1, 3), isSilent,
                                                  std::move(onLanded));
}

} // namespace Tovak
