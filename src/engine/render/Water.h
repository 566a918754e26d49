#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/Drawable.h"
#include "engine/render/GroundShape.h"

namespace Engine {

// Rivers, ponds and sea, painted onto the ground with a bank, a line of foam, shallows and moving glints.
// The shapes of one Water flow into each other.
class Water : public Drawable {
public:
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void Compose(std::vector<DrawItem>& items) override;

private:
    SharedMesh BuildShore() const;
    SharedMesh BuildDeep() const;

    std::vector<GroundShape> m_Shapes;
    Paint m_Color{"water"};
    Paint m_Shallow{"water-shallow"};
    Paint m_Foam{"white"};
    Paint m_Bank{"sand"};
    float m_BankWidth = 6;
    float m_ShallowWidth = 12;
};

} // namespace Engine
