#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/GroundShape.h"

namespace Engine {

class Model;

// Strews static models over an area around its object, without making objects of them, or plants them in rows along
// its X, as in an orchard. The same seed gives the same places. They are chosen when it is first drawn. Each is turned
// at random, or by one of the given turns, so that buildings can keep to the lines of a street grid.
class Scatter : public Drawable {
public:
    Scatter() { m_IsStatic = true; }

    void Describe(Fields& fields) override;

    // Keeps one more area free.
    void KeepOut(GroundShape shape);

protected:
    void Compose(std::vector<DrawItem>& items) override;

private:
    std::optional<Vec2> SpotIn(int column, int row) const;
    void Plant(std::vector<DrawItem>& items, Vec2 spot, int column, int row) const;
    const Model& ModelIn(int column, int row) const;
    float ScaleIn(int column, int row) const;
    Vec2 Cell() const;
    float Chance(int column, int row, int purpose) const;

    std::vector<Ref<Model>> m_Models;
    GroundShape m_Area;
    std::vector<GroundShape> m_KeepOut;
    std::vector<Ref<GameObject>> m_Avoided;
    float m_Margin = 6;
    float m_Spacing = 20;
    float m_Rows = 0; // the distance between rows, or 0 to strew
    float m_Cover = 1;
    float m_ClumpSize = 120;
    Vec2 m_Scale{0.8f, 1.2f};
    std::vector<float> m_Turns;
    float m_ColorVariation = 0.08f;
    bool m_CastsShadow = true;
    int m_Seed = 0;
};

} // namespace Engine
