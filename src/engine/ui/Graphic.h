#pragma once

#include "engine/content/Expansion.h"
#include "engine/ui/UiElement.h"

namespace Engine {

class DrawList;

// Something that a canvas draws in its object's rectangle.
class Graphic : public UiElement {
public:
    Graphic() { JoinFamily(UiFamily::Graphic); }

    void Describe(Fields& fields) final;

    // Tints a picture or a box, and is the colour of a text.
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    void SetAlpha(float alpha) { m_Color.A = alpha; }

    bool IsGreyscale() const { return m_IsGreyscale; }
    void SetGreyscale(bool isGreyscale) { m_IsGreyscale = isGreyscale; }

    // The room it would like in a layout.
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

    // `area` is in the object's own space.
    virtual void Draw(DrawList& list, const Rect& area) const = 0;

    // What an object key such as `image` stands for: that graphic, and a rectangle for it.
    static ObjectGenerator Shorthand(std::string component, std::string mainField);

protected:
    // The fields that content sets directly or through `style`. A subclass calls its base's first.
    virtual void DescribeLook(Fields& fields);

private:
    Color m_Color;
    bool m_IsGreyscale = false;
};

} // namespace Engine
