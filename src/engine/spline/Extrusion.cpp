/*
 * Sweeps the profiles of a style along part of a curve and sets pieces along it, all in one mesh.
 * Extrude turns its two percents into distances, chooses cuts across the whole curve and clips
 * them to that part. Each strip is then split into faces, and each face is laid from cut to cut as
 * a band. Pieces don't use the cuts but evaluate the curve at their own distances. Sections must
 * stay in order of distance, since a band joins each one to the one before.
 */
#include "engine/spline/Extrusion.h"

#include "engine/render/Model.h"
#include "engine/spline/Curve.h"
#include "engine/spline/SplineStyle.h"

namespace Engine {

namespace {

constexpr float k_GreatestTurn = glm::radians(15.f);
constexpr float k_LongestMitre = 3;
constexpr double k_PiecesOnAStraight = 4;

// A cut across the curve, where a profile is laid.
struct Section {
    Vec3 Position;
    Quat Rotation;
    double Distance = 0;
    float Widening = 1;

    // Only the sideways part is widened, so a mitred corner keeps the height of the profile.
    Vec3 Place(Vec2 point) const { return Position + Rotation * Vec3(point.x * Widening, point.y, 0); }
};

// One edge of a profile, which becomes a band along the curve.
struct Face {
    std::array<Vec2, 2> Points;
    std::array<Vec2, 2> Normals;
    Engine::Color Color;
};

Section SectionAt(const Curve& curve, double distance) {
    // Needs a curve with some length. Extrude returns early for one without.
    const SplineSample sample = curve.Evaluate(distance / curve.Length());
    return {sample.Position, sample.Rotation(), distance};
}

// At a sharp corner the cut halves the angle and is wider, so that both sides keep their width.
Section Mitre(const Curve::Knot& knot, const Vec3& otherHeading) {
    const Vec3 between = Normalized(knot.Forward + otherHeading);
    // A right-angled corner is cut at 45 degrees and widened by about 1.41. The limit of 3 stops
    // sharper corners from growing long spikes.
    const float widening = 1 / std::max(glm::dot(between, knot.Forward), 1 / k_LongestMitre);
    return {knot.Position, LookRotation(between == Vec3() ? knot.Forward : between), knot.Distance, widening};
}

// Only the knots that the mesh needs to stay within `tolerance` of the curve.
std::vector<Section> ChooseSections(const Curve& curve, float tolerance) {
    const std::span<const Curve::Knot> knots = curve.Knots();
    const Curve::Knot& first = knots.front();
    const Curve::Knot& last = knots.back();
    // On a closed curve the first and last cuts both halve the angle at the seam, so that the two
    // ends of the mesh meet.
    std::vector<Section> sections{Mitre(first, curve.IsClosed() ? last.Forward : first.Forward)};
    float turn = 0;
    for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
        const Curve::Knot& knot = knots[i];
        const Curve::Knot& next = knots[i + 1];
        const float nextTurn = std::acos(std::clamp(glm::dot(knot.Forward, next.Forward), -1.f, 1.f));
        turn += nextTurn;
        // How far an arc strays from its chord is about its length times its turn over 8: 10 units
        // turning 0.2 radians stray 0.25. It is measured up to the next knot, to tell whether this
        // one can be left out.
        const double sag = (next.Distance - sections.back().Distance) * turn / 8;
        // One cut serves both knots of a sharp turn. The second is passed over in the next round,
        // as it lies no farther than the section just added.
        if (next.Distance == knot.Distance) {
            sections.push_back(Mitre(knot, next.Forward));
            turn = 0;
        } else if (knot.Distance > sections.back().Distance && (sag > tolerance || turn > k_GreatestTurn)) {
            sections.push_back(Mitre(knot, knot.Forward));
            // The bend to the next knot belongs to the new run, so the count starts with it and
            // not at 0.
            turn = nextTurn;
        }
    }
    sections.push_back(Mitre(last, curve.IsClosed() ? first.Forward : last.Forward));
    return sections;
}

std::vector<Section> Clipped(const std::vector<Section>& all, const Curve& curve, double start, double end) {
    // A new end cuts square across the curve, while an end of the whole curve keeps its own
    // section and with it the mitre of a closed seam. The strict comparisons below keep either end
    // from being added twice.
    std::vector<Section> kept{start > 0 ? SectionAt(curve, start) : all.front()};
    std::ranges::copy_if(all, std::back_inserter(kept),
                         [&](const Section& section) { return section.Distance > start && section.Distance < end; });
    kept.push_back(end < curve.Length() ? SectionAt(curve, end) : all.back());
    return kept;
}

std::vector<Face> FacesOf(const SplineStyle::Strip& strip) {
    std::vector<Face> faces;
    for (std::size_t i = 0; i + 1 < strip.Profile.size(); ++i) {
        const Vec2 edge = strip.Profile[i + 1] - strip.Profile[i];
        // The edge turned a quarter to the left: a profile running toward +x faces up. Both ends
        // share the normal, which makes the face look flat.
        const Vec2 normal = Normalized(Vec2(-edge.y, edge.x));
        const Paint& paint = strip.FaceColors.empty() ? strip.Color : strip.FaceColors[i];
        faces.push_back(
            {{strip.At + strip.Profile[i], strip.At + strip.Profile[i + 1]}, {normal, normal}, paint.Resolve()});
    }
    // Goes round from the top toward +x, so that the edges run the same way as in a profile. With
    // 4 sides, side 1 points to (1, 0). Each corner has its own normal, which makes the tube look
    // round.
    const auto outward = [&](int side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(strip.TubeSides);
        return Vec2(std::sin(angle), std::cos(angle));
    };
    for (int side = 0; strip.TubeRadius > 0 && side < strip.TubeSides; ++side)
        faces.push_back({{strip.At + outward(side) * strip.TubeRadius, strip.At + outward(side + 1) * strip.TubeRadius},
                         {outward(side), outward(side + 1)},
                         strip.Color.Resolve()});
    return faces;
}

// Flipping x alone would turn the faces inside out, so the ends of each are swapped: (1, 0) to (2,
// 0) becomes (-2, 0) to (-1, 0) and still faces up. The faces are reversed too, so that each still
// begins where the last one ended, as Outline needs.
std::vector<Face> Mirrored(std::vector<Face> faces) {
    const Vec2 flip(-1, 1);
    std::ranges::reverse(faces);
    for (Face& face : faces)
        face = {{face.Points[1] * flip, face.Points[0] * flip},
                {face.Normals[1] * flip, face.Normals[0] * flip},
                face.Color};
    return faces;
}

void AddBand(MeshBuilder& builder, const Face& face, std::span<const Section> sections) {
    std::array<std::uint32_t, 2> behind{};
    for (const Section& section : sections) {
        std::array<std::uint32_t, 2> here{};
        for (std::size_t side = 0; side < 2; ++side)
            here[side] = builder.AddVertex(
                {section.Place(face.Points[side]), section.Rotation * Vec3(face.Normals[side], 0), face.Color});
        if (&section != &sections.front()) {
            builder.Connect(behind[0], here[0], here[1]);
            builder.Connect(behind[0], here[1], behind[1]);
        }
        behind = here;
    }
}

std::vector<Vec3> Outline(std::span<const Face> faces, const Section& section) {
    std::vector<Vec3> corners{section.Place(faces.front().Points[0])};
    for (const Face& face : faces)
        corners.push_back(section.Place(face.Points[1]));
    return corners;
}

void AddStrip(MeshBuilder& builder, const SplineStyle::Strip& strip, std::span<const Face> faces,
              std::span<const Section> sections) {
    for (const Face& face : faces)
        AddBand(builder, face, sections);

    const Color& color = faces.front().Color;
    if (strip.TubeRadius > 0) {
        // Stepping back from the rim along its normal finds the tube's centre. Taken from the face
        // and not from the strip, it is right for a mirrored tube too.
        const Vec2 axis = faces.front().Points[0] - faces.front().Normals[0] * strip.TubeRadius;
        for (const Section& end : {sections.front(), sections.back()})
            builder.AddSphere(end.Place(axis), strip.TubeRadius, color, strip.TubeSides);
    } else if (strip.IsCapped) {
        builder.AddPolygon(Outline(faces, sections.front()), color);
        std::vector<Vec3> far = Outline(faces, sections.back());
        // The far cap must face the other way, so its corners go round in reverse.
        std::ranges::reverse(far);
        builder.AddPolygon(far, color);
    }
}

// Adds evenly spread distances after the last one, up to and including `end`.
void SpreadUpTo(std::vector<double>& distances, double end, double spacing) {
    const double start = distances.back();
    // The spacing gives way to whole steps: 10 units at a spacing of 3 become 3 steps of 3.33. A
    // gap under half a spacing rounds to no step and adds nothing.
    const int count = RoundToInt((end - start) / spacing);
    for (int i = 1; i <= count; ++i)
        distances.push_back(std::lerp(start, end, static_cast<double>(i) / count));
}

std::vector<double> PostDistances(const Curve& curve, double spacing) {
    std::vector<double> distances{0};
    const std::span<const Curve::Knot> knots = curve.Knots();
    // Each run up to a sharp turn or the end is spread by itself, so that posts stand on the
    // corners.
    for (std::size_t i = 1; i < knots.size(); ++i)
        if (i + 1 == knots.size() || knots[i + 1].Distance == knots[i].Distance)
            SpreadUpTo(distances, knots[i].Distance, spacing);
    // The end of a closed curve is its start, where a post already stands.
    if (curve.IsClosed())
        distances.pop_back();
    return distances;
}

// On a straight the pieces keep to a grid of the world, so those of tracks that share it fall on each other exactly.
// Those of the bends in between are spread evenly. The first and the last lie just beyond the ends.
std::vector<double> PieceDistances(const Curve& curve, double spacing) {
    // Without long straights, a curve of 10 at a spacing of 2 gives -1, 1, 3 and so on to 11.
    // AddPieces drops the two outside, which leaves pieces half a spacing in from each end.
    std::vector<double> distances{-spacing / 2};
    const std::span<const Curve::Knot> knots = curve.Knots();
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const double length = knots[i + 1].Distance - knots[i].Distance;
        // Bends have many close knots, so a long gap between two knots marks a straight.
        if (length < k_PiecesOnAStraight * spacing)
            continue;
        const double along = glm::dot(glm::dvec3(knots[i].Position), glm::dvec3(knots[i].Forward));
        // The grid lies at multiples of the spacing, measured from the world's origin along the
        // heading. With a spacing of 2, a straight of 20 that starts at 5 gets its first piece 1
        // unit in, at 6, and its last 19 units in, at 24. This call fills the bend before it, and
        // the next one the straight.
        SpreadUpTo(distances, knots[i].Distance + std::ceil(along / spacing) * spacing - along, spacing);
        SpreadUpTo(distances, knots[i].Distance + std::floor((along + length) / spacing) * spacing - along, spacing);
    }
    SpreadUpTo(distances, curve.Length() + spacing / 2, spacing);
    return distances;
}

