#pragma once

#include "game/Game.h"

#include <optional>

namespace Tovak {

// One place of a pile, in the pile's own space; or, where the user says so, a place in the world or around an anchor.
struct PosRot {
    Vec3 LocalPos;
    Quat LocalRot;

    // Content writes `Pos` and `Rot`.
    void Describe(Fields& fields);
};

// The places of a pile. Columns fill first, along Z, then rows, along X, and layers stack upward without limit.
class StockGrid {
public:
    // `placeCount` is how many places a pile starts with; without it, those of the whole grid.
    void Describe(Fields& fields);

    const std::vector<PosRot>& Places() const { return m_Places; }
    int PlaceCount() const { return static_cast<int>(m_Places.size()); }

    // Make the places anew: as many as content asks for, or all of the grid.
    void CacheStartingPlaces() { Rebuild(m_StartingCount.value_or(FullCount())); }
    void CacheAllPlaces() { Rebuild(FullCount()); }

    // Never takes a place away.
    void GrowTo(int count);

    // Authoring: shows a copy of the template on every point of the grid.
    void BuildSample(Ref<GameObject> itemTemplate, Ref<GameObject> pile) const;

private:
    int FullCount() const { return m_Rows * m_Cols * m_Height; }
    void Rebuild(int count);
    PosRot MakePlace(int index) const;

    int m_Rows = 3;
    int m_Cols = 3;
    int m_Height = 9;
    float m_RowSpacing = 0.5f;
    float m_ColSpacing = 0.5f;
    float m_HeightSpacing = 0.5f;
    bool m_RandomizeRotation = false;
    Vec2 m_YRotationMinMax{0, 30};
    Vec3 m_ItemRotation;
    std::optional<int> m_StartingCount;

    std::vector<PosRot> m_Places;
};

} // namespace Tovak
