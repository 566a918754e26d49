#pragma once

#include "platform/services/AdService.h"

namespace Tovak {

// One paid impression, as the ad service described it when it paid.
using AdInfoSnapshot = Platform::AdInfo;

} // namespace Tovak
