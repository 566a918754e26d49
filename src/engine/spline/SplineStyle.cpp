/*
 * Reads a spline style from its fields and checks that its parts fit together. Strips and pieces
 * check their own shape and sizes as they are described, and the colours are checked once the
 * style has loaded.
 */
#include "engine/spline/SplineStyle.h"

#include "engine/content/Fields.h"
#include "engine/render/Model.h"

namespace Engine {

REGISTER_CLASS(SplineStyle);

void SplineStyle::Strip::Describe(Fields& fields) {
    fields("profile", Profile);
    fields("at", At);
    fields("color", Color);
    fields("colors", FaceColors);
    fields("mirror", IsMirrored);
    fields("capped", IsCapped);
    fields("tube", TubeRadius);
    fields("sides", TubeSides);
    // A tube must leave the profile out, and a strip without a tube needs at least two points to
    // have a face.
    fields.Check(TubeRadius > 0 ? Profile.empty() : Profile.size() >= 2, "profile",
                 "two or more points, or else a tube");
    // A profile of 4 points has 3 faces and so takes 3 colours or none. A tube has no points, so
    // it passes only without face colours.
    fields.Check(FaceColors.empty() || FaceColors.size() + 1 == Profile.size(), "colors", "one colour for each face");
    fields.Check(TubeSides >= 3 && TubeSides <= 64, "sides", "3 to 64 sides");
}

void SplineStyle::Piece::Describe(Fields& fields) {
    fields.Required("spacing", Spacing);
    fields("at", At);
    fields("model", Model);
    fields("tile", Tile);
    fields("post", IsPost);
    fields("color", Color);
    fields.Check(Spacing >= 0.1f, "spacing", "a distance of 0.1 or more");
    // Exactly one of the two must be given. A tile counts only if both its sides are above 0, so 2
    // by 0 is no tile.
    fields.Check((Tile.x > 0 && Tile.y > 0) != static_cast<bool>(Model), "tile",
                 "a width and a length, or else a model");
}

void SplineStyle::Describe(Fields& fields) {
    fields("strips", Strips);
    fields("pieces", Pieces);
    fields("surface", DrawnAs);
    fields("shadow", CastsShadow);
    fields("tolerance", Tolerance);
}

void SplineStyle::OnLoaded() {
    for (const Strip& strip : Strips) {
        strip.Color.Check();
        std::ranges::for_each(strip.FaceColors, &Paint::Check);
    }
    for (const Piece& piece : Pieces)
        piece.Color.Check();
}

} // namespace Engine
