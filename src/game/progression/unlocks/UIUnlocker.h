#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"

#include <deque>

namespace Tovak {

NAMED_ENUM(UIUnlockEffectType, Secondary, ProfitBoost, Gacha, SpeedBoost, ShopUI, Saga, LimitedEditionZone,
           StarterBundle, Piggy, NoAdsRoyal, VaultFastlane);

// The icon that flies, and the sparkles that it trails.
class UIUnlockTweeningObject : public Component {
public:
    Ref<Image> IconImage;
    Ref<GameObject> TrailFX;

    void Describe(Fields& fields) override;
};

// Without an icon of its own, an effect shows the one that its object has. Times are in seconds.
struct UIUnlockEffectConfig {
    Ref<UIUnlockTweeningObject> TweeningObject;
    Ref<Sprite> OverwriteIcon;
    float ScaleTime = 0.5f;
    float WaitTimeBeforeMove = 0.75f;
    float MoveTime = 0.5f;

    void Describe(Fields& fields);
};

using UIUnlockEffectDict = SerializedDictionary<UIUnlockEffectType, UIUnlockEffectConfig>;

// Presents a new feature: its icon pops up in the middle of the screen and flies to the button that opens it.
class UIUnlocker : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override {}

    // `onUnlocked` runs when the icon has landed, or at once for a type without an effect. Effects wait their turn.
    void Unlock(UIUnlockEffectType unlockEffectType, Ref<GameObject> target, Action onUnlocked = {});
    bool IsPlaying() const { return !m_Requests.empty(); }

private:
    struct Request {
        UIUnlockEffectConfig Config;
        Ref<GameObject> Target;
        Action OnUnlocked;
    };

    Routine PlayFirstRequest();

    Ref<Canvas> m_PanelCanvas;
    Ref<CanvasGroup> m_CanvasGroup;
    UIUnlockEffectDict m_UIUnlockEffectDict;

    // The first is playing.
    std::deque<Request> m_Requests;
};

} // namespace Tovak
