/*
 * Merges a model's tree of parts into one coloured mesh, and draws the soft patch where it meets
 * the ground. OnLoaded has to run first, because it gathers the colour names by which GetMesh
 * tells requests apart. GetMesh then reuses a living variant or runs ModelMerger, which walks
 * parts and nested models recursively, passing down a matrix and a brush of inherited colours.
 * AddContactShadow runs the same merge but uses its footprints.
 */
#include "engine/render/Model.h"

#include "engine/content/Fields.h"
#include "engine/render/ModelPart.h"

namespace Engine {

REGISTER_CLASS(Model);

// Merges a model's parts into one mesh, and notes where they stand on the ground.
class ModelMerger {
public:
    ModelMerger(const Model& model, const ByName<Color>& recolors) : m_Palette(ColorPalette::Current()) {
        AddModel(model, Mat4(1), {.Names = recolors});
        // The mesh has to be complete before the foot is shaded, since the shading depends on its
        // full height.
        Result = m_Builder.Take();
        ShadeFoot(model.m_GroundShade);
    }

    Mesh Result;
    std::vector<Bounds> Footprints;

private:
    // What a part inherits from those around it.
    struct Brush {
        ByName<Color> Names;
        Color Main;
        std::optional<Color> Top;
        float Glow = 0;
    };

    // A replaced name changes the base colour only; the paint's own shade is still applied to it.
    Color Resolve(const Paint& paint, const Brush& brush) const {
        const std::optional<Color> own = FindByName(brush.Names, paint.Name);
        return own ? Shaded(*own, paint.Shade) : paint.Resolve(m_Palette);
    }

    // A model's own names give way to those of whoever uses it.
    void AddModel(const Model& model, const Mat4& matrix, const Brush& outer) {
        Brush brush = outer;
        // emplace leaves a name that the outer brush already has. Resolving against outer, not
        // brush, keeps the result independent of the order of m_Colors.
        for (const auto& [name, paint] : model.m_Colors)
            brush.Names.emplace(name, Resolve(paint, outer));
        const Mat4 scaled = matrix * PlacementMatrix({}, Quat(1, 0, 0, 0), Vec3(model.m_Scale));
        for (const ModelPart& part : model.m_Parts)
            AddPart(part, scaled, brush);
    }

    void AddPart(const ModelPart& part, const Mat4& matrix, const Brush& outer) {
        Brush brush = outer;
        // A new main colour drops the inherited top, or the part would fade into its parent's. A
        // top of its own is set afterwards and so survives.
        if (part.Color) {
            brush.Main = Resolve(*part.Color, outer);
            brush.Top.reset();
        }
        if (part.TopColor)
            brush.Top = Resolve(*part.TopColor, outer);
        brush.Glow = part.Glow.value_or(outer.Glow);
        // Assignment, unlike the emplace in AddModel, lets the inner part override what it
        // inherits.
        for (const auto& [name, paint] : part.Recolors)
            brush.Names[name] = Resolve(paint, outer);

        // Painted once, before placing, so the fade from main to top follows the solid's own
        // height and turns with each copy.
        const Mesh solid = part.MakeSolid ? Painted(part.MakeSolid(), brush) : Mesh();
        for (const Mat4& placement : part.Placements) {
            const Mat4 placed = matrix * placement;
            m_Builder.Append(solid, placed);
            NoteFootprint(solid.Measure().Transformed(placed));
            if (part.Model)
                AddModel(*part.Model, placed, brush);
            // Inner parts are added once per placement: a group with 3 copies, holding a part with
            // 2, yields 6.
            for (const ModelPart& inner : part.Parts)
                AddPart(inner, placed, brush);
        }
    }

    static Mesh Painted(Mesh solid, const Brush& brush) {
        const Bounds bounds = solid.Measure();
        for (Vertex& vertex : solid.Vertices) {
            const float height = InverseLerp(bounds.Min.y, bounds.Max.y, vertex.Position.y);
            vertex.Color = Lerp(brush.Main, brush.Top.value_or(brush.Main), height);
            vertex.Glow = brush.Glow;
        }
        return solid;
    }

