#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawItem.h"

namespace Engine {

class ColorPalette;

// A component that shows meshes. It is asked for them only when a frame is drawn, and only after a change.
class Drawable : public Component {
public:
    // What it shows now, in world space. The revision differs whenever the items do.
    std::span<const DrawItem> Items();
    std::uint32_t Revision() const { return m_Revision; }

    // Static things are merged with their neighbours, which makes them far cheaper to draw. One may still move, change
    // or hide; it is then drawn on its own until it has come to rest.
    bool IsStatic() const { return m_IsStatic; }
    void SetStatic(bool isStatic);

protected:
    void OnEnable() override;

    virtual void Compose(std::vector<DrawItem>& items) = 0;

    // Compose runs again after Invalidate, a move or a change of palette, and when this number differs.
    virtual std::uint64_t LookVersion() const { return 0; }
    void Invalidate() { m_IsStale = true; }

    bool m_IsStatic = false;

private:
    std::vector<DrawItem> m_Items;
    Ref<ColorPalette> m_ComposedPalette;
    std::uint64_t m_ComposedLook = 0;
    std::uint32_t m_ComposedPlacement = 0;
    std::uint32_t m_Revision = 0;
    bool m_IsStale = true;
    bool m_IsKnownToRenderer = false;
};

} // namespace Engine
