/*
 * Reads a font file into memory and answers glyph and line measurements from it through
 * stb_truetype. Load fills the byte buffer and then the parsed Info, which points into that
 * buffer, so the two are replaced together. The measuring methods scale font units to a pixel
 * height and give zero or false while no font is loaded. Get hands out two shared fonts that are
 * loaded together at the first call.
 */
#include "platform/Font.h"

#include <array>
#include <fstream>
#include <iterator>
#include <mutex>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace regolith {

namespace {

// The second number is a count, not an end: 0x20 with 0x5F covers 0x20 to 0x7E and leaves out
// 0x7F.
constexpr Font::CodeRange kInterfaceRanges[] = {
    {0x20, 0x5F},    // ASCII
    {0xA0, 0x60},    // Latin-1: « » ¡ ¿ º ª and the accented letters
    {0x100, 0x80},   // Latin Extended-A: ğ ı İ ş and the rest
    {0x400, 0x100},  // Cyrillic
    {0x2010, 0x18},  // dashes, quotes „ “ ” ‘ ’, bullets, ellipsis
    {0x2030, 0x0F},  // per mille, primes, ‹ ›
    {0x20AC, 0x01},  // euro
    {0x2116, 0x01},  // numero
    {0x2122, 0x01},  // trade mark
    {0x2190, 0x04},  // arrows
};

}  // namespace

// Defined here so that stb_truetype stays out of the header. The constructor and destructor are
// therefore in this file too, where unique_ptr sees the complete type.
struct Font::Info {
    stbtt_fontinfo font;
    // Unscaled font units. The descent lies below the baseline and is normally negative.
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

Font::Font() = default;
Font::~Font() = default;

bool Font::Load(const std::string& path) {
    // The parsed info goes before the bytes it points into. A failed load thus leaves the object
    // unloaded, not holding its former font.
    info_.reset();
    file_.clear();
    path_ = path;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = "cannot open " + path;
        return false;
    }
    file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto info = std::make_unique<Info>();
    // A file under 12 bytes cannot hold the font header, so it is rejected before stb reads from
    // it.
    const int offset = file_.size() >= 12 ? stbtt_GetFontOffsetForIndex(file_.data(), 0) : -1;
    // stb keeps the data pointer and makes no copy: file_ must not change while info_ is set.
    if (offset < 0 || !stbtt_InitFont(&info->font, file_.data(), offset)) {
        file_.clear();
        error_ = path + " is not a TrueType font";
        return false;
    }
    stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &info->lineGap);
    info_ = std::move(info);
    error_.clear();
    return true;
}

bool Font::loaded() const {
    return info_ != nullptr;
}

bool Font::HasGlyph(char32_t codePoint) const {
    // Glyph index 0 is the font's missing-glyph entry.
    return info_ != nullptr && stbtt_FindGlyphIndex(&info_->font, int(codePoint)) != 0;
}

float Font::Advance(char32_t codePoint, float pixelHeight) const {
    if (info_ == nullptr) {
        return 0.0f;
    }
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info_->font, int(codePoint), &advance, &bearing);
    // The scale is pixelHeight / (ascent - descent). With ascent 1900, descent -500 and height 24
    // it is 0.01, so an advance of 1200 units gives 12 pixels.
    return float(advance) * stbtt_ScaleForPixelHeight(&info_->font, pixelHeight);
}

float Font::Ascent(float pixelHeight) const {
    return info_ == nullptr ? 0.0f
                            : float(info_->ascent) * stbtt_ScaleForPixelHeight(&info_->font, pixelHeight);
}

float Font::LineHeight(float pixelHeight) const {
    if (info_ == nullptr) {
        return 0.0f;
    }
    // Subtracting the negative descent adds its depth: 1900 + 500 + a gap of 100 is 2500 units, or
    // 25 pixels at scale 0.01.
    return float(info_->ascent - info_->descent + info_->lineGap) *
           stbtt_ScaleForPixelHeight(&info_->font, pixelHeight);
}

std::span<const Font::CodeRange> Font::InterfaceRanges() {
    return kInterfaceRanges;
}

bool Font::InInterfaceRanges(char32_t codePoint) {
    for (const CodeRange& r : kInterfaceRanges) {
        if (codePoint >= r.first && codePoint < r.first + r.count) {
            return true;
        }
    }
    return false;
}

const char* Font::PathOf(FontStyle style) {
    return style == FontStyle::Bold ? kBoldPath : kRegularPath;
}

const Font* Font::Get(FontStyle style) {
    // Loaded once for the process: measuring text must not read the file for every label.
    static std::once_flag once;
    static std::array<Font, 2> fonts;
    // Concurrent first callers wait here until both loads are done. A load that returns false is
    // not tried again; loaded() below turns it into null.
    std::call_once(once, [] {
        fonts[0].Load(kRegularPath);
        fonts[1].Load(kBoldPath);
    });
    const Font& font = fonts[style == FontStyle::Bold ? 1 : 0];
    return font.loaded() ? &font : nullptr;
}

}  // namespace regolith
