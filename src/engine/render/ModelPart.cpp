/*
 * Reads one part of a model into a function that makes its solid and a list of matrices for its
 * copies. SolidReader picks the shape and binds its sizes, ReadPlacement builds the first matrix,
 * and ReadCopies repeats and mirrors it. The solid has to be read first, because placing it needs
 * its height. No mesh is made here; that waits until the function is called.
 */
#include "engine/render/ModelPart.h"

#include "engine/content/Fields.h"
#include "engine/render/Model.h"
#include "engine/render/Solids.h"

namespace Engine {

namespace {

NAMED_ENUM(LongAxis, y, x, z);
NAMED_ENUM(Mirror, none, x, z, xz);

constexpr int k_MostSegments = 64;
constexpr int k_MostCopies = 1000;

// The fallback is also the target of the read, so it comes back as given if the field leaves it
// alone.
template <class T>
T Read(Fields& fields, std::string_view name, T fallback = {}) {
    fields(name, fallback);
    return fallback;
}

struct Repeat {
    int Count = 1;
    Vec3 Step;
    Quat Turn{1, 0, 0, 0};

    void Describe(Fields& fields) {
        fields.Required("count", Count);
        fields("step", Step);
        fields("turn", Turn);
        // A count of 0 is allowed and leaves the part without placements, so neither it nor its
        // inner parts appear.
        fields.Check(Count >= 0 && Count <= k_MostCopies, "count", "a count from 0 to 1000");
    }
};

// The fields that say which solid a part is.
class SolidReader {
public:
    // These shared settings have to be read before the shapes, because bind_front copies their
    // values at that moment. The copies also let Make outlive this reader.
    explicit SolidReader(Fields& fields) : m_Fields(fields) {
        fields("bevel", m_Bevel);
        fields("taper", m_Taper);
        fields("thickness", m_Thickness);
        fields("segments", m_Segments);
        fields("smooth", m_IsSmooth);
        // With no count written, Segments(3) gives 3 and passes, so only a written count can fail.
        fields.Check(Segments(3) >= 3 && Segments(3) <= k_MostSegments, "segments", "a count from 3 to 64");
        ReadAngular();
        ReadRound();
        ReadOutlined();
    }

    // Holds the shape read last; ShapeCount lets ModelPart::Describe reject a part with several.
    std::function<Mesh()> Make;
    int ShapeCount = 0;
    float Height = 0; // from its base; 0 for a shape that is centred already

private:
    template <class T>
    std::optional<T> Shape(std::string_view name) {
        const auto shape = Read<std::optional<T>>(m_Fields, name);
        ShapeCount += shape ? 1 : 0;
        return shape;
    }

    // A size whose second number is the height.
    template <class T>
    std::optional<T> Standing(std::string_view name) {
        const std::optional<T> size = Shape<T>(name);
        m_Fields.Check(!size || glm::all(glm::greaterThanEqual(*size, T(0))), name, "sizes that are not negative");
        // An absent shape keeps the height found so far, since all shapes are tried in turn.
        Height = size ? size->y : Height;
        return size;
    }

    std::optional<std::vector<Vec2>> Outline(std::string_view name, std::size_t leastPoints) {
        auto outline = Shape<std::vector<Vec2>>(name);
        m_Fields.Check(!outline || outline->size() >= leastPoints, name, "more points");
        return outline;
    }

    int Segments(int usual) const { return m_Segments.value_or(usual); }
    Shading Shade(bool isUsuallySmooth) const {
        return m_IsSmooth.value_or(isUsuallySmooth) ? Shading::Smooth : Shading::Flat;
    }

    void ReadAngular() {
        const auto ridge = Read<std::optional<float>>(m_Fields, "ridge");
        if (const auto size = Standing<Vec3>("box"))
            Make = std::bind_front(Solids::Box, *size, m_Bevel, m_Taper);
        // A gable is a hip whose ridge is as long as the whole width.
        if (const auto size = Standing<Vec3>("gable"))
            Make = std::bind_front(Solids::Hip, *size, size->x);
        // By default the ridge is the width less the depth: 6 by 4 gives 2, while 3 by 4 gives 0
        // instead of a negative length.
        if (const auto size = Standing<Vec3>("hip"))
            Make = std::bind_front(Solids::Hip, *size, ridge.value_or(std::max(0.0f, size->x - size->z)));
        if (const auto size = Standing<Vec3>("roof"))
            Make = std::bind_front(Solids::Roof, *size, m_Thickness);
        if (const auto size = Standing<Vec3>("wedge"))
            Make = std::bind_front(Solids::Wedge, *size);
        if (const auto size = Standing<Vec2>("panel"))
            Make = std::bind_front(Solids::Panel, *size);
        // The two ends already say where a beam lies, so it sets no height and isn't shifted to
        // its middle.
        if (const auto ends = Shape<std::array<Vec3, 2>>("beam"))
            Make = std::bind_front(Solids::Beam, ends->front(), ends->back(), m_Thickness, m_Taper.x, Segments(4),
                                   Shade(false));
    }