    // Thin and low things darken nothing. Of footprints within each other the widest stays, as high as the highest.
    void NoteFootprint(Bounds bounds) {
        constexpr float k_Least = 1.5f;
        if (bounds.IsEmpty() || bounds.Min.y > k_Least || bounds.Max.y < k_Least ||
            std::min(bounds.Size().x, bounds.Size().z) < k_Least)
            return;
        // A small box may stick out by less than 1.5 on a side and still count as covered; this is
        // why spare is compared with a negative number.
        const auto covers = [](const Bounds& large, const Bounds& small) {
            const Vec3 spare = glm::min(small.Min - large.Min, large.Max - small.Max);
            return std::min(spare.x, spare.z) > -k_Least;
        };
        // The box grows with each one it absorbs, so those tested later are compared with the
        // merged box.
        std::erase_if(Footprints, [&](const Bounds& other) {
            const bool isNested = covers(bounds, other) || covers(other, bounds);
            if (isNested) {
                bounds.Add(other.Min);
                bounds.Add(other.Max);
            }
            return isNested;
        });
        Footprints.push_back(bounds);
    }

    void ShadeFoot(float strength) {
        constexpr float k_HighestReach = 7;
        // Darkening reaches half the model's height: 3 for a height of 6, but 7 for a height of
        // 20. The lower limit keeps the division below from meeting zero.
        const float reach = std::clamp(Result.Measure().Max.y * 0.5f, 0.1f, k_HighestReach);
        for (Vertex& vertex : Result.Vertices) {
            const float nearness = 1 - Clamp01(vertex.Position.y / reach);
            // Faces that look straight up stay unchanged. A wall at height 0 with strength 0.18
            // keeps 0.82 of its red and 0.865 of its blue.
            const float dark = strength * nearness * (1 - Clamp01(vertex.Normal.y));
            // Red goes first, so that the dark is cool and not dirty.
            vertex.Color = vertex.Color * Color{1 - dark, 1 - dark * 0.95f, 1 - dark * 0.75f};
        }
    }

