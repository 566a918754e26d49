#include "engine/ui/SignPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

namespace Engine {

namespace {

// In screen units: how far past an edge a move takes the box, so that rounding never leaves them touching.
constexpr float k_Gap = 1;

// How far around the box, in its own sizes, the rectangles that offer moves are sought: close first, then wider, and
// at last all of them, as a box that a panel and a bar hold between them needs.
constexpr float k_NearReach[] = {1, 3, 1e6f};

// The moves along one axis that the rectangles near the box offer, each once, shortest first, with the order in which
// each was first offered, and for each what it leaves the box sharing on that axis: one bit for each rectangle in the
// way. A move clears the box when its two axes share no rectangle, since two rectangles share an area exactly when they
// share both axes.
class AxisMoves {
public:
    struct Move {
        float Length;
        int Offered; // the first time
        bool OnScreen = false;
        bool WasTried = false; // at a closer reach, with every move of the other axis that was tried there
        bool IsWeighed = false;
    };

    AxisMoves(std::span<const Rect> inTheWay, int axis, float low, float high, Vec2 screen)
        : m_InTheWay(inTheWay), m_Axis(axis), m_Words((inTheWay.size() + 63) / 64), m_Low(low), m_High(high),
          m_Screen(screen) {}

    // Begins a reach anew; what the reach before offered counts as tried.
    void Begin() {
        m_Tried.clear();
        for (const Entry& entry : m_Entries)
            m_Tried.push_back(entry.Value);
        std::ranges::sort(m_Tried);
        m_Entries.clear();
        m_Offers = 0;
    }
    void Offer(float move) { m_Entries.push_back({move, {std::abs(move), m_Offers++}}); }
    // Drops the moves offered again and puts the rest in order, shortest first.
    void Settle() {
        std::ranges::stable_sort(m_Entries, {}, &Entry::Value);
        const auto repeated = std::ranges::unique(m_Entries, {}, &Entry::Value);
        m_Entries.erase(repeated.begin(), repeated.end());
        for (Entry& entry : m_Entries)
            entry.Move.WasTried = std::ranges::binary_search(m_Tried, entry.Value);
        std::ranges::sort(m_Entries, {}, [](const Entry& entry) { return entry.Move.Length; });
        m_Bits.assign(m_Entries.size() * m_Words, 0);
    }

    std::size_t Count() const { return m_Entries.size(); }
    float Value(std::size_t i) const { return m_Entries[i].Value; }
    // Weighs the move on first asking: the same sums as `Rect::Moved`, `Rect::Center` and `Rect::Shares` make.
    const Move& At(std::size_t i) {
        Entry& entry = m_Entries[i];
        if (!entry.Move.IsWeighed) {
            entry.Move.IsWeighed = true;
            const float low = m_Low + entry.Value;
            const float high = m_High + entry.Value;
            const float middle = (low + high) * 0.5f;
            entry.Move.OnScreen = middle >= m_Screen.x && middle <= m_Screen.y;
            std::uint64_t* bits = m_Bits.data() + i * m_Words;
            for (std::size_t r = 0; r < m_InTheWay.size(); ++r)
                if (low < m_InTheWay[r].Max[m_Axis] && m_InTheWay[r].Min[m_Axis] < high)
                    bits[r / 64] |= std::uint64_t{1} << (r % 64);
        }
        return entry.Move;
    }
    // Whether the two moves, weighed already, leave the box sharing no rectangle.
    bool SharesNoRectWith(std::size_t i, const AxisMoves& other, std::size_t j) const {
        const std::uint64_t* mine = m_Bits.data() + i * m_Words;
        const std::uint64_t* theirs = other.m_Bits.data() + j * m_Words;
        for (std::size_t w = 0; w < m_Words; ++w)
            if ((mine[w] & theirs[w]) != 0)
                return false;
        return true;
    }

private:
    struct Entry {
        float Value;
        Move Move;
    };

    std::span<const Rect> m_InTheWay;
    int m_Axis;
    std::size_t m_Words;
    float m_Low, m_High;
    Vec2 m_Screen; // its low and high edge on this axis
    std::vector<Entry> m_Entries;
    std::vector<float> m_Tried;
    std::vector<std::uint64_t> m_Bits;
    int m_Offers = 0;
};

} // namespace

// Every pair of an offered move across and one along is a move. The shortest that clears the box wins, then the one
// that ends nearest the middle of the screen, then the first offered. Each axis weighs its moves once, shortest first,
// and whether a pair clears the box is read from the two axes' bits; no pair longer than the best found so far is
// looked at, so that a sign held between a panel and a bar costs little more than one beside a bar.
std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> inTheWay, const Rect& screen) {
    if (std::ranges::none_of(inTheWay, [&](const Rect& rect) { return box.Shares(rect); }))
        return Vec2(0);

    const Vec2 toMiddle = screen.Center() - box.Center();
    AxisMoves across(inTheWay, 0, box.Min.x, box.Max.x, {screen.Min.x, screen.Max.x});
    AxisMoves along(inTheWay, 1, box.Min.y, box.Max.y, {screen.Min.y, screen.Max.y});
    for (const float reach : k_NearReach) {
        const Rect near = box.Grown(box.Size() * reach);
        across.Begin();
        along.Begin();
        across.Offer(0);
        along.Offer(0);
        for (const Rect& rect : inTheWay) {
            if (!near.Shares(rect))
                continue;
            across.Offer(rect.Max.x - box.Min.x + k_Gap);
            across.Offer(rect.Min.x - box.Max.x - k_Gap);
            along.Offer(rect.Max.y - box.Min.y + k_Gap);
            along.Offer(rect.Min.y - box.Max.y - k_Gap);
        }
        across.Settle();
        along.Settle();

        std::optional<Vec2> best;
        std::tuple<float, float, int, int> bestKey;
        // A move is at least as long as each of its two parts.
        const auto isBeyondBest = [&](float length) { return best && length > std::get<0>(bestKey); };
        for (std::size_t i = 0; i < across.Count(); ++i) {
            const AxisMoves::Move& x = across.At(i);
            if (isBeyondBest(x.Length))
                break;
            if (!x.OnScreen)
                continue;
            for (std::size_t j = 0; j < along.Count(); ++j) {
                const AxisMoves::Move& y = along.At(j);
                if (isBeyondBest(y.Length))
                    break;
                // A move tried at a closer reach cleared nothing then, and clears nothing now.
                if (!y.OnScreen || (x.WasTried && y.WasTried) || !across.SharesNoRectWith(i, along, j))
                    continue;
                const Vec2 move(across.Value(i), along.Value(j));
                const std::tuple key(glm::length(move), glm::length(toMiddle - move), x.Offered, y.Offered);
                if (!best || key < bestKey) {
                    best = move;
                    bestKey = key;
                }
            }
        }
        if (best)
            return best;
    }
    return std::nullopt;
}

} // namespace Engine
