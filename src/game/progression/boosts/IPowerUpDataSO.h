#pragma once

#include "game/services/ads/PlacementId.h"

namespace Tovak {

// What any kind of boost is called, how long one activation lasts in seconds, and which video pays for it.
class IPowerUpDataSO : public Asset {
public:
    std::string Title;
    float RunTime = 0;
    Ref<Sprite> Icon;
    Tovak::PlacementId PlacementId{};

    void Describe(Fields& fields) override;
};

} // namespace Tovak
