#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/CodePoints.h"
#include "platform/Font.h"
#include "platform/Texture2D.h"

namespace regolith {

// Glyphs of the interface's TrueType fonts, the normal face and the bold one, baked into one
// texture (white, coverage in alpha). Covers Font::InterfaceRanges: every letter and mark the
// game's five languages use.
class FontAtlas {
public:
    struct Glyph {
        // Quad offsets from the pen position at the baked size, y up.
        float x0, y0, x1, y1;
        // Texture coordinates (v up, as Texture2D rows run upwards).
        float u0, v0, u1, v1;
        float advance;
    };

    // False (with the reason in error()) when the normal face cannot be read or is not a font.
    // Without a bold face the bold text is drawn with the normal one.
    bool Load(const std::string& path, float pixelHeight = 32.0f,
              const std::string& boldPath = Font::kBoldPath);
    bool loaded() const { return texture_ != nullptr; }
    const std::string& error() const { return error_; }

    // Null for a code point the font lacks (callers fall back to '?').
    const Glyph* Find(char32_t codePoint, FontStyle style = FontStyle::Normal) const;
    // The metrics the glyphs were baked from, for laying text out.
    const Font& face(FontStyle style) const;
    bool hasBold() const { return bold_.loaded(); }
    float pixelHeight() const { return pixelHeight_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    const Texture2D* texture() const { return texture_.get(); }

    // Width at the baked size of one line of UTF-8 text.
    float Measure(std::string_view utf8, FontStyle style = FontStyle::Normal) const;

    static constexpr const char* kDefaultFontPath = Font::kRegularPath;

private:
    static std::uint64_t KeyOf(char32_t codePoint, FontStyle style) {
        return (std::uint64_t(style == FontStyle::Bold) << 32) | std::uint64_t(codePoint);
    }

    Font regular_;
    Font bold_;
    std::unique_ptr<Texture2D> texture_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    float pixelHeight_ = 0.0f;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    std::string error_;
};

}  // namespace regolith
