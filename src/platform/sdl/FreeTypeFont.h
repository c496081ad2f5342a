// A font file read by FreeType.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/Font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace palace {

class FreeTypeFont final : public Font {
public:
    /// Throws `std::runtime_error` if the file is no font.
    explicit FreeTypeFont(const std::filesystem::path& file);

    bool has(char32_t character) override;
    float advance(char32_t character) override;
    GlyphImage rasterize(char32_t character, float pixels, float shift) override;

    /// The character's shape as the commands of an SVG path, with the pen at `pen` and y downward.
    std::string outline(char32_t character, float size, Vec2 pen);

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace palace
