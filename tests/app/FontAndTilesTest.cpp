/*
 * Checks the glyphs baked from the default font, the UTF-8 decoder, and the pixels of the ground
 * tiles. The font tests load an atlas and then look glyphs up by code point and style. The locale
 * test joins decoder and atlas: it gathers the code points of the listed locale texts and looks
 * each one up in both faces. The tile test follows each tile's sprite to its rectangle in the
 * shared atlas texture and compares the pixels there. Each test builds its own objects, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "content/TileArt.h"
#include "platform/JsonTexts.h"
#include "platform/Resources.h"
#include "platform/sdl/FontAtlas.h"

namespace regolith {
namespace {

TEST(FontAtlas, BakesTheGameLanguages) {
    FontAtlas font;
    ASSERT_TRUE(font.Load(FontAtlas::kDefaultFontPath)) << font.error();
    for (char32_t c : {U'A', U'z', U'é', U'ğ', U'İ', U'Ж', U'я', U'ñ'}) {
        const FontAtlas::Glyph* g = font.Find(c);
        ASSERT_NE(g, nullptr) << std::uint32_t(c);
        EXPECT_GT(g->advance, 0.0f);
        EXPECT_LT(g->u0, g->u1);
        EXPECT_LT(g->v0, g->v1);
    }
    // A character that was not baked gives null, not a substitute glyph, so callers have to check
    // the result.
    EXPECT_EQ(font.Find(U'\u4E2D'), nullptr);
    // Holds only for proportional advances; a monospaced font would measure both strings the same.
    EXPECT_GT(font.Measure("WW"), font.Measure("ii"));
    // Glyph coverage lands in the texture's alpha.
    int covered = 0;
    for (const Color32 p : font.texture()->GetPixels32()) {
        // The comparison adds 0 or 1, so this counts texels that are more than half opaque.
        covered += p.a > 128;
    }
    EXPECT_GT(covered, 5000);
}

TEST(FontAtlas, BakesEveryLetterOfEveryLocaleFileInBothFaces) {
    FontAtlas font;
    ASSERT_TRUE(font.Load(FontAtlas::kDefaultFontPath)) << font.error();
    ASSERT_TRUE(font.hasBold());
    std::set<char32_t> letters;
    // The codes are listed by hand: a new locale's letters are checked only once its code is added
    // here.
    for (const char* code : {"en", "ru", "pt", "tr", "es"}) {
        std::string json, error;
        ASSERT_TRUE(Resources::LoadText(std::string("locales/") + code + ".json", json, error)) << error;
        const JsonTextsResult texts = JsonTexts::Parse(json);
        ASSERT_TRUE(texts.ok) << texts.error;
        for (const auto& [key, text] : texts.texts) {
            // The loop has no step of its own: NextCodePoint takes the index by reference and
            // moves it past the bytes it read.
            for (std::size_t i = 0; i < text.size();) {
                letters.insert(NextCodePoint(text, i));
            }
        }
    }
    letters.erase(U'\n');
    // Guards the loop below, which would pass without checking anything if the set were empty.
    EXPECT_GT(letters.size(), 150u);
    for (const char32_t c : letters) {
        for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
            const FontAtlas::Glyph* g = font.Find(c, style);
            ASSERT_NE(g, nullptr) << "U+" << std::hex << std::uint32_t(c);
            EXPECT_GT(g->advance, 0.0f);
        }
    }
    // The two faces are baked apart: bold letters are wider.
    EXPECT_GT(font.Find(U'Ж', FontStyle::Bold)->advance, font.Find(U'Ж')->advance);
    EXPECT_GT(font.Measure("İstanbul", FontStyle::Bold), font.Measure("İstanbul"));
}

TEST(FontAtlas, RefusesWhatIsNotAFont) {
    FontAtlas font;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(font.error().empty());
    const std::string junk = ::testing::TempDir() + "junk.ttf";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(junk) << "this is not a font at all, only some text";
    EXPECT_FALSE(font.Load(junk));
    EXPECT_FALSE(font.loaded());
    std::remove(junk.c_str());
}

TEST(FontAtlas, DecodesUtf8) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // Malformed input must yield U+FFFD and still move on. In the last case E2 announces three
    // bytes, but 28 is no continuation byte, so E2 alone is replaced, "(" survives, and the stray
    // A1 becomes a second U+FFFD.
    const Case cases[] = {
        {"a\xC3\xA9", U"a\u00E9"},           {"\xD0\x96!", U"\u0416!"}, {"\xE2\x82\xAC", U"\u20AC"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"}, {"\xC3", U"\uFFFD"},       {"\x80x", U"\uFFFDx"},
        {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"}};
    for (const Case& c : cases) {
        std::u32string got;
        for (std::size_t i = 0; i < c.text.size();) {
            got += NextCodePoint(c.text, i);
        }
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(TileArt, VariantsDifferAndShareOneAtlas) {
    TileArt art;
    // The order matters: the brightness checks at the end index the sums by position in this list,
    // 0 for moonGround up to 5 for darkExploded.
    const std::vector<const Tile*>* lists[] = {&art.moonGround,       &art.lightMoonGround,
                                               &art.middleMoonGround, &art.greenMoonGround,
                                               &art.lightExploded,    &art.darkExploded};
    // Identical pictures collapse into one entry, so the full count is reached only if no two
    // tiles match, even across surfaces.
    std::set<std::vector<std::uint32_t>> looks;
    std::vector<float> brightness;
    for (const auto* list : lists) {
        ASSERT_EQ(list->size(), std::size_t(TileArt::kVariants));
        float sum = 0.0f;
        for (const Tile* tile : *list) {
            ASSERT_NE(tile->sprite, nullptr);
            EXPECT_EQ(tile->sprite->texture, &art.atlas());
            EXPECT_FLOAT_EQ(tile->sprite->size().x, 1.0f);  // one tile per world unit
            std::vector<std::uint32_t> pixels;
            const Rect r = tile->sprite->rect;
            for (int y = int(r.y); y < int(r.yMax()); ++y) {
                for (int x = int(r.x); x < int(r.xMax()); ++x) {
                    const Color32 p = art.atlas().GetPixel32(x, y);
                    EXPECT_EQ(p.a, 255);
                    // Packs a pixel as 0xRRGGBB, so 233, 211, 183 becomes 0xE9D3B7. Alpha is left
                    // out because it was just checked to be 255.
                    pixels.push_back(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
                    sum += float(p.r + p.g + p.b);
                }
            }
            looks.insert(pixels);
        }
        // This is a total, not an average, so comparing surfaces relies on each list covering the
        // same number of pixels.
        brightness.push_back(sum);
    }
    // Every variant of every surface looks different.
    EXPECT_EQ(looks.size(), 6u * TileArt::kVariants);
    // As on the minimap: plain ground is the lightest, then light, then middle; dark exploded is darker
    // than light exploded.
    EXPECT_GT(brightness[0], brightness[1]);
    EXPECT_GT(brightness[1], brightness[2]);
    EXPECT_LT(brightness[5], brightness[4]);
    // The markers let the ground show through.
    const Color32 green = art.atlas().GetPixel32(int(art.greenTile->sprite->rect.x) + 8,
                                                 int(art.greenTile->sprite->rect.y) + 8);
    EXPECT_GT(green.g, green.r);
    EXPECT_LT(green.a, 255);
}

}  // namespace
}  // namespace regolith
