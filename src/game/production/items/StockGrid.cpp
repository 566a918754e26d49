/*
 * Turns a running index into a position and rotation on a layered grid and keeps the results in a
 * list. Rebuild empties the list and GrowTo appends until the count is reached, so the places
 * already made keep their values when a pile grows.
 */
#include "game/production/items/StockGrid.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"

namespace Tovak {

void PosRot::Describe(Fields& fields) {
    fields("Pos", LocalPos);
    fields("Rot", LocalRot);
}

void StockGrid::Describe(Fields& fields) {
    fields("rows", m_Rows);
    fields("rowSpacing", m_RowSpacing);
    fields("cols", m_Cols);
    fields("colSpacing", m_ColSpacing);
    fields("height", m_Height);
    fields("heightSpacing", m_HeightSpacing);
    fields("m_RandomizeRotation", m_RandomizeRotation);
    fields("m_YRotationMinMax", m_YRotationMinMax);
    fields("m_ItemRotation", m_ItemRotation);
    fields("placeCount", m_StartingCount);
    // MakePlace divides by the columns and by rows times columns, so neither may be zero.
    fields.Check(m_Rows > 0, "rows", "at least 1");
    fields.Check(m_Cols > 0, "cols", "at least 1");
}

void StockGrid::GrowTo(int count) {
    while (PlaceCount() < count)
        m_Places.push_back(MakePlace(PlaceCount()));
}

void StockGrid::BuildSample(Ref<GameObject> itemTemplate, Ref<GameObject> pile) const {
    for (int index = 0; index < FullCount(); ++index) {
        // Made afresh rather than read from the stored places, so with random rotation the
        // sample's turns differ from those of the pile.
        const PosRot place = MakePlace(index);
        const Ref<GameObject> copy = Instantiate(itemTemplate, pile);
        copy->SetLocalPosition(place.LocalPos);
        copy->SetLocalRotation(place.LocalRot);
    }
}

void StockGrid::Rebuild(int count) {
    m_Places.clear();
    GrowTo(count);
}

PosRot StockGrid::MakePlace(int index) const {
    const int perLayer = m_Rows * m_Cols;
    // With 3 rows and 3 columns, index 13 is in layer 1 with 4 left over, so row 1 and column 1,
    // which is cell (0, 1, 0) after centring.
    const glm::ivec3 cell(index % perLayer / m_Cols - m_Rows / 2, index / perLayer, index % m_Cols - m_Cols / 2);
    const Vec3 degrees =
        m_RandomizeRotation ? Axis::Up * Random::Range(m_YRotationMinMax.x, m_YRotationMinMax.y) : m_ItemRotation;
    return {Vec3(cell) * Vec3(m_RowSpacing, m_HeightSpacing, m_ColSpacing), Euler(degrees)};
}

} // namespace Tovak
