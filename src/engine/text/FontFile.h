#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <map>
#include <string>
#include <unordered_map>

// The font libraries' own types, under their own names.
struct _FcConfig;
struct FT_FaceRec_; // NOLINT(readability-identifier-naming)
struct FT_LibraryRec_;

namespace Engine {

class Bitmap;
struct DistanceField;

// An opened typeface. One that could not be opened has no characters.
class FontFile : public Tracked {
public:
    // Index 0 stands for a character that is missing. The advance is in font sizes.
    struct Entry {
        std::uint32_t Index = 0;
        float Advance = 0;
    };

    explicit FontFile(FT_FaceRec_* face) : m_Face(face) {}

    Entry Find(char32_t code);

    // With `size` texels to the font size, and a margin of `reach` texels around the shape.
    DistanceField Rasterize(std::uint32_t index, float size, int reach);

    // A colour pictogram, as large as the file holds it.
    Bitmap Picture(std::uint32_t index);

private:
    FT_FaceRec_* m_Face;
    std::unordered_map<char32_t, Entry> m_Entries;
};

// The typefaces installed on this machine, each opened when it is first needed.
class FontLibrary : public System {
public:
    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() override;

    static FontLibrary& Get() { return GetSystem<FontLibrary>(); }

    // Logs one error for a typeface that is not installed.
    FontFile& Open(const std::string& family, const std::string& style);

    // Each typeface that the fonts of the content name and this machine lacks, as "Family Style".
    std::vector<std::string> FindMissing();

    int FallbackRevision = 0;

private:
    FT_FaceRec_* OpenFace(const std::string& family, const std::string& style);

    _FcConfig* m_Catalogue = nullptr;
    FT_LibraryRec_* m_FreeType = nullptr;
    std::map<std::pair<std::string, std::string>, FontFile> m_Files;
};

} // namespace Engine
