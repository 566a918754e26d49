#pragma once

#include "game/Game.h"

namespace Tovak {

// What the player sees while the stand-in of the ad service plays an ad. Content wires CloseEarly to a button.
class LocalAdView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<GameObject> m_Screen;
    Ref<GameObject> m_RewardNotice;
    Ref<Label> m_Countdown;
    Ref<Image> m_Progress;
};

} // namespace Tovak
