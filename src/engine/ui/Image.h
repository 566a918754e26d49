#pragma once

#include "engine/data/Enum.h"
#include "engine/ui/BoxStyle.h"
#include "engine/ui/Graphic.h"

#include <map>

namespace Engine {

class Sprite;

// The way an image fills up. The radial ones start at the top.
NAMED_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise);

// A sprite or, without one, a rounded box.
class Image : public Graphic {
public:
    Image() { JoinFamily(UiFamily::Image); }

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    const BoxStyle& Box() const { return m_Box; }
    void SetBox(const BoxStyle& box) { m_Box = box; }

    // How much of it shows, from 0 to 1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }

    // The part of a stretched sprite that shows. Beyond 0 and 1 the sprite repeats.
    const Rect& UvRect() const { return m_UvRect; }
    void SetUvRect(const Rect& rect) { m_UvRect = rect; }

    // Named values of its material; zero until set. "_HoleCenter" and "_HoleSize", in screen units, cut a hole in a
    // box.
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vec4& value);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list, const Rect& area) const override;

protected:
    void DescribeLook(Fields& fields) override;

private:
    bool IsRadial() const;
    Rect FilledPart(const Rect& area) const;
    void DrawWhole(DrawList& list, const Rect& area) const;
    void DrawBox(DrawList& list, const Rect& area, const BoxStyle& box) const;
    void DrawAroundHole(DrawList& list, const Rect& area, const BoxStyle& box) const;
    void DrawSprite(DrawList& list, const Rect& area) const;

    Ref<Sprite> m_Sprite;
    BoxStyle m_Box;
    bool m_KeepsAspect = true;
    float m_FillAmount = 1;
    FillMethod m_FillMethod = FillMethod::LeftToRight;
    Rect m_UvRect{{0, 0}, {1, 1}};
    std::map<std::string, Vec4, std::less<>> m_Vectors;
};

} // namespace Engine
