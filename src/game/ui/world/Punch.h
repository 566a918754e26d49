#pragma once

#include "engine/tween/Tween.h"
#include "game/Game.h"

namespace Tovak {

// The jolt of an amount that has just grown. One that is under way is left to finish.
inline void PunchAmount(Ref<GameObject> amount, Vec3 restingScale) {
    if (!Tween::IsTweening(amount))
        Tween::PunchScale(amount, 0.5f * restingScale, 0.15f, 2, 1).OnComplete(amount, [amount, restingScale] {
            amount->SetLocalScale(restingScale);
        });
}

} // namespace Tovak