SharedMesh MeshOf(const SplineStyle::Piece& piece) {
    if (piece.Model)
        return piece.Model->GetMesh();
    const Vec2 half = piece.Tile * 0.5f;
    MeshBuilder tile;
    tile.AddQuad({-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y},
                 piece.Color.Resolve());
    return tile.Build();
}

void AddPieces(MeshBuilder& builder, const SplineStyle::Piece& piece, const Curve& curve, double start, double end) {
    const SharedMesh mesh = MeshOf(piece);
    for (const double distance : (piece.IsPost ? PostDistances : PieceDistances)(curve, piece.Spacing)) {
        // Pieces exactly on either limit are kept, so a post can stand at the very end.
        if (distance < start || distance > end)
            continue;
        const Section section = SectionAt(curve, distance);
        builder.Append(*mesh, PlacementMatrix(section.Position + section.Rotation * piece.At, section.Rotation));
    }
}

} // namespace

Mesh Extrude(const Curve& curve, const SplineStyle& style, double from, double to) {
    const double start = Clamp01(from) * curve.Length();
    const double end = Clamp01(to) * curve.Length();
    // Written this way round, the test also returns an empty mesh for NaN, as well as for reversed
    // limits and a curve without length.
    if (!(end > start))
        return {};

    MeshBuilder builder;
    // Cuts are chosen before clipping, so those inside the part stay in place when its limits
    // move.
    const std::vector<Section> sections = Clipped(ChooseSections(curve, style.Tolerance), curve, start, end);
    for (const SplineStyle::Strip& strip : style.Strips) {
        const std::vector<Face> faces = FacesOf(strip);
        AddStrip(builder, strip, faces, sections);
        if (strip.IsMirrored)
            AddStrip(builder, strip, Mirrored(faces), sections);
    }
    for (const SplineStyle::Piece& piece : style.Pieces)
        AddPieces(builder, piece, curve, start, end);
    return builder.Take();
}

} // namespace Engine
