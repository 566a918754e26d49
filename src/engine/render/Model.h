#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/DrawItem.h"

#include <set>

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

    // In the scene's palette, with some named colours replaced. Equal requests share one mesh while it is held.
    SharedMesh GetMesh(const ByName<Color>& recolors = {}) const;

    // The soft dark patch on the ground around it, if it has one.
    void AddContactShadow(std::vector<DrawItem>& items, const Mat4& placement) const;

    // The turn about Y and the tilt from which its icon is seen, in degrees.
    Vec2 IconView() const { return m_IconView; }

protected:
    void OnLoaded() override;

private:
    friend class ModelMerger;

    struct Variant {
        Ref<const ColorPalette> Palette;
        ByName<Color> Recolors;
        std::weak_ptr<const Mesh> Result;
    };

    void NoteColors(const ModelPart& part);
    void NoteColor(const Paint& paint);

    std::vector<ModelPart> m_Parts;
    ByName<Paint> m_Colors;
    float m_Scale = 1;
    float m_GroundShade = 0.18f;
    float m_Contact = 0.3f;
    Vec2 m_IconView{35, 25};

    bool m_IsLoaded = false;
    std::set<std::string, std::less<>> m_UsedNames;
    mutable std::vector<Variant> m_Variants;
    mutable SharedMesh m_Plain; // held, so that a model that comes and goes is merged only once
    mutable SharedMesh m_ContactShadow;
};

} // namespace Engine