    void ReadRound() {
        const float roughness = Read(m_Fields, "rough", 0.15f);
        const int seed = Read(m_Fields, "seed", 0);
        if (const auto size = Standing<Vec2>("cylinder"))
            Make = std::bind_front(Solids::Cylinder, size->x, size->y, m_Bevel, m_Taper.x, Segments(10), Shade(true));
        // A cone is a cylinder that tapers to 0, with flat shading unless the part says otherwise.
        if (const auto size = Standing<Vec2>("cone"))
            Make = std::bind_front(Solids::Cylinder, size->x, size->y, 0.0f, 0.0f, Segments(10), Shade(false));
        if (const auto radii = Shape<Vec3>("sphere"))
            Make = std::bind_front(Solids::Sphere, *radii, Segments(8), Shade(true));
        if (const auto radii = Shape<Vec3>("blob"))
            Make = std::bind_front(Solids::Blob, *radii, Segments(7), roughness, seed, Shade(false));
        if (const auto radii = Shape<Vec2>("torus"))
            Make = std::bind_front(Solids::Torus, radii->x, radii->y, Segments(10), Shade(true));
    }

    void ReadOutlined() {
        const float height = Read(m_Fields, "height", 1.0f);
        const float width = Read(m_Fields, "width", 1.0f);
        if (const auto outline = Outline("lathe", 2)) {
            Make = std::bind_front(Solids::Lathe, *outline, Segments(10), Shade(true));
            // Half of this sum is the middle between the first and last points. For ends at 1 and
            // 5 it is 6, so centring lowers the solid by 3 and brings its middle to 0.
            Height = outline->front().y + outline->back().y;
        }
        if (const auto plan = Outline("extrude", 3)) {
            Make = std::bind_front(Solids::Extrusion, *plan, height, m_Taper, Shade(false));
            Height = height;
        }
        if (const auto side = Outline("profile", 3))
            Make = std::bind_front(Solids::Profile, *side, width, Shade(false));
    }

    Fields& m_Fields;
    float m_Bevel = 0;
    Vec2 m_Taper{1};
    float m_Thickness = 1;
    std::optional<int> m_Segments;
    std::optional<bool> m_IsSmooth;
};

Mat4 ReadPlacement(Fields& fields, float height) {
    const auto at = Read<Vec3>(fields, "at");
    const Quat rotation = Read(fields, "rotation", Quat(1, 0, 0, 0));
    const Vec3 scale = Read(fields, "scale", Vec3(1));
    const LongAxis axis = Read(fields, "axis", LongAxis::y);
    // A solid laid along X or Z is centred unless told otherwise, while an upright one stands on
    // its base.
    const bool isCentered = Read(fields, "centered", axis != LongAxis::y);

    const Quat lying = Euler({axis == LongAxis::z ? 90 : 0, 0, axis == LongAxis::x ? -90 : 0});
    // The shift is turned along with the solid. With height 4 and axis x it becomes (-2, 0, 0), so
    // the solid runs from -2 to 2 along X. Position, rotation and scale then apply to the solid as
    // it lies.
    const Vec3 base = lying * Vec3(0, isCentered ? -height / 2 : 0, 0);
    return PlacementMatrix(at, rotation, scale) * PlacementMatrix(base, lying);
}

void AddMirrorImages(std::vector<Mat4>& placements, const Vec3& flip) {
    const Mat4 mirror = PlacementMatrix({}, Quat(1, 0, 0, 0), flip);
    // Loops over a copy, because push_back may move the elements of the vector and would keep
    // extending the loop. The flip is about the parent's origin, so a part at X 3 gets an image at
    // X -3.
    for (const Mat4& placement : std::vector(placements))
        placements.push_back(mirror * placement);
}

std::vector<Mat4> ReadCopies(Fields& fields, const Mat4& first) {
    const auto repeat = Read<Repeat>(fields, "repeat");
    const Mirror mirror = Read(fields, "mirror", Mirror::none);

    std::vector<Mat4> placements;
    Quat turn(1, 0, 0, 0);
    // The turn builds up from copy to copy and includes the part's own offset: at (2, 0, 0), four
    // copies with a quarter turn about Y form a ring around the parent's origin. The step itself
    // isn't turned.
    for (int i = 0; i < repeat.Count; ++i, turn = repeat.Turn * turn)
        placements.push_back(PlacementMatrix(repeat.Step * static_cast<float>(i), turn) * first);
    if (mirror == Mirror::x || mirror == Mirror::xz)
        AddMirrorImages(placements, {-1, 1, 1});
    // Works on the images made for X as well, so xz turns one placement into four.
    if (mirror == Mirror::z || mirror == Mirror::xz)
        AddMirrorImages(placements, {1, 1, -1});
    return placements;
}

} // namespace

void ModelPart::Describe(Fields& fields) {
    const SolidReader solid(fields);
    MakeSolid = solid.Make;
    Placements = ReadCopies(fields, ReadPlacement(fields, solid.Height));
    fields("color", Color);
    fields("top", TopColor);
    fields("glow", Glow);
    fields("model", Model);
    fields("colors", Recolors);
    fields("parts", Parts);
    // A part with none of these passes too and adds nothing. Two shapes can't be allowed, as
    // MakeSolid holds just one.
    fields.Check(solid.ShapeCount + (Model ? 1 : 0) + (Parts.empty() ? 0 : 1) <= 1, "parts",
                 "one shape, one model or a group in each part");
}

} // namespace Engine
