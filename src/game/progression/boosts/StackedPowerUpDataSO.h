#pragma once

#include "game/progression/boosts/IPowerUpDataSO.h"

namespace Tovak {

// A boost whose activations add up.
class StackedPowerUpDataSO : public IPowerUpDataSO {
public:
    // No more time is offered once one more activation would reach this many seconds.
    float StackUptoRuntime = 0;

    // Whether an install's first activation takes no video.
    bool HasInitialFreeOffer = false;

    // For show only: what the boost does is up to its readers.
    float Multiplier = 2;
    std::string MultiplierTM = "x2";

    // Localization keys.
    std::string HeaderText;
    std::string InitialDescriptionText;
    std::string FreeDescriptionText;
    std::string InProgressDescriptionText;

    void Describe(Fields& fields) override;
};

} // namespace Tovak
