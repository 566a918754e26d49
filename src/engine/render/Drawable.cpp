/*
 * Keeps a component's draw items until its placement, look or palette differs from what they were
 * composed for, or Invalidate has marked them stale.
 */
#include "engine/render/Drawable.h"

#include "engine/render/ColorPalette.h"
#include "engine/render/Environment.h"
#include "engine/render/Renderer.h"

namespace Engine {

std::span<const DrawItem> Drawable::Items() {
    const std::uint32_t placement = Object().PlacementVersion();
    const std::uint64_t look = LookVersion();
    const Ref<ColorPalette> palette = Environment::Current().Palette;
    if (m_IsStale || placement != m_ComposedPlacement || look != m_ComposedLook || palette != m_ComposedPalette) {
        // The mark is cleared before Compose runs, so an Invalidate from within it holds for the
        // next call.
        m_IsStale = false;
        m_ComposedPlacement = placement;
        m_ComposedLook = look;
        m_ComposedPalette = palette;
        ++m_Revision;
        // The old items keep their shared meshes alive until the new ones hold them.
        const std::vector<DrawItem> old = std::exchange(m_Items, {});
        Compose(m_Items);
    }
    return m_Items;
}

void Drawable::SetStatic(bool isStatic) {
    m_IsStatic = isStatic;
    Invalidate();
}

void Drawable::OnEnable() {
    // Enabling again after a disable does not register it twice.
    if (!std::exchange(m_IsKnownToRenderer, true))
        Renderer::Get().Add(*this);
}

} // namespace Engine