    const ColorPalette& m_Palette;
    MeshBuilder m_Builder;
};

namespace {

// A dark core under the footprint that fades out to an octagon around it.
void AddContactPatch(MeshBuilder& builder, const Bounds& footprint, float strength) {
    const Color dark{0.06f, 0.25f, 0.27f, strength};
    // Height is flattened to 0, so the patch lies in the model's ground plane. The core's half
    // size is 0.46 of the footprint, just inside its edge: 4.6 for a width of 10.
    const Vec3 center = footprint.Center() * Vec3(1, 0, 1);
    const Vec3 core = footprint.Size() * Vec3(0.46f, 0, 0.46f);
    // Taller things cast a wider patch: a top at 4 gives 2.4, and from about 14.2 the limit of 7
    // holds.
    const float spread = std::min(0.6f + footprint.Max.y * 0.45f, 7.0f);

    const std::array<Vec3, 4> corners{{{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}};
    std::array<std::array<std::uint32_t, 3>, 4> points{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 inner = center + corners[i] * core;
        // These are the outward directions of the two sides that meet at the corner. For corner
        // (1, 0, 1) they are +Z and +X, so its outer points lie along (0.2, 0, 1) and (1, 0, 0.2);
        // two for each corner make the octagon.
        const Vec3 before = (corners[i] + corners[(i + 3) % 4]) * 0.5f;
        const Vec3 after = (corners[i] + corners[(i + 1) % 4]) * 0.5f;
        points[i] = {builder.AddVertex({inner, Axis::Up, dark}),
                     builder.AddVertex({inner + (before + after * 0.2f) * spread, Axis::Up, dark.WithAlpha(0)}),
                     builder.AddVertex({inner + (after + before * 0.2f) * spread, Axis::Up, dark.WithAlpha(0)})};
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& here = points[i];
        const auto& next = points[(i + 1) % 4];
        // One triangle fills the corner and two the strip towards the next corner; the core itself
        // is closed after the loop.
        builder.Connect(here[0], here[1], here[2]);
        builder.Connect(here[0], here[2], next[1]);
        builder.Connect(here[0], next[1], next[0]);
    }
    builder.Connect(points[0][0], points[1][0], points[2][0]);
    builder.Connect(points[0][0], points[2][0], points[3][0]);
}

} // namespace

Model::Model() = default;
Model::~Model() = default;

void Model::Describe(Fields& fields) {
    fields.Required("parts", m_Parts);
    fields("colors", m_Colors);
    fields("scale", m_Scale);
    fields("groundShade", m_GroundShade);
    fields("contact", m_Contact);
    fields("iconView", m_IconView);
}

void Model::OnLoaded() {
    for (const auto& [name, paint] : m_Colors) {
        paint.Check();
        // Both names count as used: a caller may replace the model's own name, or the one its
        // paint refers to.
        m_UsedNames.insert({name, paint.Name});
    }
    for (const ModelPart& part : m_Parts)
        NoteColors(part);
    m_IsLoaded = true;
}

void Model::NoteColors(const ModelPart& part) {
    for (const std::optional<Paint>& paint : {part.Color, part.TopColor})
        if (paint)
            NoteColor(*paint);
    for (const auto& [name, paint] : part.Recolors)
        NoteColor(paint);
    for (const ModelPart& inner : part.Parts)
        NoteColors(inner);
    if (!part.Model)
        return;
    // The flag is set last in OnLoaded, so a nested model without it is still being loaded.
    // Merging such a loop would recurse without end.
    if (!part.Model->m_IsLoaded)
        throw std::runtime_error("the model `" + part.Model->AssetPath() + "` is a part of itself");
    m_UsedNames.insert(part.Model->m_UsedNames.begin(), part.Model->m_UsedNames.end());
}

void Model::NoteColor(const Paint& paint) {
    // A name from m_Colors is found in the brush before the palette is asked, so it needs no check
    // here.
    if (!m_Colors.contains(paint.Name))
        paint.Check();
    m_UsedNames.insert(paint.Name);
}

SharedMesh Model::GetMesh(const ByName<Color>& recolors) const {
    ByName<Color> used = recolors;
    // Names the model doesn't use are dropped, so that requests differing only in those share a
    // variant.
    std::erase_if(used, [&](const auto& entry) { return !m_UsedNames.contains(entry.first); });
    const Ref<const ColorPalette> palette = ColorPalette::Current();

    std::erase_if(m_Variants, [](const Variant& variant) { return variant.Result.expired(); });
    for (const Variant& variant : m_Variants)
        if (variant.Palette == palette && variant.Recolors == used)
            return variant.Result.lock();

    const auto mesh = std::make_shared<const Mesh>(ModelMerger(*this, used).Result);
    // Only the latest plain mesh is held; a plain one made for another palette takes its place.
    if (used.empty())
        m_Plain = mesh;
    m_Variants.push_back({palette, std::move(used), mesh});
    return mesh;
}

void Model::AddContactShadow(std::vector<DrawItem>& items, const Mat4& placement) const {
    if (m_Contact <= 0)
        return;
    // Built once for all placements. A model without footprints keeps an empty mesh, which spares
    // it another merge on the next call.
    if (!m_ContactShadow) {
        MeshBuilder builder;
        for (const Bounds& footprint : ModelMerger(*this, {}).Footprints)
            AddContactPatch(builder, footprint, m_Contact);
        m_ContactShadow = builder.Build();
    }
    if (!m_ContactShadow->Indices.empty())
        items.push_back({m_ContactShadow, {placement}, {DrawPass::Contact, false, false}});
}

} // namespace Engine
