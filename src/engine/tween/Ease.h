#pragma once

#include "engine/data/Enum.h"

namespace Engine {

// How a change is spread over its time: In starts gently, Out ends gently. Back and Elastic overshoot.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
           InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

// The share of the change after a share of the time. Exactly 0 up to the start and exactly 1 from the end on.
float Eased(Ease ease, float time);

} // namespace Engine
