/*
 * Chooses places for models on a grid in the object's own space and turns them into draw items.
 * Compose first marks the squares taken by what must be avoided, then walks the cells: SpotIn
 * offers at most one spot for each, the free ones go to Plant. Every random choice hashes the
 * cell, a purpose and the seed, so a cell's outcome does not depend on the order of the walk.
 */
#include "engine/render/Scatter.h"

#include "engine/content/Fields.h"
#include "engine/render/Model.h"
#include "engine/render/Noise.h"

#include <map>

namespace Engine {

REGISTER_CLASS(Scatter);

namespace {

// Each purpose gives a cell a separate random number. PurposeCount must stay last, as Chance uses
// it as a stride, and reordering the others changes existing layouts.
enum Purpose { AlongX, AlongZ, Stray, Kind, Turn, Size, Brightness, Warmth, PurposeCount };

// Which small squares of an area lie under or near the meshes that it is shown.
class Occupancy {
public:
    // m_Last is the last square, not the count: an area of 10 by 7 gives (3, 2), so 4 by 3
    // squares. IndexOf reads m_Last, which must therefore be declared before m_IsTaken.
    Occupancy(const Bounds& area, float margin)
        : m_Corner(area.Min.x, area.Min.z), m_Last(Vec2(area.Size().x, area.Size().z) / k_Square), m_Margin(margin),
          m_IsTaken(IndexOf(m_Last) + 1) {}

    void Add(const Mesh& mesh, const Mat4& matrix) {
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            std::array<Vec2, 3> corners;
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec4 point = matrix * Vec4(mesh.Vertices[mesh.Indices[i + k]].Position, 1);
                // Height is dropped, so a part high overhead takes the ground below it too.
                corners[k] = {point.x, point.z};
            }
            AddTriangle(corners);
        }
    }

    bool IsTaken(Vec2 point) const { return m_IsTaken[IndexOf(SquareOf(point))]; }

private:
    static constexpr float k_Square = 3;

    void AddTriangle(const std::array<Vec2, 3>& corners) {
        const glm::ivec2 low = SquareOf(glm::min(corners[0], glm::min(corners[1], corners[2])) - m_Margin);
        const glm::ivec2 high = SquareOf(glm::max(corners[0], glm::max(corners[1], corners[2])) + m_Margin);
        for (glm::ivec2 square = low; square.y <= high.y; ++square.y) {
            for (square.x = low.x; square.x <= high.x; ++square.x) {
                const Vec2 middle = m_Corner + (Vec2(square) + 0.5f) * k_Square;
                // Only the middle of a square is measured, so the margin is kept to about the size
                // of a square.
                if (!m_IsTaken[IndexOf(square)] && DistanceToPolygon(corners, middle) <= m_Margin)
                    m_IsTaken[IndexOf(square)] = true;
            }
        }
    }

    // Points outside the area fall into the nearest border square, which keeps every index in
    // range.
    glm::ivec2 SquareOf(Vec2 point) const { return glm::clamp((point - m_Corner) / k_Square, Vec2(0), Vec2(m_Last)); }
    std::size_t IndexOf(glm::ivec2 square) const {
        return static_cast<std::size_t>(square.y) * static_cast<std::size_t>(m_Last.x + 1) +
               static_cast<std::size_t>(square.x);
    }

    Vec2 m_Corner;
    glm::ivec2 m_Last;
    float m_Margin;
    std::vector<bool> m_IsTaken;
};

// What is hidden counts too: its place must be free when it is built. Land and other scatters do not.
void AddAllBelow(Occupancy& occupancy, const GameObject& root, const Mat4& worldToArea) {
    for (const Ref<Drawable>& drawable : root.GetComponentsInChildren<Drawable>(Inactive::Include)) {
        if (drawable.Is<Scatter>())
            continue;
        for (const DrawItem& item : drawable->Items())
            if (item.Style.Pass != DrawPass::Ground && item.Style.Pass != DrawPass::Contact)
                occupancy.Add(*item.Mesh, worldToArea * item.Instance.Matrix);
    }
}

} // namespace

void Scatter::Describe(Fields& fields) {
    fields.Required("models", m_Models);
    fields.Required("area", m_Area);
    fields("keepOut", m_KeepOut);
    fields("avoid", m_Avoided);
    fields("margin", m_Margin);
    fields("spacing", m_Spacing);
    fields("rows", m_Rows);
    fields("cover", m_Cover);
    fields("clumpSize", m_ClumpSize);
    fields("scale", m_Scale);
    fields("turns", m_Turns);
    fields("colorVariation", m_ColorVariation);
    fields("shadow", m_CastsShadow);
    fields("seed", m_Seed);
    fields.Check(!m_Models.empty(), "models", "at least one model");
    // Compose divides by the cell size and SpotIn by the clump size, so none of them may reach 0.
    fields.Check(m_Spacing >= 1, "spacing", "a distance of at least 1");
    fields.Check(m_Rows == 0 || m_Rows >= 1, "rows", "0, or a distance of at least 1");
    fields.Check(m_ClumpSize >= 1, "clumpSize", "a width of at least 1");
}

void Scatter::KeepOut(GroundShape shape) {
    m_KeepOut.push_back(std::move(shape));
    Invalidate();
}

