// Joins screenshots into one contact sheet: each shrunk to the same height, in rows, on a dark ground.
//     usage: orvalia-sheet OUT.png TILE_HEIGHT COLUMNS IN.png...

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Ground left around the sheet's edge and between cells, in pixels; the sheet size therefore
// counts one gap more than there are columns or rows.
constexpr int k_Gap = 16;
constexpr unsigned char k_Ground[3] = {0x24, 0x1c, 0x33};

// Rows are packed without padding, so pixel (x, y) starts at byte (y * Width + x) * 3.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Pixels; // RGB, top row first
};

// Each pixel of the result averages the box of source pixels that it covers.
Picture Shrink(const unsigned char* source, int width, int height, int newHeight) {
    Picture result;
    // An image shorter than newHeight keeps its own size, since nothing is enlarged.
    result.Height = std::min(newHeight, height);
    // Keeps the aspect ratio, rounding down: 1920x1080 at height 270 becomes 480 wide. The floor
    // of 1 stops a very narrow image from ending up with no pixels.
    result.Width = std::max(1, width * result.Height / height);
    result.Pixels.resize(static_cast<std::size_t>(result.Width) * result.Height * 3);
    for (int y = 0; y < result.Height; ++y) {
        // Each box starts where the one before it ended, so no source row is skipped or counted
        // twice: 5 rows shrunk to 2 give rows 0-1 and 2-4.
        const int top = y * height / result.Height;
        const int bottom = std::max(top + 1, (y + 1) * height / result.Height);
        for (int x = 0; x < result.Width; ++x) {
            const int left = x * width / result.Width;
            const int right = std::max(left + 1, (x + 1) * width / result.Width);
            unsigned sums[3] = {};
            for (int sy = top; sy < bottom; ++sy)
                for (int sx = left; sx < right; ++sx)
                    for (int c = 0; c < 3; ++c)
                        sums[c] += source[(static_cast<std::size_t>(sy) * width + sx) * 3 + c];
            const auto count = static_cast<unsigned>((bottom - top) * (right - left));
            for (int c = 0; c < 3; ++c)
                result.Pixels[(static_cast<std::size_t>(y) * result.Width + x) * 3 + c] =
                    static_cast<unsigned char>(sums[c] / count);
        }
    }
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: orvalia-sheet OUT.png TILE_HEIGHT COLUMNS IN.png...\n", stderr);
        return 2;
    }
    // atoi gives 0 for text that doesn't start with a number, so the check below rejects that too.
    const int tileHeight = std::atoi(argv[2]);
    const int columns = std::atoi(argv[3]);
    if (tileHeight <= 0 || columns <= 0) {
        std::fputs("orvalia-sheet: TILE_HEIGHT and COLUMNS must be numbers above 0\n", stderr);
        return 2;
    }

    std::vector<Picture> tiles;
    for (int i = 4; i < argc; ++i) {
        int width = 0;
        int height = 0;
        int channels = 0;
        // The final 3 makes stb_image convert to RGB whatever the file holds, which is the layout
        // Shrink reads.
        unsigned char* pixels = stbi_load(argv[i], &width, &height, &channels, 3);
        if (!pixels) {
            std::fprintf(stderr, "orvalia-sheet: cannot read %s: %s\n", argv[i], stbi_failure_reason());
            return 1;
        }
        tiles.push_back(Shrink(pixels, width, height, tileHeight));
        // Freed before the next load, so only one full-size image is held at a time.
        stbi_image_free(pixels);
    }

    // The argc check ensures at least one tile, which max needs.
    const int cellWidth = std::ranges::max(tiles, {}, &Picture::Width).Width;
    // Rounds up so a part-filled last row counts: 7 tiles in 3 columns take 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    // With fewer tiles than columns, the sheet narrows instead of showing empty cells.
    const int usedColumns = std::min(columns, static_cast<int>(tiles.size()));
    Picture sheet{k_Gap + usedColumns * (cellWidth + k_Gap), k_Gap + rows * (tileHeight + k_Gap), {}};
    sheet.Pixels.resize(static_cast<std::size_t>(sheet.Width) * sheet.Height * 3);
    for (std::size_t i = 0; i < sheet.Pixels.size(); ++i)
        sheet.Pixels[i] = k_Ground[i % 3];
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Picture& tile = tiles[i];
        // Centres the tile across its cell. With 3 columns and cells 480 wide, tile 4 falls in
        // column 1; if 400 wide, it starts at 16 + 496 + 40 = 552.
        const int left = k_Gap + static_cast<int>(i) % columns * (cellWidth + k_Gap) + (cellWidth - tile.Width) / 2;
        // Tiles align to the top of their cell, so ground shows beneath a shorter one.
        const int top = k_Gap + static_cast<int>(i) / columns * (tileHeight + k_Gap);
        for (int y = 0; y < tile.Height; ++y)
            std::copy_n(&tile.Pixels[static_cast<std::size_t>(y) * tile.Width * 3], tile.Width * 3,
                        &sheet.Pixels[(static_cast<std::size_t>(top + y) * sheet.Width + left) * 3]);
    }
    // The last argument is the row stride in bytes; a result of 0 means the write failed.
    if (!stbi_write_png(argv[1], sheet.Width, sheet.Height, 3, sheet.Pixels.data(), sheet.Width * 3)) {
        std::fprintf(stderr, "orvalia-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
