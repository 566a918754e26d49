/*
 * Finds the place of a glyph or sprite in the atlas; at first sight it is painted, given room on a
 * shelf and queued as a patch for the texture. Once something finds no room, nothing new is
 * painted until Clear, though what is already there is still found.
 */
#include "engine/render/UiAtlas.h"

#include "engine/render/Bitmap.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Font.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

// A sprite is painted at the first of these that is large enough, so it is never shrunk by much and needs no mipmaps.
constexpr int k_SpriteSizes[] = {24, 40, 64, 96, 144, 224, 320, 448};
constexpr int k_ShelfStep = 16;

} // namespace

const UiAtlas::Slot* UiAtlas::Find(const Glyph& glyph) {
    const Key key(glyph.Source.Life().Bits(), glyph.Index);
    if (const auto known = m_Slots.find(key); known != m_Slots.end())
        return &known->second;
    if (m_IsFull)
        return nullptr;

    const DistanceField field = glyph.Source->Rasterize(glyph.Index);
    // The outline lies at 0.5, and the values rise to 1 at the field's full reach inside. The
    // fragment shader turns this back into a distance.
    return Store(key, field.Size, field.Corner,
                 [&](int x, int y) { return Vec4(0.5f - field.At(x, y) / (2 * Font::k_FieldReach)); });
}

const UiAtlas::Slot* UiAtlas::Find(const Sprite& sprite, float pixels) {
    // The search stops short of the last size, so anything above 448 gets 448. A sprite 50 pixels
    // long is painted at 64, or at 40 with a detail of 0.5.
    const int size =
        *std::lower_bound(std::begin(k_SpriteSizes), std::end(k_SpriteSizes) - 1, ToInt(pixels * m_SpriteDetail));
    const Key key(sprite.Life().Bits(), size);
    if (const auto known = m_Slots.find(key); known != m_Slots.end())
        return &known->second;
    if (m_IsFull)
        return nullptr;

    const Bitmap picture = sprite.Paint(size);
    return Store(key, picture.Size(), {}, [&](int x, int y) { return picture.At(x, y); });
}

// The border is repeated once all round, so that filtering never reaches a neighbour.
template <class PixelAt>
const UiAtlas::Slot* UiAtlas::Store(Key key, glm::ivec2 size, Vec2 corner, PixelAt pixelAt) {
    const std::optional<glm::ivec2> place = Allocate(size + 2);
    if (!place) {
        m_IsFull = true;
        return nullptr;
    }
    Patch& patch = m_Patches.emplace_back(Patch{*place, size + 2});
    for (int y = -1; y <= size.y; ++y)
        for (int x = -1; x <= size.x; ++x)
            patch.Pixels.push_back(
                glm::packUnorm4x8(pixelAt(std::max(0, std::min(x, size.x - 1)), std::max(0, std::min(y, size.y - 1)))));
    return &(m_Slots[key] = {{*place + 1, *place + 1 + size}, corner});
}

std::optional<glm::ivec2> UiAtlas::Allocate(glm::ivec2 size) {
    // Heights are rounded up, 26 to 32 for example, so that pictures of similar height share a
    // shelf.
    const int height = (size.y + k_ShelfStep - 1) / k_ShelfStep * k_ShelfStep;
    auto shelf = std::ranges::find_if(
        m_Shelves, [&](const Shelf& each) { return each.Height == height && each.Next.x + size.x <= k_Side; });
    if (shelf == m_Shelves.end()) {
        if (m_UsedHeight + height > k_Side)
            return std::nullopt;
        shelf = m_Shelves.insert(shelf, {{0, m_UsedHeight}, height});
        m_UsedHeight += height;
    }
    return std::exchange(shelf->Next, shelf->Next + glm::ivec2(size.x, 0));
}

} // namespace Engine
