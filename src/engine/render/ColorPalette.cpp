/*
 * Turns the colours that content writes into real ones. Reading only splits a text into a fixed
 * colour or a name, and a shade; Resolve looks the name up at each call, so one paint can differ
 * between palettes. Since Find falls back on the default palette, a name that passes Check there
 * resolves with any palette.
 */
#include "engine/render/ColorPalette.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/render/Environment.h"

#include <fmt/format.h>

#include <charconv>

namespace Engine {

REGISTER_CLASS(ColorPalette);

const ColorPalette& ColorPalette::Current() {
    const Ref<ColorPalette> palette = Environment::Current().Palette;
    return palette ? *palette : Default();
}

const ColorPalette& ColorPalette::Default() {
    return *Content::Get().Load<ColorPalette>("default");
}

void ColorPalette::Describe(Fields& fields) {
    fields.Required("colors", m_Colors);
}

std::optional<Color> ColorPalette::Find(std::string_view name) const {
    const std::optional<Color> own = FindByName(m_Colors, name);
    return own ? own : FindByName(Default().m_Colors, name);
}

Color Shaded(const Color& color, float shade) {
    // Shades above 1 can overshoot, as 0.8 * 1.5 does, and are cut to 1. Alpha keeps its value.
    return {Clamp01(color.R * shade), Clamp01(color.G * shade), Clamp01(color.B * shade), color.A};
}

Color Paint::Resolve(const ColorPalette& palette) const {
    const std::optional<Color> color = Name.empty() ? Fixed : palette.Find(Name);
    if (!color)
        throw DataError(Location, fmt::format("expected a colour or a name from the default palette, not `{}`", Name));
    return Shaded(*color, Shade);
}

void Paint::Check() const {
    Resolve(ColorPalette::Default());
}

void Codec<Paint>::Read(const Value& value, Paint& target, const CodecContext& context) {
    // Resets the whole target, so no name or shade from an earlier read survives.
    target = {.Location = value.Location};
    if (value.IsList()) {
        target.Fixed = Decode<Color>(value, context);
        return;
    }
    const std::string& text = value.AsText();
    const std::size_t star = text.find('*');
    if (star != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + star + 1, end, target.Shade);
        // The number must fill the rest of the text: `brick*` has none, and `brick*0.8x` stops
        // short of the end.
        if (parsed.ec != std::errc() || parsed.ptr != end)
            throw DataError(value, fmt::format("expected a number after the * of `{}`", text));
    }
    // Without a star the length is npos, which takes the whole text.
    const std::string base = text.substr(0, star);
    // A text that parses as a colour is never looked up as a name.
    if (const std::optional<Color> fixed = ParseColor(base))
        target.Fixed = *fixed;
    else if (base.empty())
        throw DataError(value, "expected a colour or its name");
    else
        target.Name = base;
}

Value Codec<Paint>::Write(const Paint& source, const CodecContext& context) {
    // A fixed colour is written with its shade worked in and reads back with a shade of 1. A name
    // keeps its shade apart, as its colour depends on the palette.
    if (source.Name.empty())
        return Encode(Shaded(source.Fixed, source.Shade), context);
    return fmt::format("{}*{}", source.Name, source.Shade);
}

} // namespace Engine
