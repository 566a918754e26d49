#pragma once

#include "game/sdk/touch/ITouchReceiver.h"

namespace Tovak {

class GoodsZoneV2;

// Passes a tap on its collider to a goods zone.
class GoodsZoneV2TouchReceiver : public Component, public ITouchReceiver {
public:
    void Describe(Fields& fields) override;

    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;

private:
    Ref<GoodsZoneV2> m_GoodsZoneV2;
};

} // namespace Tovak
