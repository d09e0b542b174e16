#include "platform/sdl/FontAtlas.h"

#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace regolith {

namespace {

constexpr int kAtlasSize = 1024;

struct Range {
    int first;
    int count;
};
constexpr Range kRanges[] = {{32, 224}, {0x100, 0x80}, {0x400, 0x100}};

}  // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i++);
    if (c < 0x80) {
        return c;
    }
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) {
        return 0xFFFD;
    }
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

bool FontAtlas::Load(const std::string& path, float pixelHeight) {
    texture_.reset();
    glyphs_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (file.size() < 12 || stbtt_GetFontOffsetForIndex(file.data(), 0) < 0 ||
        !stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
        error_ = path + " is not a TrueType font";
        return false;
    }
    std::vector<unsigned char> coverage(std::size_t(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, coverage.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr)) {
        error_ = "cannot start packing glyphs";
        return false;
    }
    stbtt_PackSetOversampling(&pack, 1, 1);
    std::vector<std::vector<stbtt_packedchar>> packed;
    bool ok = true;
    for (const Range& r : kRanges) {
        packed.emplace_back(std::size_t(r.count));
        ok =
            stbtt_PackFontRange(&pack, file.data(), 0, pixelHeight, r.first, r.count, packed.back().data()) &&
            ok;
    }
    stbtt_PackEnd(&pack);
    if (!ok) {
        error_ = "the glyphs do not fit the atlas";
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    pixelHeight_ = pixelHeight;
    ascent_ = float(ascent) * scale;
    lineHeight_ = float(ascent - descent + gap) * scale;

    // Atlas rows run downwards in stb; Texture2D rows run upwards.
    texture_ = std::make_unique<Texture2D>(kAtlasSize, kAtlasSize);
    texture_->name = "FontAtlas";
    texture_->wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> pixels(coverage.size());
    for (int y = 0; y < kAtlasSize; ++y) {
        for (int x = 0; x < kAtlasSize; ++x) {
            pixels[std::size_t(kAtlasSize - 1 - y) * kAtlasSize + std::size_t(x)] =
                Color32(255, 255, 255, coverage[std::size_t(y) * kAtlasSize + std::size_t(x)]);
        }
    }
    texture_->SetPixels32(pixels);
    texture_->Apply();
    const float inv = 1.0f / float(kAtlasSize);
    for (std::size_t r = 0; r < std::size(kRanges); ++r) {
        for (int i = 0; i < kRanges[r].count; ++i) {
            const stbtt_packedchar& p = packed[r][std::size_t(i)];
            if (stbtt_FindGlyphIndex(&info, kRanges[r].first + i) == 0) {
                continue;
            }
            glyphs_[char32_t(kRanges[r].first + i)] = Glyph{p.xoff,
                                                            -p.yoff2,
                                                            p.xoff2,
                                                            -p.yoff,
                                                            float(p.x0) * inv,
                                                            1.0f - float(p.y1) * inv,
                                                            float(p.x1) * inv,
                                                            1.0f - float(p.y0) * inv,
                                                            p.xadvance};
        }
    }
    error_.clear();
    return true;
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t codePoint) const {
    const auto it = glyphs_.find(codePoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float FontAtlas::Measure(std::string_view utf8) const {
    float width = 0.0f;
    for (std::size_t i = 0; i < utf8.size();) {
        const Glyph* g = Find(NextCodePoint(utf8, i));
        if (g == nullptr) {
            g = Find(U'?');
        }
        width += g != nullptr ? g->advance : 0.0f;
    }
    return width;
}

}  // namespace regolith
