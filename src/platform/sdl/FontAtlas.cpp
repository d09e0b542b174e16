/*
 * Bakes the interface glyphs of a normal and, where present, a bold TrueType face into one texture
 * with stb_truetype, and looks them up by code point and style. Load packs both faces into a
 * single coverage bitmap, turns that into a white Texture2D with the coverage as alpha, and fills
 * the glyph table that Find reads. Measure adds up advances through Find, so its widths follow the
 * same fallback from bold to normal.
 */
#include "platform/sdl/FontAtlas.h"

#include <vector>

#include <stb/stb_truetype.h>

namespace regolith {

namespace {

// Two faces of about 700 glyphs each at 32 pixels fill a little over half of this.
constexpr int kAtlasWidth = 2048;
constexpr int kAtlasHeight = 1024;

}  // namespace

// The old texture and table go first, so a reload that fails leaves loaded() false and Find
// without glyphs.
bool FontAtlas::Load(const std::string& path, float pixelHeight, const std::string& boldPath) {
    texture_.reset();
    glyphs_.clear();
    if (!regular_.Load(path)) {
        error_ = regular_.error();
        return false;
    }
    bold_.Load(boldPath);  // an empty or missing path leaves the bold face unloaded
    std::vector<unsigned char> coverage(std::size_t(kAtlasWidth) * kAtlasHeight);
    stbtt_pack_context pack;
    // Stride 0 means tightly packed rows; the one texel of padding keeps filtered sampling from
    // picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasWidth, kAtlasHeight, 0, 1, nullptr)) {
        error_ = "cannot start packing glyphs";
        return false;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    const auto ranges = Font::InterfaceRanges();
    struct Baked {
        const Font* font;
        FontStyle style;
        std::vector<std::vector<stbtt_packedchar>> ranges;
    };
    std::vector<Baked> faces;
    faces.push_back({&regular_, FontStyle::Normal, {}});
    if (bold_.loaded()) {
        faces.push_back({&bold_, FontStyle::Bold, {}});
    }
    bool ok = true;
    for (Baked& face : faces) {
        for (const Font::CodeRange& r : ranges) {
            face.ranges.emplace_back(std::size_t(r.count));
            // The call stands before ok in the condition, so packing goes on after a failure while
            // ok stays false.
            ok = stbtt_PackFontRange(&pack, face.font->fileBytes().data(), 0, pixelHeight, int(r.first),
                                     int(r.count), face.ranges.back().data()) &&
                 ok;
        }
    }
    stbtt_PackEnd(&pack);
    if (!ok) {
        error_ = "the glyphs do not fit the atlas";
        return false;
    }
    pixelHeight_ = pixelHeight;
    ascent_ = regular_.Ascent(pixelHeight);
    lineHeight_ = regular_.LineHeight(pixelHeight);

    // Atlas rows run downwards in stb; Texture2D rows run upwards.
    texture_ = std::make_unique<Texture2D>(kAtlasWidth, kAtlasHeight);
    texture_->name = "FontAtlas";
    texture_->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> pixels(coverage.size());
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kAtlasWidth; ++x) {
            // Row 0 of the bitmap lands in row 1023 of the texture, which is why the v coordinates
            // below are subtracted from 1.
            pixels[std::size_t(kAtlasHeight - 1 - y) * kAtlasWidth + std::size_t(x)] =
                Color32(255, 255, 255, coverage[std::size_t(y) * kAtlasWidth + std::size_t(x)]);
        }
    }
    texture_->SetPixels32(pixels);
    texture_->Apply();
    const float invW = 1.0f / float(kAtlasWidth), invH = 1.0f / float(kAtlasHeight);
    for (const Baked& face : faces) {
        for (std::size_t r = 0; r < ranges.size(); ++r) {
            for (char32_t i = 0; i < ranges[r].count; ++i) {
                const char32_t cp = ranges[r].first + i;
                // Left out of the table, so Find gives null and the caller can choose a
                // substitute.
                if (!face.font->HasGlyph(cp)) {
                    continue;
                }
                const stbtt_packedchar& p = face.ranges[r][std::size_t(i)];
                // stb measures y downwards, so top and bottom swap as they are negated: yoff -20
                // and yoff2 4 become y0 -4 and y1 20. Likewise a glyph whose bottom is at y1 64
                // gets v0 = 1 - 64 / 1024 = 0.9375.
                glyphs_[KeyOf(cp, face.style)] = Glyph{p.xoff,
                                                       -p.yoff2,
                                                       p.xoff2,
                                                       -p.yoff,
                                                       float(p.x0) * invW,
                                                       1.0f - float(p.y1) * invH,
                                                       float(p.x1) * invW,
                                                       1.0f - float(p.y0) * invH,
                                                       p.xadvance};
            }
        }
    }
    error_.clear();
    return true;
}

// Only a missing bold face falls back to normal; a code point absent from a loaded bold face gives
// null.
const FontAtlas::Glyph* FontAtlas::Find(char32_t codePoint, FontStyle style) const {
    if (style == FontStyle::Bold && !bold_.loaded()) {
        style = FontStyle::Normal;
    }
    const auto it = glyphs_.find(KeyOf(codePoint, style));
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Font& FontAtlas::face(FontStyle style) const {
    return style == FontStyle::Bold && bold_.loaded() ? bold_ : regular_;
}

float FontAtlas::Measure(std::string_view utf8, FontStyle style) const {
    float width = 0.0f;
    // NextCodePoint moves i on, so the loop has no step of its own.
    for (std::size_t i = 0; i < utf8.size();) {
        const Glyph* g = Find(NextCodePoint(utf8, i), style);
        if (g == nullptr) {
            g = Find(U'?', style);
        }
        width += g != nullptr ? g->advance : 0.0f;
    }
    return width;
}

}  // namespace regolith
