/*
 * Ties a box's look to named content fields and checks that gloss lies from 0 to 1, both ends
 * included; no other value gets a range check here.
 */
#include "engine/ui/BoxStyle.h"

#include "engine/content/Fields.h"

namespace Engine {

void BoxStyle::Describe(Fields& fields) {
    fields("radius", Radius);
    fields("fill", Fill);
    fields("fillBottom", FillBottom);
    fields("outline", Outline);
    fields("outlineColor", OutlineColor);
    fields("lip", Lip);
    fields("lipColor", LipColor);
    fields("gloss", Gloss);
    fields("shadow", Shadow);
    fields("shadowBlur", ShadowBlur);
    fields("shadowColor", ShadowColor);
    fields.Check(Gloss >= 0 && Gloss <= 1, "gloss", "a number from 0 to 1");
}

} // namespace Engine
