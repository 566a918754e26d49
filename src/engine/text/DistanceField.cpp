/*
 * Turns the coverage of a shape into signed distances to its edge, and resamples them.
 * FromCoverage seeds one grid of costs towards the inside and one towards the outside, spreads
 * both with SquaredDistances, and subtracts their roots. Halved and Sample then read the field
 * through At, which takes care of the borders.
 */
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

// As a cost it marks a texel that has no edge or shape of its own, and as a distance it means far
// outside.
constexpr float k_Far = 1e7f;

// Turns each texel's cost into the least squared distance plus cost over all texels. Along one line that is the lower
// envelope of a parabola for each texel, and the two axes can be done one after the other.
class SquaredDistances {
public:
    explicit SquaredDistances(glm::uvec2 size) : m_Size(size) {}

    void Spread(std::vector<float>& costs) {
        // Columns go first and rows then build on their results. A column without any seed stays
        // at `k_Far`, and the rows skip it.
        for (std::size_t x = 0; x < m_Size.x; ++x)
            SpreadLine(&costs[x], m_Size.x, m_Size.y);
        for (std::size_t y = 0; y < m_Size.y; ++y)
            SpreadLine(&costs[y * m_Size.x], 1, m_Size.x);
    }

private:
    struct Parabola {
        float Apex;
        float Cost;
        float LowestFrom;
    };

    // The parabolas hold copies of the costs, so the line can be overwritten in place. With one
    // seed of 0 at the second of four texels, the line becomes 1, 0, 1, 4.
    void SpreadLine(float* costs, std::size_t stride, std::size_t count) {
        m_Envelope.clear();
        for (std::size_t i = 0; i < count; ++i)
            if (costs[i * stride] < k_Far)
                Add({static_cast<float>(i), costs[i * stride], -k_Far});

        for (std::size_t i = 0, lowest = 0; i < count && !m_Envelope.empty(); ++i) {
            const auto position = static_cast<float>(i);
            // The starts grow along the envelope, so `lowest` never has to go back.
            while (lowest + 1 < m_Envelope.size() && m_Envelope[lowest + 1].LowestFrom < position)
                ++lowest;
            const float offset = position - m_Envelope[lowest].Apex;
            costs[i * stride] = m_Envelope[lowest].Cost + offset * offset;
        }
    }

    // Apexes must come in rising order, which also keeps the division from being by 0. A parabola
    // that starts no earlier than the new one is nowhere the lowest and is popped. The first one
    // stays, because costs under `k_Far` cannot cross as far down as its start.
    void Add(Parabola next) {
        for (; !m_Envelope.empty(); m_Envelope.pop_back()) {
            const Parabola& last = m_Envelope.back();
            // Where the two parabolas cross: apexes 0 and 4 with costs 0 and 8 give (8 / 4 + 4 +
            // 0) / 2 = 3, where both are 9 high.
            next.LowestFrom = ((next.Cost - last.Cost) / (next.Apex - last.Apex) + next.Apex + last.Apex) / 2;
            if (next.LowestFrom > last.LowestFrom)
                break;
        }
        m_Envelope.push_back(next);
    }

    glm::uvec2 m_Size;
    std::vector<Parabola> m_Envelope;
};

// A texel that is partly covered has the edge running through it, off its centre by as much as it lacks of a half.
float SeedCost(float coverage) {
    // A coverage of 0.3 gives an offset of 0.2 and a cost of 0.04; from 0.5 up the cost is 0.
    const float offset = std::max(0.0f, 0.5f - coverage);
    return coverage < 0.1f ? k_Far : offset * offset;
}

} // namespace

DistanceField DistanceField::FromCoverage(glm::ivec2 size, const std::vector<float>& coverage) {
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        toInside[i] = SeedCost(coverage[i]);
        toOutside[i] = SeedCost(1 - coverage[i]);
    }
    SquaredDistances transform{glm::uvec2(size)};
    transform.Spread(toInside);
    transform.Spread(toOutside);
    for (std::size_t i = 0; i < coverage.size(); ++i)
        toInside[i] = std::sqrt(toInside[i]) - std::sqrt(toOutside[i]);
    return {size, {}, std::move(toInside)};
}

DistanceField DistanceField::Halved() const {
    // An odd size rounds up, so 5 texels become 3, and At repeats the border for the half that is
    // lacking.
    DistanceField half{(Size + 1) / 2, Corner / 2.0f};
    for (int y = 0; y < Size.y; y += 2)
        for (int x = 0; x < Size.x; x += 2)
            half.Distances.push_back((At(x, y) + At(x + 1, y) + At(x, y + 1) + At(x + 1, y + 1)) / 8);
    return half;
}

float DistanceField::At(int x, int y) const {
    // Returns before the clamps, whose upper bound would lie below 0 in a field without texels.
    if (Distances.empty())
        return k_Far;
    const auto row = static_cast<std::size_t>(std::clamp(y, 0, Size.y - 1));
    const auto column = static_cast<std::size_t>(std::clamp(x, 0, Size.x - 1));
    return Distances[row * static_cast<std::size_t>(Size.x) + column];
}

float DistanceField::Sample(Vec2 point) const {
    // Values belong to texel centres, so half a texel comes off. At -0.25 the floor is -1 and the
    // weight 0.75, which agree below 0 as well.
    const Vec2 texel = point - Corner - 0.5f;
    const Vec2 weight = glm::fract(texel);
    const int x = FloorToInt(texel.x);
    const int y = FloorToInt(texel.y);
    return std::lerp(std::lerp(At(x, y), At(x + 1, y), weight.x), std::lerp(At(x, y + 1), At(x + 1, y + 1), weight.x),
                     weight.y);
}

} // namespace Engine
