#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    // A style is read first and not kept: its fields become the graphic's own, which is what a clone copies.
    if (fields.IsReading()) {
        Value styles;
        fields("style", styles);
        for (const Value& style : styles.IsList() ? styles.Items() : std::vector{styles})
            if (!style.IsNull())
                Fields::Read(style, {}, typeid(*this), [this](Fields& inner) { Describe(inner); });
    }
    DescribeLook(fields);
}

void Graphic::DescribeLook(Fields& fields) {
    fields("color", m_Color);
    fields("greyscale", m_IsGreyscale);
}

ObjectGenerator Graphic::Shorthand(std::string component, std::string mainField) {
    return [generate = ComponentShorthand(std::move(component), std::move(mainField))](const Value& description) {
        Value keys = generate(description);
        std::vector<Value::Entry>& components = keys.Find("components")->Entries();
        components.emplace(components.begin(), "RectTransform", Value::Map());
        return keys;
    };
}

} // namespace Engine
