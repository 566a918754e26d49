#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/Drawable.h"
#include "engine/render/GroundShape.h"

namespace Engine {

// Level land around its object, out to the horizon: mottled in three colours, with fields and paths painted on.
class Ground : public Drawable {
public:
    struct Patch {
        GroundShape Shape;
        Paint Color{"path"};
        std::optional<Paint> Edge;
        float Opacity = 1;
        float Feather = 2;

        void Describe(Fields& fields);
    };

    Ground() { m_IsStatic = true; }

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void Compose(std::vector<DrawItem>& items) override;

private:
    SharedMesh BuildLand() const;
    SharedMesh BuildPatches() const;

    float m_Size = 2400;
    Paint m_Color{"grass"};
    Paint m_Light{"grass-light"};
    Paint m_Dark{"grass-dark"};
    float m_MottleSize = 150;
    int m_Seed = 0;
    std::vector<Patch> m_Patches;
};

} // namespace Engine