void Scatter::Compose(std::vector<DrawItem>& items) {
    const Bounds area = m_Area.Measure();
    if (area.IsEmpty())
        return;
    Occupancy occupancy(area, m_Margin);
    // Items are placed in the world but the area is local to this object, hence the inverse
    // matrix.
    for (const Ref<GameObject>& avoided : m_Avoided)
        if (avoided)
            AddAllBelow(occupancy, *avoided, glm::inverse(Object().WorldMatrix()));

    // A model keeps the margin with all of itself, not only with its foot: a tree's crown stays off the track.
    std::map<const Model*, float> reaches;
    // The reach is the greatest horizontal distance of a vertex from the model's origin, so no
    // turn can change it. It is measured once for each model, since that visits all vertices, and
    // scaled for each cell.
    const auto isFree = [&](Vec2 spot, int column, int row) {
        const Model& model = ModelIn(column, row);
        auto [known, isNew] = reaches.try_emplace(&model, 0.0f);
        if (isNew)
            for (const Vertex& vertex : model.GetMesh()->Vertices)
                known->second = std::max(known->second, glm::length(Vec2(vertex.Position.x, vertex.Position.z)));
        const float reach = known->second * ScaleIn(column, row);
        if (occupancy.IsTaken(spot))
            return false;
        // Eight points on the circle stand for the whole outline. With a reach of 4.8 they are
        // about 3.7 apart.
        for (int step = 0; step < 8; ++step) {
            const float angle = glm::radians(45.0f * static_cast<float>(step));
            if (occupancy.IsTaken(spot + reach * Vec2(std::cos(angle), std::sin(angle))))
                return false;
        }
        return true;
    };
    const Vec2 cell = Cell();
    // Cells count from the object's origin, not from the area's corner, so enlarging the area does
    // not move the spots SpotIn offers. From -50 to 50 with cells of 20, columns run from -3 to 2;
    // SpotIn refuses spots in the parts that stick out.
    for (int row = FloorToInt(area.Min.z / cell.y); row <= FloorToInt(area.Max.z / cell.y); ++row)
        for (int column = FloorToInt(area.Min.x / cell.x); column <= FloorToInt(area.Max.x / cell.x); ++column)
            if (const std::optional<Vec2> spot = SpotIn(column, row); spot && isFree(*spot, column, row))
                Plant(items, *spot, column, row);
}

// Each cell of a grid has at most one model: somewhere near its middle, or in rows right in it.
std::optional<Vec2> Scatter::SpotIn(int column, int row) const {
    const Vec2 stray = m_Rows > 0 ? Vec2(0.5f) : Vec2(Chance(column, row, AlongX), Chance(column, row, AlongZ));
    // A strewn spot keeps to the middle 80 percent of its cell: with cells of 20, column 2 gives
    // 42 to 58, and in rows exactly 50.
    Vec2 spot = (Vec2(column, row) + 0.1f + stray * 0.8f) * Cell();
    const float clump = Noise::Smooth(spot / m_ClumpSize, m_Seed);
    // A quarter of chance frays the edges of the clumps. With a cover of 0.5 and a clump of 0.6, a
    // chance of 0.1 gives 0.475 and is planted, while 0.9 gives 0.675 and stays bare. A cover of 1
    // leaves nothing bare.
    const bool isBare = Lerp(clump, Chance(column, row, Stray), 0.25f) > m_Cover;
    const auto isNear = [&](const GroundShape& shape) { return shape.DistanceTo(spot) < m_Margin; };
    if (isBare || m_Area.DistanceTo(spot) > 0 || std::ranges::any_of(m_KeepOut, isNear))
        return std::nullopt;
    return spot;
}

const Model& Scatter::ModelIn(int column, int row) const {
    // The product is taken in double because a float could round the highest chance times 3 up to
    // 3, one past the last model.
    return *m_Models.at(ToInt<std::size_t>(Chance(column, row, Kind) * static_cast<double>(m_Models.size())));
}

float Scatter::ScaleIn(int column, int row) const {
    return Lerp(m_Scale.x, m_Scale.y, Chance(column, row, Size));
}

void Scatter::Plant(std::vector<DrawItem>& items, Vec2 spot, int column, int row) const {
    const auto chance = [&](Purpose purpose) { return Chance(column, row, purpose); };
    const Model& model = ModelIn(column, row);
    const float turn = m_Turns.empty()
                           ? 360 * chance(Turn)
                           : m_Turns.at(ToInt<std::size_t>(chance(Turn) * static_cast<double>(m_Turns.size())));
    const Mat4 placement = Object().WorldMatrix() *
                           PlacementMatrix({spot.x, 0, spot.y}, AngleAxis(turn, Axis::Up), Vec3(ScaleIn(column, row)));
    // A variation of 0.08 gives a brightness from 0.92 to 1.08. Warmth adds to red what it takes
    // from blue.
    const float brightness = 1 + m_ColorVariation * (2 * chance(Brightness) - 1);
    const float warmth = m_ColorVariation * (2 * chance(Warmth) - 1);
    const Color tint{brightness + warmth, brightness, brightness - warmth};

    items.push_back({model.GetMesh(), {placement, tint}, {.CastsShadow = m_CastsShadow}});
    if (m_CastsShadow)
        model.AddContactShadow(items, placement);
}

Vec2 Scatter::Cell() const {
    return {m_Spacing, m_Rows > 0 ? m_Rows : m_Spacing};
}

// Compose tests a cell with the same model and scale that Plant uses later, because the same
// arguments give the same number. Column 2 takes the inputs 16 to 23 and column 3 starts at 24, so
// no two purposes share one.
float Scatter::Chance(int column, int row, int purpose) const {
    return Noise::Hash(column * PurposeCount + purpose, row, m_Seed);
}

} // namespace Engine
