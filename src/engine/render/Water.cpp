/*
 * Paints ground shapes as nested bands measured from their outlines, with positive offsets on the
 * bank and negative ones in the water. Compose packs the bands into two meshes, one for the Paint
 * pass and one for the Water pass, both placed by the object's world matrix. The two builders
 * share the borders at -m_ShallowWidth and -k_FoamWidth, so a change to one must be matched in the
 * other.
 */
#include "engine/render/Water.h"

#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Water);

namespace {

constexpr float k_FoamWidth = 1.2f;

} // namespace

void Water::Describe(Fields& fields) {
    fields.Required("shapes", m_Shapes);
    fields("color", m_Color);
    fields("shallow", m_Shallow);
    fields("foam", m_Foam);
    fields("bank", m_Bank);
    fields("bankWidth", m_BankWidth);
    fields("shallowWidth", m_ShallowWidth);
}

void Water::OnLoaded() {
    for (const Paint& paint : {m_Color, m_Shallow, m_Foam, m_Bank})
        paint.Check();
}

void Water::Compose(std::vector<DrawItem>& items) {
    const MeshInstance instance{Object().WorldMatrix()};
    items.push_back({BuildShore(), instance, {DrawPass::Paint}});
    items.push_back({BuildDeep(), instance, {DrawPass::Water}});
}

// Layer by layer from the land inward, so that where shapes overlap the wetter layer wins.
SharedMesh Water::BuildShore() const {
    const Color bank = m_Bank.Resolve();
    const Color shallow = m_Shallow.Resolve();
    const Color foam = Lerp(shallow, m_Foam.Resolve(), 0.8f);
    const Color lip = Shaded(bank, 0.72f);

    MeshBuilder builder;
    const auto addLayer = [&](float innerOffset, const Color& inner, float outerOffset, const Color& outer) {
        for (const GroundShape& shape : m_Shapes)
            shape.AddBand(builder, innerOffset, inner, outerOffset, outer);
    };
    // A faint rim fades out over the land: with a bank 6 wide it runs from 6 to 9.6, from an alpha
    // of 0.3 to none.
    addLayer(m_BankWidth, lip.WithAlpha(0.3f), m_BankWidth * 1.6f, lip.WithAlpha(0));
    addLayer(m_BankWidth * 0.4f, bank, m_BankWidth, bank);
    addLayer(0, Shaded(bank, 0.88f), m_BankWidth * 0.4f, bank);
    addLayer(-k_FoamWidth, foam, 0, foam);
    addLayer(-m_ShallowWidth, shallow, -k_FoamWidth, shallow);
    return builder.Build();
}

SharedMesh Water::BuildDeep() const {
    const Color deep = m_Color.Resolve();
    MeshBuilder builder;
    for (const GroundShape& shape : m_Shapes) {
        // The deep colour thins to nothing at the foam line. The fill starts where this band has
        // its full colour, so no step shows between them.
        shape.AddBand(builder, -m_ShallowWidth, deep, -k_FoamWidth, deep.WithAlpha(0));
        shape.AddFill(builder, -m_ShallowWidth, deep);
    }
    return builder.Build();
}

} // namespace Engine
