#pragma once

#include "game/Game.h"

namespace Tovak {

class ActiveFTUEController;
class TownTrainV2;

// Hands a new player's first train of the first era to the hand-driven ride, under its experiment.
class TownFTUEManager : public Component {
public:
    void Describe(Fields& fields) override;

    // The whole ride before the first collection, only its fast loop before the second, and nothing afterwards.
    void SetFirstTrain(Ref<TownTrainV2> trainV2);

private:
    Ref<ActiveFTUEController> m_ActiveFTUEController;
};

} // namespace Tovak
