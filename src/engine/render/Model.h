#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/Mesh.h"

namespace Engine {

struct ModelPart;

// A thing composed of simple solids; docs/models.md describes the format. It is checked when it is loaded, and merged
// into one mesh when that is first asked for.
class Model : public Asset {
public:
    static constexpr std::string_view k_Folder = "models/";

    Model();
    ~Model() override;

    void Describe(Fields& fields) override;

    // In the scene's palette, with some named colours replaced. Equal requests share one mesh.
    SharedMesh GetMesh(const ByName<Color>& recolors = {}) const;

    // The soft dark patch on the ground around it; null for a model that has none.
    SharedMesh ContactShadow() const;

    // The turn about Y and the tilt from which its icon is seen, in degrees.
    Vec2 IconView() const { return m_IconView; }

protected:
    void OnLoaded() override;

private:
    struct Brush;

    struct Variant {
        Ref<const ColorPalette> Palette;
        ByName<Color> Recolors;
        std::weak_ptr<const Mesh> Result;
    };

    void NoteColors(const ModelPart& part);
    void NoteColor(const Paint& paint);
    Mesh Merge(Brush brush) const;
    static Mesh MergePart(const ModelPart& part, Brush brush);

    std::vector<ModelPart> m_Parts;
    ByName<Paint> m_Colors;
    float m_Scale = 1;
    float m_GroundShade = 0.25f;
    float m_Contact = 0.3f;
    Vec2 m_IconView{35, 25};

    std::vector<std::string> m_UsedNames;
    mutable std::vector<Variant> m_Variants;
    mutable SharedMesh m_Plain;
    mutable std::optional<SharedMesh> m_ContactShadow;
};

} // namespace Engine
