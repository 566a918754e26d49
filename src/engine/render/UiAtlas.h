#pragma once

#include "engine/core/Screen.h"

#include <unordered_map>
#include <utility>

namespace Engine {

class Sprite;
struct Glyph;

// Lays out the one texture that holds all glyphs and sprites, painting each when it is first shown.
class UiAtlas {
public:
    static constexpr int k_Side = 2048;

    // `Corner` is where a glyph's bottom left texel lies relative to its pen.
    struct Slot {
        Rect Texels;
        Vec2 Corner;
    };

    // Pixels that the texture does not have yet: RGBA bytes, from the bottom row.
    struct Patch {
        glm::ivec2 Corner;
        glm::ivec2 Size;
        std::vector<std::uint32_t> Pixels;
    };

    // Null when there is no room left. `pixels` is the length that the sprite's longer side has on screen.
    const Slot* Find(const Glyph& glyph);
    const Slot* Find(const Sprite& sprite, float pixels);

    std::vector<Patch> TakePatches() { return std::exchange(m_Patches, {}); }

    // Something did not fit. Clearing makes room for what is in use now, and may paint sprites coarser than the
    // screen shows them, by that factor, so that a crowded screen still fits.
    bool IsFull() const { return m_IsFull; }
    void Clear(float spriteDetail = 1) {
        *this = {};
        m_SpriteDetail = spriteDetail;
    }
    float SpriteDetail() const { return m_SpriteDetail; }

private:
    // An asset's life, and which glyph or size of it.
    using Key = std::pair<std::uint64_t, std::uint32_t>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key.first * 31 + key.second; }
    };
    struct Shelf {
        glm::ivec2 Next;
        int Height;
    };

    template <class PixelAt>
    const Slot* Store(Key key, glm::ivec2 size, Vec2 corner, PixelAt pixelAt);
    std::optional<glm::ivec2> Allocate(glm::ivec2 size);

    std::unordered_map<Key, Slot, KeyHash> m_Slots;
    std::vector<Shelf> m_Shelves;
    std::vector<Patch> m_Patches;
    int m_UsedHeight = 0;
    bool m_IsFull = false;
    float m_SpriteDetail = 1;
};

} // namespace Engine
