#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/Texture2D.h"

namespace regolith {

// Glyphs of one TrueType font baked into a texture (white, coverage in alpha), for the
// interface text. Covers Latin, Latin-1, Latin Extended-A and Cyrillic: the game's languages.
class FontAtlas {
public:
    struct Glyph {
        // Quad offsets from the pen position at the baked size, y up.
        float x0, y0, x1, y1;
        // Texture coordinates (v up, as Texture2D rows run upwards).
        float u0, v0, u1, v1;
        float advance;
    };

    // False (with the reason in error()) when the file cannot be read or is not a font.
    bool Load(const std::string& path, float pixelHeight = 32.0f);
    bool loaded() const { return texture_ != nullptr; }
    const std::string& error() const { return error_; }

    // Null for a code point the font lacks (callers fall back to '?').
    const Glyph* Find(char32_t codePoint) const;
    float pixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    const Texture2D* texture() const { return texture_.get(); }

    // Width at the baked size of one line of UTF-8 text.
    float Measure(std::string_view utf8) const;

    static constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

private:
    std::unique_ptr<Texture2D> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    float pixelHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::string error_;
};

// Next code point of UTF-8 text at `i` (advanced past it); malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace regolith
