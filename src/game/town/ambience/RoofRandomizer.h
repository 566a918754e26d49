#pragma once

#include "game/Game.h"

#include <array>

namespace Tovak {

// Authoring: gives each house below it one of its roofs, the same for the same seed. A house is an object with a child
// named Dome, FlatRoof, GableRoof or SecondStorey; one that shows two or three of them is meant so, and left alone.
class RoofRandomizer : public Component {
public:
    void Describe(Fields& fields) override;

    void RandomizeAllRoofs();

    float GetTotalPercentage() const;
    int GetLastProcessedCount() const { return m_LastProcessedCount; }

protected:
    void OnLoaded() override;

private:
    std::string_view SelectRandomRoof(RandomGenerator& random) const;
    void RandomizeBelow(const GameObject& parent, RandomGenerator& random, std::string& warnings);
    void RandomizeHouse(const GameObject& house, RandomGenerator& random, std::string& warnings);

    // In the order named above.
    std::array<float, 4> m_Percentages{25, 25, 25, 25};
    int m_RandomSeed = 12345;
    int m_LastProcessedCount = 0;
};

} // namespace Tovak
